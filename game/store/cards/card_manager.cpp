/*
 * Decides the season's state when the scene starts, fetches the cards while the league runs, and
 * changes the player's copies in the save. AwakeProcess has to run first, as LoadCards waits for
 * it. UpdateCardFound leaves it to its caller to tell the listeners through SetupCardSets, while
 * TakeSpare does so itself. The score is worked out anew from all copies each time it is sent.
 */
#include "game/store/cards/card_manager.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/backend/storage_downloader.h"
#include "game/slot/rewards.h"
#include "game/startup/config_save_data.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr int FirstVillageWithCards = 1;
constexpr auto ScoreShown = 2s;

bool InAlbum(int number) {
    return number >= 0 && number < AlbumSize;
}

}  // namespace

CardManager::CardManager(slotManager& hub) : Manager(hub, "CardManager") {
    Get<Rewards>().SetGranter(RewardKind::Card, [this](const Reward& reward) {
        UpdateCardFound(reward.variant, reward.amount);
        SetupCardSets();
    });
}

void CardManager::AwakeProcess() {
    // Set before any return, since LoadCards and the chests wait for it and would otherwise wait
    // forever in a village without cards.
    started = true;
    if (Save().VillageNumber < FirstVillageWithCards) {
        return Log("Card Manager Awake Process Not Work at Village number 0");
    }
    const ConfigSaveData& config = Config();
    if (config.cardLeagueNumber <= 0 || cardLeagueState == CardLeagueState::Running) return;

    if (Now() < config.cardLeagueTimeStart) {
        cardLeagueState = CardLeagueState::Waiting;
        Log("Card League has not started yet. Starts in: {}", (config.cardLeagueTimeStart - Now()).CountdownText());
    } else if (Now() < config.cardLeagueTimeEnd) {
        cardLeagueState = CardLeagueState::Running;
        JoinLeague();
        Log("Card League is ongoing. Ends in: {}", (config.cardLeagueTimeEnd - Now()).CountdownText());
        Start(LoadCards());
    } else {
        cardLeagueState = CardLeagueState::Ended;
        Log("Card League has ended.");
    }
    SetupCardSets();
}

const Card* CardManager::CardAt(int number) const {
    // ReadCards gives 81 cards or throws, so a list that is not empty has every album number.
    return InAlbum(number) && !cardSetList.empty() ? &cardSetList.at(static_cast<size_t>(number)) : nullptr;
}

engine::Task<bool> CardManager::LoadCards() {
    co_await engine::Until([this] { return started; });
    if (cardLeagueState == CardLeagueState::Running && cardSetList.empty()) {
        // Callers that overlap share one download. A failed one leaves the list empty, and the
        // next call starts another.
        if (!loading.Running()) loading = Start(LoadCardBundle());
        co_await engine::Until([this] { return !loading.Running(); });
    }
    co_return !cardSetList.empty();
}

bool CardManager::RequireCards() {
    if (!cardSetList.empty()) return true;
    if (cardLeagueState == CardLeagueState::Running) {
        MessageSet(Text("cardsNotLoaded"));
        // The load goes on after this has returned false; the player has to try again once it is
        // done.
        Start(LoadCards());
    } else {
        Log(" Card League De active ");
        MessageSet(Save().VillageNumber < FirstVillageWithCards ? Text("cardCol1") : Text("cardsResting"));
    }
    return false;
}

bool CardManager::UpdateCardFound(int number, int64_t copies) {
    if (!InAlbum(number)) {
        Log("Invalid card ID: {}. Ensure cardFound is properly sized.", number);
        return false;
    }
    int& count = CardFound()[static_cast<size_t>(number)];
    // Read before Increase changes the count: a card with 0 copies that gets 3 is new, and the
    // next copy of it is not.
    const bool isNew = count <= 0;
    Increase(count, copies);
    return isNew;
}

bool CardManager::HasSpare(int number) const {
    return InAlbum(number) && CardFound()[static_cast<size_t>(number)] > 1;
}

bool CardManager::TakeSpare(int number) {
    if (!HasSpare(number)) return false;
    --CardFound()[static_cast<size_t>(number)];
    SetupCardSets();
    return true;
}

void CardManager::SetupCardSets() {
    // Nothing takes a listener off the list, so what it captures must live as long as this
    // manager.
    for (const auto& listener : listeners) stage.Call(listener);
}

// The pack is a place within its family: Xp pack 2 reads the xP of product PetPacks + 2. Kinds
// other than coins, elixir and Xp get the pet pack's food.
int64_t CardManager::PackSize(RewardKind kind, int pack) const {
    if (!products::InFamily(pack, 0)) throw std::out_of_range("there is no such pack");
    const auto& store = Get<StoreManager>();
    const Product& petPack = store.At(products::PetPacks + pack);
    const int64_t size = kind == RewardKind::Coin     ? store.At(products::CoinPacks + pack).coin
                         : kind == RewardKind::Elixir ? store.At(products::ElixirPacks + pack).elixir
                         : kind == RewardKind::Xp     ? petPack.xP
                                                      : petPack.food;
    return SaturatingMultiply(size, store.Boosts().couponValue);
}

CardScoring CardManager::Scoring() const {
    return {Config().cardScoreX, Config().cardScoreSet, Config().cardScoreSetTotal};
}

void CardManager::SendScore() {
    // Without the cards the star counts are unknown, and the total would lack all that the stars
    // pay.
    if (cardSetList.empty()) return;
    const int64_t score = Scoring().CalculateTotalScore(cardSetList, Copies());
    Log("Card Total Score: {}", score);
    // The submission is in the save as soon as it has started.
    Start(Get<MainLeaderBoardManager>().SubmitScore(Config().cardLeagueLeaderBoardId, score, ScoreMethod::Last));
}

void CardManager::ShowScore(int64_t score) {
    fadeCardScoreText.Set("+" + MireUtility::DigitNumber(score));
    fadeCardScore.Flash(ScoreShown);
}

// This class reads and writes the counts through here, so indexes 0 to 80 are valid and entries
// that were missing read as 0.
std::vector<int>& CardManager::CardFound() const {
    // An administrator's edit may have emptied the list.
    Save().cardFound.resize(AlbumSize);
    return Save().cardFound;
}

void CardManager::JoinLeague() {
    MainSaveData& save = Save();
    // A saved season 4 and a configured season 5 clear the copies and the reward marks; at the
    // next start both are 5 and the progress stays.
    if (save.cardLeagueNumber == Config().cardLeagueNumber) return;
    save.cardLeagueNumber = Config().cardLeagueNumber;
    save.cardFound.assign(AlbumSize, 0);
    save.setComplete.clear();
    save.cardFinalRewardGet = 0;
    Log(" Card League New Start ");
}

engine::Task<> CardManager::LoadCardBundle() {
    const auto read = [this](const engine::Bundle& bundle) {
        // If ReadCards throws, nothing is assigned and the list stays empty.
        cardSetList = ReadCards(bundle, Localize().LanguageType());
    };
    const auto outcome = co_await slManager.game.Storage().FetchBundle(
        StorageFolders::Cards, Config().cardLeagueBundleTag, read, "❌ Error in Card DirectDownload: ");
    if (outcome != StorageDownloader::Outcome::Loaded) co_return Log("❌ Card Download failed or returned null.");
    SetupCardSets();
}

}  // namespace game
