#pragma once

#include "engine/scene.h"
#include "game/village/view/village_art.h"

namespace game {

/// A village on a page: the player's own, a visited one or a target. `VillageView { path: … }` shows it.
class VillageView : public ui::Group {
public:
    VillageView(ui::Place place, std::string_view name, Game& game) : Group(place, name), game(game) {}

    /// Fetches the village's art and shows the buildings in it. False, with nothing changed, when it cannot be had.
    engine::Task<bool> Load(int number, Buildings shown);
    /// The same with art that is at hand.
    void SetArt(VillageArt art, const Buildings& shown);
    /// Null until a village has been loaded.
    const VillageArt* Art() const { return art ? &*art : nullptr; }

    // These do nothing until a village has been loaded.
    void SetBuildings(const Buildings& shown);
    void SetBuilding(int index, Building shown);
    /// A cloud of dust and flying tools hides the building while it changes to `shown`, and stars follow.
    engine::Task<> AnimateBuild(int index, Building shown);
    /// The building shakes and throws up rubble as it changes to `shown`.
    void AnimateHit(int index, Building shown);

private:
    struct BuildingItem : ui::Group {
        using Group::Group;
        ui::Picture image{*this, "image"};
        ui::Motion place{*this, "place"};
        ui::Cue cloudPop{*this, "cloudPop"};
        ui::Cue starEffect{*this, "starEffect"};
        ui::Cue hitEffect{*this, "hitEffect"};
        /// What the image shows, or will once no cloud hides it.
        Building state;
        int clouds = 0;
    };

    Game& game;
    std::optional<VillageArt> art;
    ui::Picture villageBack{*this, "villageBack"};
    ui::List<BuildingItem> villageObj{*this, "villageObj"};
};

}  // namespace game
