/*
 * Loads the build's settings from the package and turns the market's name into its channel.
 */
#include "game/core/settings.h"

#include "engine/files.h"

namespace game {

Settings Settings::Load(const std::filesystem::path& package) {
    const std::filesystem::path file = package / "settings.json";
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return FromJson<Settings>(*text);
}

// Load keeps marketType as plain text, so an unknown name surfaces only here.
MarketType Settings::Market() const {
    if (const auto market = MarketTypeNames.Find(marketType)) return *market;
    throw std::invalid_argument("unknown marketType " + marketType);
}

}  // namespace game
