#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Stored settings: integers, floats and texts by key. Each type has keys of its own, so an integer and a float
/// may share one.
class Prefs {
public:
    /// Reads the file. One that is missing or damaged gives no settings.
    explicit Prefs(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    bool HasInt(std::string_view key) const { return integers.contains(key); }
    bool HasFloat(std::string_view key) const { return floats.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. The runtime does so after every frame.
    void Save();

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    void Set(Table<T>& table, std::string_view key, T value);

    std::filesystem::path file;
    Table<int> integers;
    Table<float> floats;
    Table<std::string> texts;
    bool changed = false;
};

}  // namespace engine
