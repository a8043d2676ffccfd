/*
 * Sends the player's event score to a leaderboard, keeps the rank on the bar up to date and
 * settles an event once it is over. SetEventLeaderBoardData has to run first, since it sets the
 * tag and the cap that scores and reward amounts rely on. An accepted score starts a new read of
 * the rank. Settling loads the final board, finds the player's own row, and either offers a top
 * reward, paid when its dialog closes, or pays a fixed consolation at once. EventTopReward in the
 * save marks an event as settled and keeps it from paying twice.
 */
#include "game/events/weekly/event_boards.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/config/event_config.h"
#include "game/events/weekly/event_view.h"
#include "game/slot/account/profile.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"
#include "game/startup/config_save_data.h"
#include "game/store/cards/chest_manager.h"
#include "game/store/wallets/token_wallet.h"
#include "game/village/progress/star_total_process.h"

namespace game {
namespace {

constexpr int badgeRows = 10;
constexpr int endBoardRows = 20;
constexpr int64_t consolationCoins = 1'000'000;
constexpr int liveliestBurst = 250;

constexpr std::array eventFactors{&WeeklyEventConfig::factorOne, &WeeklyEventConfig::factorTwo,
                                  &WeeklyEventConfig::factorThree};

// An index above Vask becomes the wooden chest. Only the upper end is checked, because
// RewardOfRank passes Reward3 - 1 and does so only for a Reward3 above 0.
ChestType GetChestTypeSafe(int64_t index) {
    return index <= static_cast<int>(ChestType::Vask) ? static_cast<ChestType>(index) : ChestType::Wooden;
}

// Ranks count from 1: rank 1 reads medals[0], rank 3 reads medals[2], and rank 4 gets the trophy.
// A rank of 0 would make at() throw, but OfferTopReward runs only for ranks that RewardOfRank has
// accepted.
std::string RankLogo(int rank) {
    constexpr std::array medals{"icon/medal_gold", "icon/medal_silver", "icon/medal_bronze"};
    return rank <= std::ssize(medals) ? medals.at(static_cast<size_t>(rank - 1)) : "icon/trophy";
}

}  // namespace

WeeklyEventBoards::WeeklyEventBoards(slotManager& hub) : Manager(hub, "WeeklyEventBoards") {
    board.onAnswer = [this](bool accepted) { ScoreAnswered(accepted); };
    eventLeaderBoardPanel.note.Set(Text("eventBoardNote"));
    leaderboardPanelEnd.note.Set(Text("weeklyResultsNote"));
    eventLeaderBoardPanel.board.decorate = [this](LeagueLeadItem& row) {
        const auto reward = RewardOfRank(row.Who().rank);
        if (!reward) return;
        row.SetPrizes(reward->Goods());
        row.AddPrize("icon/star", reward->stars);
    };
    eventLeaderBoardPanel.board.onLoaded = [this] {
        const auto& own = eventLeaderBoardPanel.board.Own();
        if (own) Get<WeeklyEventView>().rankTextIcon.Set(std::to_string(own->rank));
    };
}

void WeeklyEventBoards::SetEventLeaderBoardData(int eventNumber, std::string_view eventCondition) {
    // The cap follows VipStart, the level at entry, so a level gained during the event does not
    // move the player to another board.
    indexCap = IndexCap(eventCondition, Save().VipStart);
    currentLeadTag = EventBoardId(eventNumber, indexCap);
    // Score and rank belong to the board being left. The running read is cancelled before the
    // label is cleared, or it could still write the old board's rank there.
    latestScore = 0;
    ranking.Cancel();
    Get<WeeklyEventView>().rankTextIcon.Set("");
    Log(" leaderBoard tag : {}", currentLeadTag);
}

void WeeklyEventBoards::AutomaticScoreSetGet(int64_t score) {
    if (score < 1) return;
    // Kept when the score is sent, not when it is accepted, so GetEventLead can open the board
    // before the answer is in.
    latestScore = score;
    board.SendScore(currentLeadTag, score);
}

void WeeklyEventBoards::ScoreAnswered(bool accepted) {
    if (!accepted) return Get<ServerClock>().ShowConnectionError();
    // Answers can follow each other closely, and only the newest read may write the rank.
    ranking.Cancel();
    ranking = Start(RefreshRank());
}

engine::Task<> WeeklyEventBoards::RefreshRank() {
    auto& view = Get<WeeklyEventView>();
    const auto loading = view.rankLoadingIcon.Hold();
    const auto rows = co_await Get<MainLeaderBoardManager>().GetTopLeaderBoard(currentLeadTag, badgeRows);
    if (!rows) co_return;
    // A player who is not among the rows, like a failed read, leaves the label as it was.
    const auto own = std::ranges::find_if(*rows, &LeaderboardScoreWithRank::IsMe);
    if (own != rows->end()) view.rankTextIcon.Set(std::to_string(own->Ranking));
}

void WeeklyEventBoards::GetEventLead() {
    if (latestScore <= 0) return MessageSet(Text("errorEventLeaderBoard"));
    auto& view = Get<WeeklyEventView>();
    Get<SpinTurn>().StopAutoSpin();
    eventLeaderBoardPanel.SetState(view.eventPanel.Appearance().state);
    eventLeaderBoardPanel.emblem.Set(view.eventIconObj.Name());
    eventLeaderBoardPanel.Show();
    Start(eventLeaderBoardPanel.board.Load(currentLeadTag));
}

// A board that fails to load, or that lacks the player, leaves the event unmarked and so open to a
// later check. The tag is taken by value because currentLeadTag can change while this waits.
engine::Task<> WeeklyEventBoards::CheckLeadsReward(int eventNumber, std::string leadTag) {
    // An event is checked when it ends and again when the next one opens. The later check waits for the outcome.
    while (checking) co_await engine::NextFrame();
    // Asked after the wait, because the check that was running may have settled this same event.
    // Nothing suspends between here and the raising of the flag, so two checks cannot both get
    // through.
    if (Settled(eventNumber)) co_return;
    const auto busy = engine::Raise(checking);

    co_await engine::RealTime(0.5s);
    if (!co_await leaderboardPanelEnd.board.Load(leadTag, endBoardRows)) co_return;
    const std::optional<Standing> own = leaderboardPanelEnd.board.Own();
    if (!own) co_return;

    Get<SpinTurn>().StopAutoSpin();
    Get<ActivePanelManager>().AddPanel(leaderboardPanelEnd);
    if (const auto reward = RewardOfRank(own->rank)) {
        Log(" -.-.-.-.-.-. user is one of the best of Event");
        OfferTopReward(eventNumber, *own, *reward);
        // Keeps `checking` raised until the prize is collected, so that another check cannot
        // refill the same dialog meanwhile. The consolation marks its event at once and needs no
        // wait.
        co_await engine::Until([=, this] { return Settled(eventNumber); });
    } else {
        GetEndEventReward(eventNumber, own->rank);
    }
}

std::vector<int64_t> WeeklyEventBoards::StarsByPlace() const {
    std::vector<int64_t> stars;
    for (const auto& row : Config().eventTopRewardList) stars.push_back(row.Reward4);
    return stars;
}

std::optional<WeeklyEventBoards::TopReward> WeeklyEventBoards::RewardOfRank(int rank) const {
    const auto& eventRewardBuckets = Config().eventTopRewardList;
    // The length of the list decides how many places pay: with 10 rows, rank 10 reads row 9 and
    // rank 11 gets nothing.
    if (rank < 1 || rank > std::ssize(eventRewardBuckets)) return std::nullopt;
    const auto& row = eventRewardBuckets[static_cast<size_t>(rank - 1)];
    // Reward3 counts chest types from 1, so 1 is chest type 0, and 0 means a single token instead.
    // Only elixir and coins are scaled; the stars are paid as configured.
    return TopReward{
        .rank = rank,
        .elixir = {RewardKind::Elixir, RewardFactor(row.Reward1)},
        .coins = {RewardKind::Coin, RewardFactor(row.Reward2)},
        .extra = row.Reward3 > 0 ? Reward::Chest(GetChestTypeSafe(row.Reward3 - 1)) : Reward{RewardKind::Token, 1},
        .stars = row.Reward4};
}

// Scales by the event factor first and then, if a growth step is configured, by the player's
// present UserVipType. The board thus depends on the level at entry, but the amount also on the
// level now.
int64_t WeeklyEventBoards::RewardFactor(int64_t value) const {
    const WeeklyEventConfig config = WeeklyEventConfig::Read(Prefs());
    // Caps 0, 1 and 2 pick the three factors in turn, and a higher cap uses the last one.
    const auto factor = eventFactors[std::min(static_cast<size_t>(indexCap), eventFactors.size() - 1)];
    const int64_t amount = Scale(value, config.*factor);
    const VipRewardFactor growth{config.vipCap, config.vipFactor};
    return growth.step > 0 ? growth.Grow(amount, Save().UserVipType) : amount;
}

void WeeklyEventBoards::OfferTopReward(int eventNumber, const Standing& own, const TopReward& reward) {
    winner.Fill(own);
    rankImage.Set(RankLogo(own.rank));
    rankText.Set(Localize().Format("eventYourRank", own.rank));
    prizes.Clear();
    for (const Reward& good : reward.Goods()) prizes.Add().Set(*this, good);
    RewardView& stars = prizes.Add();
    stars.icon.Set("icon/star");
    stars.text.Set(AmountStr(reward.stars, UnitWords::Short));
    // The lambda holds copies of the number and the reward, so what is paid is what the dialog
    // showed, even if the player's level changes while it is open. Until then nothing is marked or
    // paid.
    eventLeadItem.close.onClick = [=, this] { GetTopLeadReward(eventNumber, reward); };
    Get<ActivePanelManager>().AddPanel(eventLeadItem);
}

void WeeklyEventBoards::GetTopLeadReward(int eventNumber, const TopReward& reward) {
    eventLeadItem.Hide();
    // A second close of the dialog ends here and pays nothing.
    if (Settled(eventNumber)) return;
    MainSaveData& save = Save();
    save.EventTopReward = eventNumber;
    // A rewarded place beyond the end of topListEvent is paid but not counted. The count has to
    // precede StarProcess, which works from it.
    if (reward.rank <= std::ssize(save.topListEvent)) Increase(save.topListEvent[static_cast<size_t>(reward.rank - 1)]);

    // Paid and marked at once, so that a game that dies during the show keeps the prize; the show follows.
    std::shared_ptr<void> heldCoins(new auto(Get<Wallets>().HideGain(reward.coins.amount)));
    // The last of the show is the chest, or the token that a place without one gets.
    std::shared_ptr<void> heldExtra =
        reward.extra.kind == RewardKind::Token
            ? std::shared_ptr<void>(new auto(Get<TokenWallet>().HideGain(Saturate<int>(reward.extra.amount))))
            : std::shared_ptr<void>(new auto(Get<ChestManager>().Postpone()));
    slManager.PA(reward.coins.amount);
    Analytics().ResourceEvent(ResourceFlow::Source, "Coin", reward.coins.amount, "Main", "Slot");
    Get<Rewards>().Grant({reward.elixir, reward.extra});
    Increase(save.ElixirAddEventTop, reward.elixir.amount);
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", reward.elixir.amount, "Action", "EventTop");

    // The star total counts the place from topListEvent.
    std::shared_ptr<void> heldStars(new auto(Get<StarTotalProcess>().HoldShown()));
    Get<StarTotalProcess>().StarProcess();
    Get<Profile>().PropertySet();
    // Forced after the mark, the payment and the count, so that the write holds all three.
    slManager.FuncSaveForce();
    // The guards move into the coroutine; left here, they would let go on return, before the show.
    // A shared_ptr<void> still destroys the real type, so wallet, token and chest guards can
    // travel as one type.
    Start(GetEventTopsReward(reward, std::move(heldStars), std::move(heldCoins), std::move(heldExtra)));
}

engine::Task<> WeeklyEventBoards::GetEventTopsReward(TopReward reward, std::shared_ptr<void> heldStars,
                                                     std::shared_ptr<void> heldCoins, std::shared_ptr<void> heldExtra) {
    // The place is counted; half a second later the top bar's star shines, and half a second after that the stars
    // and the coins come together.
    co_await engine::RealTime(0.5s);
    Get<StarTotalProcess>().Shine();
    co_await engine::RealTime(0.5s);
    heldStars.reset();
    heldCoins.reset();
    Get<Wallets>().ShowCoinBurst(liveliestBurst);
    co_await engine::RealTime(1.2s);
    Get<Wallets>().ShowElixirGain(reward.elixir.amount);
    co_await engine::RealTime(0.9s);
    heldExtra.reset();
}

// Serves the ranks for which RewardOfRank has nothing. The amount is the same for each of them and
// is not scaled.
void WeeklyEventBoards::GetEndEventReward(int eventNumber, int rank) {
    Save().EventTopReward = eventNumber;
    slManager.CoinPop(liveliestBurst, consolationCoins);
    endRankText.Set(Localize().Format("eventConsolation", rank));
    endRewardText.Set(MireUtility::DigitNumber(consolationCoins));
    Get<ActivePanelManager>().AddPanel(eventEndPanel);
}

}  // namespace game
