#pragma once

#include "game/slot/manager.h"
#include "game/slot/reward.h"
#include "game/store/cards/album.h"

namespace game {

enum class CardLeagueState { None, Waiting, Running, Ended };

/// The card league: its season, its cards, the player's copies of them, and the score. A season that starts or ends
/// while the game runs takes effect at the next start.
class CardManager : public Manager {
public:
    explicit CardManager(slotManager& hub);

    void AwakeProcess();
    CardLeagueState State() const { return cardLeagueState; }

    /// By album number. Empty unless the league runs and its bundle has come.
    const std::vector<Card>& Cards() const { return cardSetList; }
    /// Null for a number that is no loaded card's, as one from another player may be.
    const Card* CardAt(int number) const;
    /// Whether this start of the scene has decided the league's state, and so whether cards may come at all.
    bool Started() const { return started; }
    /// Waits for the album's start and the bundle, and asks for it again if it failed before. False when there are
    /// still no cards.
    engine::Task<bool> LoadCards();
    /// Whether there are cards. If not, tells the player why, and asks for them again.
    bool RequireCards();

    /// The copies of all 81 cards.
    std::span<const int> Copies() const { return CardFound(); }
    /// Adds copies of a card, and says whether it is a new one. A number outside the album is logged and adds nothing.
    bool UpdateCardFound(int number, int64_t copies = 1);
    /// A donor always keeps one copy.
    bool HasSpare(int number) const;
    /// Takes a copy for a team mate; false when there is no spare one.
    bool TakeSpare(int number);

    /// Redraws whatever shows the album, after a change to the save's cards or sets.
    void SetupCardSets();
    void OnChange(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

    /// One of the shop's six packs of a kind, with any coupon: the measure of chest prices and set rewards.
    int64_t PackSize(RewardKind kind, int pack) const;

    CardScoring Scoring() const;
    /// Puts the album's whole score on its way to the board; the outbox keeps it until it is counted.
    void SendScore();
    /// Shows what was gained.
    void ShowScore(int64_t score);

private:
    std::vector<int>& CardFound() const;
    void JoinLeague();
    engine::Task<> LoadCardBundle();

    CardLeagueState cardLeagueState = CardLeagueState::None;
    bool started = false;
    std::vector<Card> cardSetList;
    engine::TaskHandle loading;
    std::vector<std::function<void()>> listeners;

    ui::Screen fadeCardScore{*this, "fadeCardScore", "store/cards/Score", ui::Layer::Effect};
    ui::Label fadeCardScoreText{fadeCardScore, "fadeCardScoreText"};
};

}  // namespace game
