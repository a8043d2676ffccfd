#include "tools/drive/storage.h"

#include "engine/files.h"
#include "tools/drive/script.h"

namespace drive {
namespace {

/// The save's file in the data folder; an older one of earlier versions is only ever deleted.
constexpr const char* saveFile = "nsd.json";

std::filesystem::path DraftOf(const std::filesystem::path& file) {
    return std::filesystem::path(file) += ".part";
}

}  // namespace

std::filesystem::path Storage::FileOf(const std::string& word) const {
    if (word == saveWord) return folder / saveFile;
    if (!engine::IsPlainFileName(word)) throw Failure("not a file of the data folder: " + word);
    return folder / word;
}

void Storage::Spoil(const std::string& word, Spoiling how) {
    const std::filesystem::path file = FileOf(word);
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw Failure("there is no " + file.filename().string() + " to spoil");
    if (how == Spoiling::Cut) {
        bytes->resize(bytes->size() / 2);
    } else {
        // The same length, and nothing that unscrambles to a record.
        for (size_t at = 0; at < bytes->size(); ++at) (*bytes)[at] = static_cast<char>((at * 131 + 7) % 251);
    }
    engine::WriteFile(file, *bytes);
}

void Storage::Snapshot(const std::string& name, const std::string& word) {
    const std::filesystem::path file = FileOf(word);
    snapshots[name] = {file, engine::ReadFile(file)};
}

void Storage::Restore(const std::string& name) {
    const auto snapshot = snapshots.find(name);
    if (snapshot == snapshots.end()) throw Failure("no copy of a file was kept as " + name);
    const auto& [file, bytes] = snapshot->second;
    if (bytes) return engine::WriteFile(file, *bytes);
    std::error_code ignored;
    remove(file, ignored);
}

void Storage::Unwritable(const std::string& word) {
    const std::filesystem::path draft = DraftOf(FileOf(word));
    std::error_code ignored;
    remove(draft, ignored);
    // Not empty, so that nothing takes it for a draft of its own and removes it.
    create_directories(draft / "full");
    blocked.insert(draft);
}

void Storage::Writable() {
    for (const std::filesystem::path& draft : blocked) remove_all(draft);
    blocked.clear();
}

}  // namespace drive
