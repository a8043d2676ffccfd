#pragma once

#include <deque>

#include "game/core/save/record_text.h"
#include "game/slot/manager.h"
#include "game/store/cards/card_item_manager.h"
#include "game/store/cards/chest_odds.h"

namespace game {

/// Opens chests. Their cards go into the album at once, so that quitting loses none, and are then shown one chest
/// after another. A chest that comes before the album's cards waits in the save until they come, and is dealt once.
/// Granting `Reward::Chest` comes here too; the show follows the pop-up that presents it.
class ChestManager : public Manager {
public:
    explicit ChestManager(slotManager& hub);

    /// Queues the chests that the save keeps undealt from an earlier run.
    void OnAwake() override;

    /// Charges nothing.
    void ChestSetup(ChestType chestType);
    /// Deals the cards drawn for it before (`DrawCards`), or draws them when there are none.
    void ChestSetup(ChestType chestType, std::vector<int> drawn);
    /// The cards that a chest of this type would deal now, drawn from `random` without dealing them, so that a grant
    /// that the account's ledger keeps can carry them and be dealt alike wherever it is taken in. None while the album
    /// has no cards.
    std::vector<int> DrawCards(ChestType chestType, engine::Random& random);
    /// Waits until the player has closed the last chest.
    engine::Task<> Opened() const;

    /// Keeps granted chests from being shown for the rest of the scope, while their giver has a show of its own.
    auto Postpone() {
        ++postponers;
        return engine::ScopeExit([this] { --postponers; });
    }

    /// From the configuration, or else from the odds that ship with the game. No stars when neither has the chest.
    ChestStarProbability OddsOf(ChestType chestType) const;

    /// While the chest festival runs, chests hold half as many cards again.
    bool festivalChest = false;

private:
    struct DealtCard {
        int number;
        bool isNew;
    };
    struct Chest {
        ChestType type;
        bool festival;
        /// None while there was no album to deal from.
        std::vector<DealtCard> cards{};
        /// The cards to deal, drawn by whoever granted it, or none to draw them here.
        std::vector<int> drawn{};
        int64_t newStar = 0;
        /// Whether the save keeps it until its cards are dealt.
        bool kept = false;
    };

    /// A chest as the save keeps it until its cards are dealt.
    struct KeptChest;
    /// The chests that wait in the save's ChestsUndealt field; with none, the field is empty.
    static const SavedRecord<std::vector<KeptChest>> Undealt;

    std::vector<KeptChest> Kept() const;
    void SetKept(const std::vector<KeptChest>& chests);
    std::vector<int> Draw(ChestType chestType, bool festival, engine::Random& random);
    /// False when the chest got no card.
    bool Deal(Chest& chest);
    /// Keeps a chest that has no cards yet in the save.
    void Keep(Chest& chest);
    /// Takes a kept chest out of the save and deals it, once the album has said whether there are cards. False when
    /// it is not to be shown now: another copy of it was dealt, or its cards are still to come.
    bool DealKept(Chest& chest, bool cardsLoaded);
    engine::Task<> ShowAll();
    engine::Task<> Reveal(Chest chest);
    void TurnOver(int place, DealtCard dealt);

    void Show(Chest chest);

    std::deque<Chest> waiting;
    engine::TaskHandle showing;
    int postponers = 0;

    /// Its state is "closed" and then "open".
    ui::Dialog chestPanel{*this, "chestPanel", "store/cards/Chest"};
    ui::Label chestName{chestPanel, "chestName"};
    ui::Picture chestImage{chestPanel, "chestImage"};
    ui::Panel festivalTitle{chestPanel, "festivalTitle"};
    ui::Panel blankNote{chestPanel, "blankNote"};
    ui::Label cardCount{chestPanel, "cardCount"};
    ui::List<CardItemManager> cardItemList{chestPanel, "cardItemList"};
    ui::Cue rareCard{chestPanel, "rareCard"};
};

}  // namespace game
