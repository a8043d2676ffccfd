#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/pipeline/files.h"
#include "tools/content/pipeline/problems.h"

namespace content {

/// A bundle being put together: flat files, and the slots of its manifest. Several features may add to one bundle;
/// a file or slot that is given twice throws.
class Bundle {
public:
    explicit Bundle(std::string tag) : tag(std::move(tag)) {}

    void AddFile(const std::string& name, std::string bytes);

    /// Adds a text file named after the slot, and points the slot at it.
    void AddTable(const std::string& slot, std::string text);

    void SetSlot(const std::string& slot, const std::string& text);
    void SetListSlot(const std::string& slot, const std::vector<std::string>& texts);

    /// Takes every member of a JSON object as a slot.
    void SetSlots(const std::string& jsonObject);

    /// The file that a slot names; null when the slot or the file is absent.
    const std::string* SlotFile(const std::string& slot) const;

    /// The manifest's value in a slot, as JSON; null when there is no such slot.
    const std::string* Slot(const std::string& slot) const;
    bool Holds(const std::string& file) const { return files.contains(file); }
    const std::string& Tag() const { return tag; }

    /// Reports the files that the manifest names and the bundle lacks.
    void Check(const std::string& where, Problems& problems) const;

    /// The archive. The same bundle always gives the same bytes.
    std::string Zip() const;

    /// Whether the game's package carries a copy.
    bool shipped = false;

private:
    void SetJsonSlot(const std::string& slot, std::string json);
    std::string Manifest() const;

    std::string tag;
    Files files;
    std::map<std::string, std::string> jsonBySlot;
};

}  // namespace content
