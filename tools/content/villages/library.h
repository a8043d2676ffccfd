#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content::villages {

constexpr int kLevels = 4;

/// One line of an .art file: `[levels] verb argument... key=value...`.
struct Step {
    std::string origin;  ///< File and line, for error messages.
    int firstLevel = 1, lastLevel = kLevels;
    std::string verb;
    std::vector<std::string> arguments;
    std::map<std::string, std::string, std::less<>> options;

    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const;
    double Option(std::string_view key, double fallback) const;
    /// The arguments from `index` on, as one text.
    std::string Rest(size_t index) const;
};

double ParseNumber(std::string_view text);
/// Splits the text and drops the empty pieces.
std::vector<std::string> Pieces(std::string_view text, char separator);

struct Names {
    std::string en, fa, ar;
};

/// An unindented heading, `kind id ... | English | Persian | Arabic`, and the steps indented below it.
struct Block {
    Step heading;
    Names names;
    std::vector<Step> steps;

    /// The first step with this verb.
    const Step& Get(std::string_view verb) const;
};

/// All the sources of the villages' art: the blocks of the .art files and the SVG parts.
class Library {
public:
    explicit Library(const std::filesystem::path& folder);

    const Block* Find(std::string_view kind, std::string_view id) const;
    const Block& Get(std::string_view kind, std::string_view id) const;
    /// The markup inside a part's <svg> element, or null.
    const std::string* FindPart(std::string_view id) const;
    /// In playing order.
    const std::vector<Block>& Villages() const { return villages; }

private:
    void ReadArt(const std::string& file, const std::string& source);
    void ReadPart(const std::filesystem::path& file, const std::string& svg);
    Block& Add(Block block);

    std::map<std::string, Block> blocks;
    std::map<std::string, std::string, std::less<>> parts;
    std::vector<Block> villages;
};

}  // namespace content::villages
