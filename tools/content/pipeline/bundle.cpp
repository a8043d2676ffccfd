/*
 * Gathers the files and manifest slots of one bundle and packs them into a zip archive in memory
 * with libarchive. Every way of setting a slot ends in SetJsonSlot, which keeps the value as
 * serialised JSON, so Manifest can join the stored pieces without parsing them. Files and slots
 * lie in maps ordered by key, so the order in which features add them does not change the archive.
 */
#include "tools/content/pipeline/bundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content {
namespace {

using nlohmann::json;

constexpr auto kManifestName = "manifest.json";

/// Writes a zip archive into memory. Entries carry no time or owner.
class ZipWriter {
public:
    ZipWriter() {
        Require(archive_write_set_format_zip(writer.get()) == ARCHIVE_OK);
        Require(archive_write_set_options(writer.get(), "zip:compression-level=1") == ARCHIVE_OK);
        // Zero turns off libarchive's blocking: each write goes straight to Append, and the end is
        // not padded to a full block.
        Require(archive_write_set_bytes_per_block(writer.get(), 0) == ARCHIVE_OK);
        // libarchive keeps the address of bytes for its callback, so a ZipWriter must stay where
        // it was constructed.
        Require(archive_write_open(writer.get(), &bytes, nullptr, Append, nullptr) == ARCHIVE_OK);
    }

    void Add(const std::string& name, const std::string& data) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        archive_entry_set_size(entry.get(), std::ssize(data));
        Require(archive_write_header(writer.get(), entry.get()) == ARCHIVE_OK);
        Require(archive_write_data(writer.get(), data.data(), data.size()) == std::ssize(data));
    }

    std::string Finish() {
        // Closing writes the zip's central directory, so the bytes are complete only after this,
        // and no entry can follow.
        Require(archive_write_close(writer.get()) == ARCHIVE_OK);
        return std::move(bytes);
    }

private:
    static la_ssize_t Append(archive*, void* target, const void* data, size_t size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        // The count tells libarchive how much was taken; here that is always the whole block.
        return static_cast<la_ssize_t>(size);
    }

    static void Require(bool done) {
        if (!done) throw std::runtime_error("cannot write a zip archive");
    }

    std::string bytes;
    // Declared after bytes so that it is destroyed first: archive_write_free closes an archive
    // that is still open, and that may call Append once more.
    std::unique_ptr<archive, decltype(&archive_write_free)> writer{archive_write_new(), archive_write_free};
};

// A slot may also hold ordinary text, so the form decides: "icon.png" counts as a file, "see
// icon.png" does not because of the space, and neither does "data.json".
bool NamesFile(const json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return IsPlainName(text) && (text.ends_with(".svg") || text.ends_with(".png") || text.ends_with(".txt"));
}

}  // namespace

void Bundle::AddFile(const std::string& name, std::string bytes) {
    // Zip writes the manifest itself, so a file of that name would put two equal entries into the
    // archive.
    if (!IsPlainName(name) || name == kManifestName) throw std::runtime_error(tag + " cannot hold a file " + name);
    if (!files.emplace(name, std::move(bytes)).second) throw std::runtime_error(tag + " already holds " + name);
}

void Bundle::AddTable(const std::string& slot, std::string text) {
    AddFile(slot + ".txt", std::move(text));
    SetSlot(slot, slot + ".txt");
}

void Bundle::SetSlot(const std::string& slot, const std::string& text) {
    // dump adds the quotes and escapes, and throws on text that is not valid UTF-8.
    SetJsonSlot(slot, json(text).dump());
}

void Bundle::SetListSlot(const std::string& slot, const std::vector<std::string>& texts) {
    SetJsonSlot(slot, json(texts).dump());
}

void Bundle::SetSlots(const std::string& jsonObject) {
    // get throws when the JSON is anything but an object, such as a list.
    for (const auto& [slot, value] : json::parse(jsonObject).get<json::object_t>()) SetJsonSlot(slot, value.dump());
}

void Bundle::SetJsonSlot(const std::string& slot, std::string value) {
    // The name is compared but not stored, because Manifest writes it from the tag. For the tag
    // icons_1 the value must be "icons_1" with its JSON quotes, so several manifests may repeat
    // it.
    if (slot == "name") {
        if (value != json(tag).dump()) throw std::runtime_error("the name of a bundle is its tag, " + tag);
    } else if (!jsonBySlot.emplace(slot, std::move(value)).second) {
        throw std::runtime_error(tag + " already has the slot " + slot);
    }
}

const std::string* Bundle::Slot(const std::string& slot) const {
    const auto found = jsonBySlot.find(slot);
    return found == jsonBySlot.end() ? nullptr : &found->second;
}

const std::string* Bundle::SlotFile(const std::string& slot) const {
    const auto found = jsonBySlot.find(slot);
    if (found == jsonBySlot.end()) return nullptr;
    // The slot holds JSON, so the quotes of "a.txt" must be parsed away before the lookup. A list
    // or a number names no single file and gives null.
    const json name = json::parse(found->second);
    const auto file = name.is_string() ? files.find(name.get<std::string>()) : files.end();
    return file == files.end() ? nullptr : &file->second;
}

void Bundle::Check(const std::string& where, Problems& problems) const {
    problems.Require(IsPlainName(tag), where, "a tag must be a plain file name");
    // flatten brings nested values to one level, so the name in {"icons":["a.png"]} is checked as
    // well.
    for (const json& value : json::parse(Manifest()).flatten()) {
        if (NamesFile(value) && !files.contains(value.get<std::string>())) {
            problems.Add(where, "the manifest names " + value.dump() + ", which the bundle lacks");
        }
    }
}

std::string Bundle::Manifest() const {
    // With the name always first, each slot can start with a comma, and an empty map needs no case
    // of its own.
    std::string manifest = "{\"name\":" + json(tag).dump();
    for (const auto& [slot, value] : jsonBySlot) manifest += ",\n" + json(slot).dump() + ":" + value;
    return manifest + "}\n";
}

std::string Bundle::Zip() const {
    ZipWriter zip;
    zip.Add(kManifestName, Manifest());
    for (const auto& [name, bytes] : files) zip.Add(name, bytes);
    return zip.Finish();
}

}  // namespace content
