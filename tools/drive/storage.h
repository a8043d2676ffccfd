#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace drive {

/// The files of one device's data folder, as a scenario spoils them: bytes made garbage or cut short, a file put back
/// as an older copy of itself, and writes that fail for a while, as on a full disk. The game, running or not, finds
/// them so at its next reading or writing.
class Storage {
public:
    /// The name by which a scenario means the save's own file. The files beside it are the device's and the
    /// account's, not the save's: its identity (deviceid.dat), the records that outlast a save that was given up
    /// (kept_records.dat), the revision of the last edit applied (edit.dat) and the stored settings.
    static constexpr const char* saveWord = "save";

    explicit Storage(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The file of the folder that a scenario's word names.
    std::filesystem::path FileOf(const std::string& word) const;

    enum class Spoiling { Garbage, Cut };
    /// Throws when there is no such file.
    void Spoil(const std::string& word, Spoiling how);

    /// Notes the file's bytes as they are now, under `name`; a file that is missing is noted as missing.
    void Snapshot(const std::string& name, const std::string& word);
    /// Puts back the bytes noted under `name`, or removes the file if it was missing then.
    void Restore(const std::string& name);

    /// Every write of the file fails from now on, and leaves what it holds, until `Writable`. A write goes to a
    /// draft beside the file before it replaces it, so a folder in the draft's place refuses it.
    void Unwritable(const std::string& word);
    void Writable();
    bool Blocked() const { return !blocked.empty(); }

private:
    std::filesystem::path folder;
    std::map<std::string, std::pair<std::filesystem::path, std::optional<std::string>>> snapshots;
    std::set<std::filesystem::path> blocked;
};

}  // namespace drive
