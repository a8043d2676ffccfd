#pragma once

#include "game/slot/balloons/balloon_rules.h"
#include "game/slot/manager.h"

namespace game {

/// The festival's balloons, which rise in waves across the pages while the player spins, and pay when tapped.
class BalloonManager : public Manager {
public:
    explicit BalloonManager(slotManager& hub);

    /// Switches the boost on, for balloons of a type from 0 to 4. The next spin starts the waves.
    void StartFestival(int type);
    /// A wave that is under way still finishes.
    void EndFestival() { balloonStateEvent = false; }
    /// A balloon of the festival's type, for its icon.
    std::string IconPicture() const;

private:
    /// It is shown from its start until it has left or its pop has played, and is then free to fly again.
    struct BalloonItem : ui::Group {
        using Group::Group;

        Reward gift;
        engine::TaskHandle flight;
        ui::Motion place{*this, "place"};
        ui::Button body{*this, "body"};
        /// What it holds. A plain balloon shows none, and has a rope instead.
        ui::Picture cargo{*this, "cargo"};
        ui::Cue balloonPop{*this, "balloonPop"};
        /// The amount that it pays, floating up from where it burst.
        ui::Cue rewardObject{*this, "rewardObject"};
    };

    void BalloonSetter();
    engine::Task<> CreatBalloon();
    BalloonItem& FreeBalloon();
    void Launch(BalloonItem& balloon);
    engine::Task<> Fly(BalloonItem* balloon);
    void BalloonGift(BalloonItem& balloon);
    /// Pays at once, and shows the pop and then the amount on the balloon's own waits.
    engine::Task<> GiftBalloonSet(BalloonItem* balloon);

    bool balloonStateEvent = false;
    balloons::Type balloonType = balloons::Type::Plain;
    int spinCounter = 0;
    int maxBalloonCreat = 1;
    engine::TaskHandle waves;

    ui::Screen sky{*this, "sky", "slot/gifts/Balloons", ui::Layer::Hint};
    ui::List<BalloonItem> balloonList{sky, "balloonList"};
};

}  // namespace game
