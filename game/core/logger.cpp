/*
 * Formats type-erased arguments into one string and passes it to the runtime's log.
 */
#include "game/core/logger.h"

#include "engine/runtime.h"

namespace game {

void Logger::Write(fmt::string_view format, fmt::format_args args) const {
    runtime.Log(fmt::vformat(format, args));
}

}  // namespace game
