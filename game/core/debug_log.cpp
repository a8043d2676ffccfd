#include "game/core/debug_log.h"

#include <fstream>

#include "engine/runtime.h"
#include "game/core/device_info.h"

namespace game {
namespace {

enum class DebugLevel { Off, Console, ConsoleAndFile };

constexpr std::string_view DebugPath = "Kelv";
constexpr std::string_view BeginLog = " ======================= First Kelv Debugger Logs ======================";

}  // namespace

DebugLog::DebugLog(engine::Runtime& runtime, Console console) : runtime(runtime), console(std::move(console)) {
    runtime.logSink = [this](std::string_view text) { Log(text); };
}

DebugLog::~DebugLog() {
    runtime.logSink = nullptr;
}

void DebugLog::Log(std::string_view text) const {
    const auto level = static_cast<DebugLevel>(runtime.prefs.GetInt("pDebugger"));
    if (level == DebugLevel::Off) return;
    if (console) console(text);
    if (level == DebugLevel::ConsoleAndFile) AppendToFile(text);
}

// Nothing here throws: a log that cannot be written must not disturb the step that wrote to it.
void DebugLog::AppendToFile(std::string_view text) const {
    const DateTime now = LocalTime(*runtime.ports.device);
    const std::filesystem::path folder = runtime.folders.data / DebugPath;
    const std::filesystem::path path = folder / fmt::format("KelvLog{}.log", now.Day());
    const std::string prefix = now.ToString() + "  ==> ";
    if (path != filePath || !file) {
        std::error_code ignored;
        const bool isNewFolder = create_directories(folder, ignored);
        file = std::ofstream(path, std::ios::app | std::ios::binary);
        filePath = path;
        if (isNewFolder) file << prefix << BeginLog << "\r\n";
    }
    // Flushed at once, so that a game that is killed has logged up to its last step.
    file << prefix << text << "\r\n" << std::flush;
}

}  // namespace game
