#pragma once

#include "game/core/text_asset_bundle.h"
#include "game/slot/manager.h"

namespace game {

/// Fetches the text-file bundle when the scene starts, and hands its tables to the features.
class BundleManager : public Manager {
public:
    using Receiver = std::function<void(const TextAssetBundleManager&)>;

    explicit BundleManager(slotManager& hub) : Manager(hub, "BundleManager") {}

    /// Receivers are served in the order in which they were added, possibly before the first reading of the clock.
    /// One that throws has the bundle fetched afresh and all of them served again.
    void AddReceiver(Receiver receiver) { receivers.push_back(std::move(receiver)); }

    void OnStart() override {
        // Every manager has started by the next frame, also when the bundle is on the device already.
        After(0s,
              [this] { Start(FetchTextAssets(slManager.game, std::bind_front(&BundleManager::ProcessObject, this))); });
    }

private:
    void ProcessObject(const TextAssetBundleManager& assets) const {
        for (const Receiver& receiver : receivers) receiver(assets);
    }

    std::vector<Receiver> receivers;
};

}  // namespace game
