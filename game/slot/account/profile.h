#pragma once

#include "game/core/backend/outbox.h"
#include "game/core/rows/account_rows.h"
#include "game/slot/manager.h"

namespace game {

/// A name for a player who has none, such as "Player4711".
std::string FallbackName(engine::Random& random);

/// Publishes what others see of the player: the profile row, and the score on the star boards. No call throws.
class Profile : public Manager {
public:
    explicit Profile(slotManager& hub);

    /// After something that is worth stars has changed: recounts them, and publishes the profile and the score.
    void SAdd();
    /// Upserts the profile row, until the server has it.
    void PropertySet();
    /// Sends the star total to the player's board. Two failures in a row bring up the connection error.
    engine::Task<> SubmitScore();
    /// Beginners and veterans each have a star board of their own.
    bool IsBeginner() const;
    std::string LeaderBoardId() const { return IsBeginner() ? "topStar2" : "topStar1"; }

    void OnFocus(bool focused) override;
    void OnStart() override;

private:
    /// The profile row as the save stands.
    UserData Row();
    /// Publishes the profile again whenever what it shows has changed since it was last published.
    engine::Task<> KeepPublished();
    engine::Task<> CheckInternet();
    void ProfileStored(const Outbox::Answer& answer);

    Outbox::Subscription profileAnswers;
    /// A copy of the game's draws as they stood when the scene opened, for the name of a player whose save has none,
    /// as the saves of earlier versions have not: taken from the game's own, the name would take a draw from the
    /// reels, the pets or the wheels at whatever moment the profile happened to be published first.
    engine::Random names;
    /// The row as it was last published in this scene.
    std::optional<UserData> published;

    int leadErrorCount = 0;
    engine::TaskHandle checking;

    ui::Screen checkNetPanel{*this, "checkNetPanel", "slot/CheckNet", ui::Layer::Toast};
};

}  // namespace game
