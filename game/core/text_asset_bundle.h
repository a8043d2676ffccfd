#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bundle.h"
#include "engine/task.h"

namespace game {

class Game;

/// The tables and pictures of the text-file bundle. A slot that the manifest leaves out is empty.
struct TextAssetBundleManager {
    /// Throws when the bundle is not the one of its tag, or lacks a file that its manifest names.
    static TextAssetBundleManager Read(const engine::Bundle& bundle);

    /// The level tables of the otter, the lion and the cow.
    std::string petAsset1;
    std::string petAsset2;
    std::string petAsset3;
    std::string walletAsset;
    std::string badWordAsset;
    std::string vipDataAsset;
    std::string videoData;
    /// The avatar frames of the player levels, as picture names.
    std::vector<std::string> frameList;
};

/// Fetches the bundle that the configured tag (`GameConfig::textBundleTag`) names and gives it to `handOut`; the result
/// says whether that worked. When `handOut` throws, it is called again with a fresh download, so it must replace and
/// never append.
engine::Task<bool> FetchTextAssets(Game& game, std::function<void(const TextAssetBundleManager&)> handOut);

}  // namespace game
