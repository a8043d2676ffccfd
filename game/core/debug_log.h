#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

/// Takes the runtime's log lines for as long as it lives. The stored setting "pDebugger" says where they go:
/// 0 nowhere, 1 to the console, 2 also to a file for each day of the month.
class DebugLog {
public:
    using Console = std::function<void(std::string_view)>;

    DebugLog(engine::Runtime& runtime, Console console);
    DebugLog(const DebugLog&) = delete;
    ~DebugLog();

private:
    void Log(std::string_view text) const;
    void AppendToFile(std::string_view text) const;

    engine::Runtime& runtime;
    Console console;
    /// The file of the day, kept open: a game logs several lines a frame when it plays fast.
    mutable std::ofstream file;
    mutable std::filesystem::path filePath;
};

}  // namespace game
