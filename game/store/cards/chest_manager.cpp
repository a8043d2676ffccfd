/*
 * Takes a chest from its grant to its reveal. ChestSetup books the cards in the save at once, or
 * saves the chest itself while cards may still come, and then queues it. A single task, ShowAll,
 * empties the queue one chest at a time: it deals saved chests when the cards have loaded, plays
 * the reveal, waits for the player to close it, and shows the score gained. OnAwake queues what an
 * earlier run left undealt.
 */
#include "game/store/cards/chest_manager.h"

#include "engine/files.h"
#include "game/core/save/saved_record.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/rewards.h"
#include "game/startup/config_save_data.h"
#include "game/store/cards/card_manager.h"

namespace game {
namespace {

constexpr auto Rattle = 1100ms;
constexpr auto CardWaitTime = 330ms;
// Cards are laid out every 330 ms and turn after 650 ms, so the next card is already out when a
// card turns.
constexpr auto FaceDown = 650ms;
constexpr auto LastLook = 750ms;
/// Between one chest's close and the next chest.
constexpr auto NextChest = 450ms;
constexpr int CelebratedStars = 4;

}  // namespace

// What the save keeps of a chest until its cards are dealt. DealKept finds the entry again by
// comparing it with the chest's own values.
struct ChestManager::KeptChest {
    RECORD(KeptChest,
        Field(int, type),
        Field(bool, festival),
        /// Drawn by its giver; none to draw when it is dealt.
        Field(std::vector<int>, drawn))
};

const SavedRecord<std::vector<ChestManager::KeptChest>> ChestManager::Undealt{&MainSaveData::ChestsUndealt,
                                                                              DefaultText::Empty};

std::vector<ChestManager::KeptChest> ChestManager::Kept() const {
    try {
        return Undealt.Of(Save());
    } catch (const JsonError& error) {
        // Never happens to a save that this game wrote; a damaged one must still start.
        Log("Undealt chests unreadable : {}", error.what());
        return {};
    }
}

void ChestManager::SetKept(const std::vector<KeptChest>& chests) {
    Undealt.Put(Save(), chests);
}

ChestManager::ChestManager(slotManager& hub) : Manager(hub, "ChestManager") {
    Get<Rewards>().SetGranter(RewardKind::Chest, [this](const Reward& reward) {
        // An amount of 3 makes three separate chests, each with its own draw and its own reveal.
        for (int64_t count = 0; count < reward.amount; ++count) ChestSetup(static_cast<ChestType>(reward.variant));
    });
}

void ChestManager::OnAwake() {
    for (const KeptChest& kept : Kept()) {
        Log("Undealt chest from before : {}", kept.type);
        // Goes straight to Show, as ChestSetup already counted this chest for the missions and
        // tasks when it was granted.
        Show({.type = static_cast<ChestType>(kept.type), .festival = kept.festival, .drawn = kept.drawn, .kept = true});
    }
}

void ChestManager::ChestSetup(ChestType chestType) {
    ChestSetup(chestType, {});
}

void ChestManager::ChestSetup(ChestType chestType, std::vector<int> drawn) {
    Log("Chest Setup Call : {}", ChestTypeNames.Name(chestType));
    // The festival state is fixed at the grant, so a chest that is dealt later still gets the card
    // count of that time.
    Chest chest{.type = chestType, .festival = festivalChest, .drawn = std::move(drawn)};
    auto& album = Get<CardManager>();
    // The cards and the score they make are in the save before the chest is shown; until there are cards to deal,
    // the chest itself is.
    if (Deal(chest)) {
        album.SendScore();
    } else if (!album.Started() || album.State() == CardLeagueState::Running) {
        // Kept while the league's state is undecided or its cards may still load; when no league
        // runs, the chest is shown blank instead.
        Keep(chest);
    }
    Increase(Save().chestOpenCount);
    AddMissionScore(MissionType::Chest, 1);
    AddTask(TaskItemType::Chest);
    Show(std::move(chest));
}

void ChestManager::Show(Chest chest) {
    waiting.push_back(std::move(chest));
    // A chest that comes while the task runs is picked up by its loop.
    if (!showing.Running()) showing = Start(ShowAll());
}

engine::Task<> ChestManager::Opened() const {
    return engine::Until([this] { return !showing.Running(); });
}

ChestStarProbability ChestManager::OddsOf(ChestType chestType) const {
    // Text that fails to parse and text without this chest type both give nothing, so either sends
    // the search on to the next source.
    const auto lookIn = [&](std::string_view text) -> std::optional<ChestStarProbability> {
        try {
            const auto list = ParseChestProbabilitiesFromJson(text);
            if (const auto* odds = FindOdds(list, chestType)) return *odds;
        } catch (const std::exception& error) {
            Log("JSON parsing failed: {}", error.what());
        }
        return std::nullopt;
    };
    if (const auto odds = lookIn(Config().chestStarProbabilitiesJson)) return *odds;

    const std::string name = ChestTypeNames.Name(chestType);
    Log("Chest config for {} not found in runtime config. Trying fallback file...", name);
    const auto chestConfigJson = engine::ReadFile(runtime.folders.package / "files" / "chest_odds.json");
    if (const auto odds = lookIn(chestConfigJson.value_or(""))) return *odds;
    Log("Final fallback failed. Setting all starWeights to 0 for {}", name);
    return {chestType, {}};
}

std::vector<int> ChestManager::DrawCards(ChestType chestType, engine::Random& random) {
    return Draw(chestType, festivalChest, random);
}

std::vector<int> ChestManager::Draw(ChestType chestType, bool festival, engine::Random& random) {
    auto& album = Get<CardManager>();
    std::vector<int> drawn;
    if (album.Cards().empty()) return drawn;
    const StarWeights starWeights = WeightsOf(OddsOf(chestType));
    // Each draw sees the whole album again, so one chest can hold the same card twice.
    for (int left = ProfileOf(chestType).Cards(festival); left > 0; --left) {
        const auto number = WeightedRandomSelection(album.Cards(), chestType, starWeights, random);
        if (!number) break;
        drawn.push_back(*number);
    }
    return drawn;
}

bool ChestManager::Deal(Chest& chest) {
    auto& album = Get<CardManager>();
    // Cards drawn before are dealt once the album has them.
    if (album.Cards().empty()) return false;
    std::vector<int> drawn = chest.drawn;
    if (drawn.empty()) drawn = Draw(chest.type, chest.festival, Random());
    if (drawn.empty()) Log("No valid cards found for chest type: {}.", ChestTypeNames.Name(chest.type));
    for (const int number : drawn) {
        if (!album.CardAt(number)) {
            Log("Invalid card ID: {}.", number);
            break;
        }
        // A card drawn twice is new only the first time: with a scoreX of 5, a 4-star card the
        // player lacked adds 20 + 4 = 24 to newStar. Bonuses for full sets are not part of that
        // sum.
        const bool isNew = album.UpdateCardFound(number);
        chest.cards.push_back({number, isNew});
        chest.newStar += album.Scoring().ProcessStars(album.CardAt(number)->starCount, isNew);
        Increase(Save().cardFindTotal);
    }
    return !chest.cards.empty();
}

void ChestManager::Keep(Chest& chest) {
    std::vector<KeptChest> kept = Kept();
    kept.push_back({static_cast<int>(chest.type), chest.festival, chest.drawn});
    SetKept(kept);
    chest.kept = true;
}

// False tells ShowAll to skip the chest: either no equal entry is left in the save, or the cards
// did not load and the entry stays there for the next start. True means that the entry is out of
// the save and the chest can be revealed, blank if it got no cards.
bool ChestManager::DealKept(Chest& chest, bool cardsLoaded) {
    auto& album = Get<CardManager>();
    std::vector<KeptChest> kept = Kept();
    const auto entry = std::ranges::find(kept, KeptChest{static_cast<int>(chest.type), chest.festival, chest.drawn});
    // Queued twice, as a chest granted while the scene started may be: the first copy took it.
    if (entry == kept.end()) return false;
    if (!cardsLoaded && album.State() == CardLeagueState::Running) {
        Log("Undealt chest waits for the cards : {}", ChestTypeNames.Name(chest.type));
        MessageSet(Text("cardsNotLoaded"));
        return false;
    }
    // Out of the save in the same step as its cards go in; without a league it opens blank.
    kept.erase(entry);
    SetKept(kept);
    if (cardsLoaded && Deal(chest)) album.SendScore();
    return true;
}

engine::Task<> ChestManager::ShowAll() {
    auto& album = Get<CardManager>();
    // A chest that comes before the album has started waits for it without keeping the pages.
    co_await engine::Until([&album] { return album.Started(); });
    // Held in a local of this task, so it covers the pauses between chests as well.
    const auto pages = Get<MainPages>().Hold();
    // Whoever granted the chest may present it within the same frame.
    co_await engine::NextFrame();
    while (!waiting.empty()) {
        while (postponers > 0) co_await engine::NextFrame();
        co_await Get<Rewards>().Presented();
        // Taken off the queue before the waits below, during which new chests may be added. From
        // here on, an empty queue means that this chest is the last.
        Chest chest = std::move(waiting.front());
        waiting.pop_front();
        // A gift can come before the cards have.
        if (chest.kept && !DealKept(chest, co_await album.LoadCards())) continue;

        co_await Reveal(chest);
        co_await chestPanel.Closed();
        // Deal does not tell the listeners, so the album is redrawn here, after the chest has
        // closed.
        album.SetupCardSets();
        if (!chest.cards.empty()) album.ShowScore(chest.newStar);
        if (!waiting.empty()) co_await engine::RealTime(NextChest);
    }
}

engine::Task<> ChestManager::Reveal(Chest chest) {
    const ChestProfile& profile = ProfileOf(chest.type);
    // Every place of the profile is laid out, and one without a dealt card stays face down.
    const int count = profile.Cards(chest.festival);
    chestName.Set(Text(profile.nameTag));
    chestImage.Set(PictureOf(chest.type));
    festivalTitle.SetShown(chest.festival);
    blankNote.SetShown(chest.cards.empty());
    cardCount.Set({}, count);
    cardItemList.Clear();
    chestPanel.close.Hide();
    chestPanel.SetState("closed");
    chestPanel.Show();
    PlaySound("dice");
    co_await engine::RealTime(Rattle);

    chestPanel.SetState("open");
    PlaySound("chest");
    for (int place = 0; place < count; ++place) {
        cardItemList.Add();
        if (place < std::ssize(chest.cards)) {
            After(FaceDown, [this, place, dealt = chest.cards[static_cast<size_t>(place)]] { TurnOver(place, dealt); });
        }
        co_await engine::RealTime(CardWaitTime);
    }
    // The last card turns 650 ms after it is laid out, and 330 + 750 = 1080 ms pass before the
    // close button comes. A shorter wait could let the next chest clear the list while a card is
    // still to turn.
    co_await engine::RealTime(LastLook);
    chestPanel.close.SetText(waiting.empty() ? Text("collect") : Text("chestNext"));
    chestPanel.close.Show();
}

void ChestManager::TurnOver(int place, DealtCard dealt) {
    // Not null, as Deal keeps only numbers for which CardAt found a card.
    const Card& card = *Get<CardManager>().CardAt(dealt.number);
    cardItemList[place].SetupCard(card);
    if (dealt.isNew) cardItemList[place].SetBadge(Text("new1"));
    // A new 4-star card is celebrated; a 5-star one that the player already had is not.
    const bool celebrated = dealt.isNew && card.starCount >= CelebratedStars;
    if (celebrated) rareCard.Play();
    PlaySound(celebrated ? "win" : "card");
}

}  // namespace game
