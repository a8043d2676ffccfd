#include "tools/content/pipeline/references.h"

#include <fmt/core.h>

#include <algorithm>

namespace content {
namespace {

constexpr auto kBlanks = " \t\r\n";
constexpr std::string_view kMemberSigns = ".->";

/// A string literal, with the name that introduces it.
struct Literal {
    std::string text;
    /// The call or property just before it, such as "hub.LocalizeSetup(" or "titleTag:".
    std::string_view lead;
    size_t offset;
};

bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

std::string_view Lead(std::string_view before) {
    before = before.substr(0, before.find_last_not_of(kBlanks) + 1);
    if (!before.ends_with('(') && !before.ends_with(':')) return {};
    size_t start = before.size() - 1;
    while (start > 0 &&
           (IsNameCharacter(before[start - 1]) || kMemberSigns.find(before[start - 1]) != kMemberSigns.npos))
        --start;
    return before.substr(start);
}

/// The offset of the quote that closes the one at `open`, or of the end of the line.
size_t ClosingQuote(std::string_view code, size_t open) {
    size_t at = open + 1;
    while (at < code.size() && code[at] != '"' && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
    return std::min(at, code.size());
}

/// The literals outside comments, without empty ones and those that only begin a name, as in "icon/" + kind.
std::vector<Literal> WholeLiterals(std::string_view code) {
    std::vector<Literal> literals;
    for (size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '/' && code.substr(at).starts_with("//")) {
            at = std::min(code.find('\n', at), code.size());
        } else if (code[at] == '"') {
            const size_t close = ClosingQuote(code, at);
            const size_t next = code.find_first_not_of(kBlanks, close + 1);
            if (close > at + 1 && (next == code.npos || code[next] != '+')) {
                literals.push_back({std::string(code.substr(at + 1, close - at - 1)), Lead(code.substr(0, at)), at});
            }
            at = close;
        }
    }
    return literals;
}

bool NamesText(std::string_view lead) {
    const auto name = lead.substr(lead.find_last_of(kMemberSigns) + 1);
    if (name == "imageTag:" || name == "serverTag:") return false;  // These name downloaded pictures.
    return name == "tag:" || name.ends_with("Tag:") || name == "LocalizeSetup(" || name == "SetupText(" ||
           name == "Text(" || name == "Format(" || lead == "App.text(";
}

bool NamesSound(std::string_view lead) {
    return lead == "sound:" || lead.ends_with("Sound:") || lead.ends_with("Sound(") || lead.ends_with("audio->Play(") ||
           lead.ends_with("audio->Loop(");
}

/// A layout's file begins with a capital, and a picture's never does.
bool NamesLayout(const std::string& text, const fs::path& screens) {
    const size_t slash = text.rfind('/');
    return slash != text.npos && slash > 0 && text[slash + 1] >= 'A' && text[slash + 1] <= 'Z' &&
           fs::is_directory(screens / text.substr(0, slash));
}

/// The picture that a literal names, or nothing. A path is known by its folder in the art; a screen may leave out
/// the folder of an icon.
std::string PictureName(const Literal& literal, const fs::path& art) {
    const std::string& text = literal.text;
    const auto allowed = [](char c) { return c == '/' || IsNameCharacter(c); };
    if (!std::all_of(text.begin(), text.end(), allowed) || text.starts_with('/') || text.ends_with('/')) return {};
    if (const size_t slash = text.find('/'); slash != text.npos) {
        return fs::is_directory(art / text.substr(0, slash)) && !text.ends_with('_') ? text : "";
    }
    return literal.lead == "icon:" || literal.lead.ends_with("Icon:") ? "icon/" + text : "";
}

/// The kind of thing that the literal names in vain, or null.
const char* Missing(const Literal& literal, const Content& content) {
    const fs::path& source = content.SourceFolder();
    const std::string& name = literal.text;
    // A glyph of the emoji font stands out beside the drawn art, so every picture is drawn.
    if (name.starts_with("emoji:")) return "picture drawn for the emoji";
    if (NamesText(literal.lead)) return content.texts.Has(name) ? nullptr : "text";
    if (NamesSound(literal.lead)) return fs::exists(source / "sounds" / (name + ".score")) ? nullptr : "sound";
    if (NamesLayout(name, source / "../screens"))
        return fs::exists(source / "../screens" / (name + ".qml")) ? nullptr : "layout";
    const std::string picture = PictureName(literal, source / "art");
    return picture.empty() || fs::exists(source / "art" / (picture + ".svg")) ? nullptr : "picture";
}

}  // namespace

void CheckReferences(const fs::path& root, const Content& content, Problems& problems) {
    for (const char* folder : kReferringFolders) {
        for (const auto& [file, code] : ReadFolder(root / folder)) {
            for (const Literal& literal : WholeLiterals(code)) {
                const char* kind = Missing(literal, content);
                if (!kind) continue;
                const auto line = 1 + std::count(code.data(), code.data() + literal.offset, '\n');
                problems.Add(fmt::format("{}/{}:{}", folder, file, line),
                             fmt::format("there is no {} \"{}\"", kind, literal.text));
            }
        }
    }
}

}  // namespace content
