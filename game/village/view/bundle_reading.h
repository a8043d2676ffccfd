#pragma once

#include "engine/runtime.h"
#include "game/core/game.h"
#include "game/startup/numbered_bundles.h"

namespace game {

/// Opens a bundle and reads it with `read(bundle, language)`, which throws when the content is not what it expects.
template <class Content>
engine::Task<std::optional<Content>> ReadNumberedBundle(
    Game& game, NumberedBundles bundles, int number,
    std::function<Content(const engine::Bundle&, const std::string&)> read) {
    const std::optional<engine::Bundle> bundle = co_await bundles.Open(number);
    if (!bundle) co_return std::nullopt;
    try {
        co_return read(*bundle, game.runtime.language);
    } catch (const std::exception& error) {
        game.runtime.Log(fmt::format("Error loading bundle {} : {}", bundle->File().filename().string(), error.what()));
    }
    // Downloads skip a file that is there, so a wrong one would be kept for ever.
    std::error_code ignored;
    if (!bundles.IsShipped(number)) std::filesystem::remove(bundle->File(), ignored);
    co_return std::nullopt;
}

}  // namespace game
