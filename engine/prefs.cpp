/*
 * Keeps settings in three typed tables in memory and stores them as one JSON object with a section
 * for each. The constructor fills the tables, the getters and setters touch only them, and Save
 * writes all three once a setter or deletion has raised the changed flag.
 */
#include "engine/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace engine {
namespace {

using nlohmann::json;

template <class Table, class Fallback>
typename Table::mapped_type Get(const Table& table, std::string_view key, Fallback fallback) {
    const auto found = table.find(key);
    return found == table.end() ? typename Table::mapped_type(fallback) : found->second;
}

/// Takes the entries of the right type, so that one damaged entry does not cost the others.
template <class Table>
void Read(const json& stored, const char* section, bool (json::*fits)() const, Table& table) {
    // In a value that is not an object, find gives the end, so a damaged file leaves the tables
    // empty.
    const auto entries = stored.find(section);
    if (entries == stored.end() || !entries->is_object()) return;
    for (const auto& [key, value] : entries->items()) {
        // The type is checked first because table[key] would otherwise leave a default entry
        // behind.
        if ((value.*fits)()) value.get_to(table[key]);
    }
}

}  // namespace

Prefs::Prefs(std::filesystem::path path) : file(std::move(path)) {
    const json stored = json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    Read(stored, "integers", &json::is_number_integer, integers);
    Read(stored, "floats", &json::is_number, floats);
    Read(stored, "texts", &json::is_string, texts);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    return Get(integers, key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    return Get(floats, key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    return Get(texts, key, fallback);
}

template <class T>
void Prefs::Set(Table<T>& table, std::string_view key, T value) {
    const auto [entry, added] = table.try_emplace(std::string(key));
    // A new entry starts at the default value, so the comparison alone would miss a first SetInt
    // of 0; `added` catches it.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(integers, key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(floats, key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(texts, key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return integers.contains(key) || floats.contains(key) || texts.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    const std::string name(key);
    // The sum makes all three erasures run, where || would stop at the first hit.
    changed |= integers.erase(name) + floats.erase(name) + texts.erase(name) > 0;
}

void Prefs::DeleteAll() {
    integers.clear();
    floats.clear();
    texts.clear();
    changed = true;
}

void Prefs::Save() {
    // The flag drops before the write, so a write that throws is not repeated until another
    // change, which stores everything again.
    if (!std::exchange(changed, false)) return;
    const json stored{{"integers", integers}, {"floats", floats}, {"texts", texts}};
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on them.
    WriteFile(file, stored.dump(1, '\t', false, json::error_handler_t::replace));
}

}  // namespace engine
