/*
 * Runs the album's screens from what CardManager holds: its SetupCardSets calls Refresh, which
 * redraws the icon's badge, the set tiles and an open set page. Whether a reward waits is not
 * stored but worked out anew from the copy counts and the save's marks of rewards taken. Claiming
 * a reward writes its mark, grants and presents it, and has CardManager call Refresh again. Until
 * the cards have come, only the icon is set up.
 */
#include "game/store/cards/card_album.h"

#include <algorithm>

#include "game/core/texts.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/startup/config_save_data.h"
#include "game/store/cards/card_manager.h"

namespace game {
namespace {

/// The league is advertised at each start until the album has been opened this often.
constexpr int OpeningsWithoutHelp = 10;
constexpr size_t AlbumRewardCount = 3;
constexpr auto ScoreAfterReward = 1.5s;
constexpr std::array KindOfCardReward{RewardKind::Coin, RewardKind::Elixir, RewardKind::Xp, RewardKind::Food,
                                      RewardKind::Token};

std::string EntryOrEmpty(const std::vector<std::string>& texts, int index) {
    return index < std::ssize(texts) ? texts[static_cast<size_t>(index)] : "";
}

const std::vector<std::string>& SetNames(const ConfigSaveData& config, Language language) {
    if (language == Language::English) return config.setNameListEn;
    return language == Language::Arabic ? config.setNameListAr : config.setNameList;
}

/// An amount is a number of tokens, or else the index of one of the shop's packs.
std::vector<Reward> RewardsOf(const std::vector<CardRewardType>& types, const std::vector<int>& amounts, size_t count,
                              const CardManager& album) {
    std::vector<Reward> rewards;
    // The shortest of the three lengths wins: with a count of 9, 9 types and 7 amounts, only the
    // first 7 rewards are made.
    for (size_t index = 0; index < std::min({count, types.size(), amounts.size()}); ++index) {
        const RewardKind kind = KindOfCardReward.at(static_cast<size_t>(types[index]));
        rewards.push_back({kind, kind == RewardKind::Token ? amounts[index] : album.PackSize(kind, amounts[index])});
    }
    return rewards;
}

}  // namespace

CardAlbum::CardAlbum(slotManager& hub)
    : Manager(hub, "CardAlbum"),
      cardLeagueIcon(*this, "cardLeagueIcon", "store/cards/Icon", Get<MainPages>().cornerIcons) {
    iconButton.onClick = [this] {
        if (Get<MainPages>().Free()) OpenPanel();
    };
    iconTime.words = Countdown::Words::DaysAndHours;
    iconTime.onTick = [this](TimeSpan) { timeLeft.Set(iconTime.Text()); };
    for (int set = 0; set < SetCount; ++set) {
        setItemList.Add().openButton.onClick = [this, set] { OpenCardSetPanel(set); };
    }
    cardList.Resize(CardsPerSet);
    Get<ChestShop>().Stock(chestButtonList);
    Get<CardManager>().OnChange([this] { Refresh(); });
}

void CardAlbum::OpenPanel() {
    if (!Get<CardManager>().RequireCards()) return;
    Get<CardManager>().SetupCardSets();
    Get<SpinTurn>().StopAutoSpin();
    PlaySound("open");
    cardPanel.Show();
    // The count is raised after this test, so only the first opening brings up the help.
    if (Save().cardLeagueOpenPanel == 0) helpPanel.Show();
    Increase(Save().cardLeagueOpenPanel);
}

void CardAlbum::Refresh() {
    const auto& album = Get<CardManager>();
    if (!cardLeagueIcon.Shown() && album.State() != CardLeagueState::None) SetupIcon();
    // A league that waits for its start has an icon but no cards, and SetupSet below dereferences
    // CardAt, which is null without them.
    if (album.Cards().empty()) return;
    // The flag is set on the first pass whatever the count says, so the help is queued once at
    // most, however often Refresh runs.
    if (!std::exchange(helpQueued, true) && Save().cardLeagueOpenPanel < OpeningsWithoutHelp) {
        Get<ActivePanelManager>().AddPanel(cardHelp);
    }
    // An empty list means that it is not built yet. SetupRewardList leaves nine entries in it, so
    // the views it adds to endRewardList are added only once.
    if (setRewards.empty()) SetupRewardList();

    // The name holds one part per language, split at "-": with "A-B-C", language number 1 shows
    // "B" and number 3 shows nothing.
    cardLeagueTitleText.Set(
        EntryOrEmpty(Split(Trim(Config().cardLeagueName), "-"), static_cast<int>(Localize().LanguageType())));
    const int found = CountFound(album.Copies());
    cardFindCount.Set(found, AlbumSize);
    cardFindCount.SetText(fmt::format("{} / {}", found, AlbumSize));
    getTitleFinal.SetShown(Save().cardFinalRewardGet != 0);
    getButtonFinal.SetShown(FinalRewardWaits());

    bool rewardWaits = FinalRewardWaits();
    for (int set = 0; set < SetCount; ++set) {
        SetupSet(setItemList[set], set);
        rewardWaits = rewardWaits || SetRewardWaits(set);
    }
    iconBadge.SetShown(rewardWaits);
    // An open set page is drawn again too, so that a claimed reward or a new copy shows there at
    // once.
    if (setPanel.Shown()) OpenCardSetPanel(openSet);
}

void CardAlbum::SetupIcon() {
    const auto showOver = [this] {
        iconTime.Set(Text("cardLeagueOver"));
        timeLeft.Set(iconTime.Text());
    };
    cardLeagueIcon.Show();
    if (Get<CardManager>().State() == CardLeagueState::Waiting) {
        iconTime.RunUntil(Config().cardLeagueTimeStart);
    } else {
        iconTime.RunUntil(Config().cardLeagueTimeEnd, showOver);
    }
}

void CardAlbum::SetupRewardList() {
    const ConfigSaveData& config = Config();
    const auto& album = Get<CardManager>();
    endRewards = RewardsOf(config.cardLeagueSetRewardTypeListEnd, config.cardLeagueSetRewardAmountLintEnd,
                           AlbumRewardCount, album);
    setRewards = RewardsOf(config.cardLeagueSetRewardTypeList, config.cardLeagueSetRewardAmountLint, SetCount, album);
    // Sets without a configured reward get a default one, so that SetupSet can look up all nine.
    setRewards.resize(SetCount);
    for (const Reward& reward : endRewards) endRewardList.Add().Set(*this, reward);
}

// Needs loaded cards. The set's first card lends the tile its picture and color.
void CardAlbum::SetupSet(CardSetItemManager& view, int setIndex) {
    const Card& cover = *Get<CardManager>().CardAt(setIndex * CardsPerSet);
    const Reward& reward = setRewards.at(static_cast<size_t>(setIndex));
    const int found = FindCount(setIndex);
    const bool taken = IsSetIndexComplete(setIndex);

    view.SetState(taken ? "taken" : SetRewardWaits(setIndex) ? "ready" : "");
    view.setNameText.Set(EntryOrEmpty(SetNames(Config(), Localize().LanguageType()), setIndex));
    view.setColor.Set(cover.setColor);
    view.setImage.Set(cover.picture);
    view.slider.Set(found, CardsPerSet);
    view.slider.SetText(found == CardsPerSet ? Text("friendReqDes3") : fmt::format("{}/{}", found, CardsPerSet));
    view.reward.Set(*this, reward);
    view.reward.SetShown(reward.amount > 0 && !taken);
    view.getRewardButton.SetShown(SetRewardWaits(setIndex));
    // Bound anew on each call, because setHead is one view for all nine sets and must claim for
    // the set it shows now.
    view.getRewardButton.onClick = [this, setIndex] { GetSetReward(setIndex); };
}

void CardAlbum::OpenCardSetPanel(int setIndex) {
    const auto& album = Get<CardManager>();
    openSet = setIndex;
    SetupSet(setHead, setIndex);
    // Set 2 runs from 18 to 26. CardAt reads the number before the line for the copies steps it
    // on.
    for (int number = setIndex * CardsPerSet; CardItemManager & view : cardList) {
        const Card& card = *album.CardAt(number);
        const int copies = album.Copies()[static_cast<size_t>(number++)];
        if (copies > 0) {
            view.SetupCard(card);
            view.SetBadge(std::to_string(copies));
        } else {
            view.SetupBackCard(card.starCount);
        }
    }
    setPanel.Show();
}

void CardAlbum::GetLeaderBoard() {
    using MireUtility::DigitNumber;
    const CardScoring scoring = Get<CardManager>().Scoring();
    leaderBoard.note.Set(Localize().Format("cardScoring", DigitNumber(scoring.scoreX), DigitNumber(scoring.scoreSet),
                                           DigitNumber(scoring.scoreSetTotal)));
    leaderBoard.leaderBoardId = Config().cardLeagueLeaderBoardId;
    leaderBoard.Show();
    if (std::exchange(Save().cardLeagueOpenLead, 1) == 0) leadHelp.Show();
}

int CardAlbum::FindCount(int setIndex) const {
    return CountFound(CopiesOfSet(Get<CardManager>().Copies(), setIndex));
}

// Tells whether the set's reward was taken, not whether its nine cards were found: a full set
// stays out of this list until GetSetReward adds it.
bool CardAlbum::IsSetIndexComplete(int setIndex) const {
    return std::ranges::count(Save().setComplete, setIndex) > 0;
}

bool CardAlbum::SetRewardWaits(int setIndex) const {
    return FindCount(setIndex) == CardsPerSet && !IsSetIndexComplete(setIndex);
}

// Looks at the copies alone, so the set rewards need not have been claimed first.
bool CardAlbum::FinalRewardWaits() const {
    return CountFound(Get<CardManager>().Copies()) == AlbumSize && Save().cardFinalRewardGet == 0;
}

void CardAlbum::GetSetReward(int setIndex) {
    if (!SetRewardWaits(setIndex)) return;
    Log("Call To Get Set Reward : {}", setIndex);
    // Marked before the payment, so a second press fails the check above and pays nothing.
    Save().setComplete.push_back(setIndex);
    Pay({setRewards.at(static_cast<size_t>(setIndex))}, "cardSetDone", Config().cardScoreSet);
}

void CardAlbum::GetFinalReward() {
    if (!FinalRewardWaits()) return;
    Save().cardFinalRewardGet = 1;
    Pay(endRewards, "cardAlbumDone", Config().cardScoreSetTotal);
}

// The score is only shown here: CalculateTotalScore counts a full set or album from the copies,
// whether or not its reward has been claimed.
void CardAlbum::Pay(const std::vector<Reward>& rewards, std::string_view titleTag, int score) {
    Get<Rewards>().Grant(rewards);
    Get<Rewards>().Present(rewards, titleTag);
    Get<CardManager>().SetupCardSets();
    // Started but not awaited, so Pay returns while the score still waits for the reward's pop-up.
    Start(ShowScoreAfterReward(score));
}

engine::Task<> CardAlbum::ShowScoreAfterReward(int score) {
    // Over the reward's pop-up, once it has been there a while.
    co_await Get<Rewards>().ShowingLast();
    co_await engine::RealTime(ScoreAfterReward);
    Get<CardManager>().ShowScore(score);
}

}  // namespace game
