/*
 * Runs the shared life of a side league, from its set-up to the closing of its game. SetUp loads
 * the season and its terms, and opens the window only if both succeed. OpenGame resets the totals,
 * shows the league panel and starts Opening through Play, which lets one move run at a time. Moves
 * change currency and score through the frame, and CheckEnd leads on to a lower stake, the
 * purchase wheel or the board. CloseDirect cancels the work in gameTasks, so what must survive a
 * close is done before a move waits.
 */
#include "game/sideleagues/side_league_frame.h"

#include "game/core/config/game_config.h"
#include "game/sideleagues/side_leagues.h"
#include "game/sideleagues/wheels/side_booster_manager.h"
#include "game/sideleagues/wheels/wheel_offer_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/sound_manager.h"
#include "game/store/wallets/token_wallet.h"

namespace game {
namespace {

constexpr auto purchaseBannerTime = 1.2s;

}  // namespace

void AddHelpLines(ui::List<RewardView>& list, const std::vector<HelpLine>& lines) {
    for (const HelpLine& line : lines) {
        RewardView& view = list.Add();
        view.icon.Set(line.picture);
        view.text.Set(line.text);
    }
}

FramePart::FramePart(SideLeagueFrame& frame)
    : frame(frame), owner(frame), profile(frame.profile), leaguePanel(frame.leaguePanel), log{frame.runtime} {}

// Built while the frame is still under construction. It may read the profile because that member
// is declared ahead of the theme.
SideLeagueFrame::Theme::Theme(SideLeagueFrame& frame) : Group(frame, "theme") {
    const SideLeagueProfile& profile = frame.profile;
    SetState(profile.look.tint);
    title.Set(frame.Name());
    help.Set(frame.Text(profile.tags.help));
    emblem.Set(profile.look.emblem);
    backdrop.Set(profile.look.backdrop);
    currencyIcon.Set(profile.look.currencyIcon);
    scoreIcon.Set(profile.look.scoreIcon);
}

// The base class reads `className` before the profile member moves `member` away; bases are
// initialised first.
SideLeagueFrame::SideLeagueFrame(slotManager& hub, SideLeagueProfile member)
    : Manager(hub, member.className), profile(std::move(member)) {
    leaguePanel.SetState("idle");
    Get<SideLeagues>().Join(*this);
}

void SideLeagueFrame::AwakeProcess() {
    // The village is tested first, so a call below the gate does not use up `awake` and a later
    // call can still set the league up.
    if (Save().VillageNumber < profile.villageGate || std::exchange(awake, true)) return;
    Start(SetUp());
}

engine::Task<> SideLeagueFrame::SetUp() {
    co_await engine::RealTime(profile.startDelay);
    const int bucketId = profile.bucket(Prefs());
    // Bucket 0 ends the set-up here, with nothing loaded and the window unopened.
    if (bucketId == 0) co_return;
    try {
        window.Load(bucketId);
        // Must come before Open, so that a league with bad terms throws here and stays closed.
        ReadTerms();
        window.Open();
    } catch (const std::exception& error) {
        Log("Error To Get {} League Bucket : {}", profile.stem, error.what());
    }
}

void SideLeagueFrame::ReadTerms() {
    terms = ProcessData();
    const auto& factors = terms.factorValueList;
    // The test for an empty list has to come first, as there would be no smallest element to read.
    if (factors.empty() || *std::min_element(factors.begin(), factors.end()) < 1) {
        throw std::invalid_argument("every stake is at least 1");
    }
    scoreText.SetShown(terms.scoreShown);
    AddHelpLines(helpLines, terms.helpLines);
}

void SideLeagueFrame::OpenPromotePanel() {
    if (window.Ended()) {
        Say("sideLeagueEndMessage2");
        boards.GetLeagueLeaderBoard();
    } else if (Get<MainPages>().OpenIcon(entry.promotePanel)) {
        entry.Refresh();
    }
}

void SideLeagueFrame::OpenGame() {
    if (profile.fields.gameOpenTotal) Increase(Save().*profile.fields.gameOpenTotal);
    entry.promotePanel.Hide();
    entry.helpTouch.Hide();
    NewGame();
    booster.ShowIcon();
    // Play ignores a move unless the panel is shown, so Opening would be dropped if this came
    // after it.
    leaguePanel.Show();
    Play(Opening());

    AddTask(TaskItemType::SideLeague);
    Analytics().DesignEvent(profile.entranceEvent.empty() ? "League_entrance_" + profile.stem : profile.entranceEvent);
    Get<SoundManager>().SwitchMusicAsync(Music::SideLeague);
}

void SideLeagueFrame::NewGame() {
    // Raised for each new game, so that a holder of the old number can tell that its game is over.
    ++games;
    SetCurrency(terms.currencyStart);
    SetScore(0);
    stake.Set(stake.Floor(profile.entryStake));
    ResetData();
}

engine::Task<> SideLeagueFrame::Opening() {
    MakeOffers();
    co_return;
}

void SideLeagueFrame::MakeOffers() {
    // Runs beside the opening move and not as one, so waiting for the rank does not itself keep
    // the game busy. Closing the game still cancels it.
    gameTasks.Start(FirstCheckContinue());
    booster.OfferFreeTurn();
}

engine::Task<> SideLeagueFrame::FirstCheckContinue() {
    if (SideLeagueConfig::Read(Prefs()).continueState != 1) co_return;
    const auto best = co_await boards.GetRankMe();
    // A player without a rank, or with a best score below 1, has nothing to continue from.
    if (!best || best->leadScore < 1) co_return;
    topScore = best->leadScore;
    topScoreText.Set(MireUtility::DigitNumber(topScore));
    topRankText.Set(MireUtility::DigitNumber(best->rank));
    ShowOverGame(gameContinuePanel);
}

// The best score comes back at the price of the starting currency, which drops to 0. The score is
// only displayed here, not sent to the board.
void SideLeagueFrame::ContinueSetup() {
    gameContinuePanel.Hide();
    SetScore(topScore);
    SetCurrency(0);
}

void SideLeagueFrame::CloseDirect() {
    if (!Playing()) return;
    // Cancelled before the panels are hidden, so that no move goes on in a closed game.
    gameTasks.CancelAll();
    for (ui::Panel* panel : overGame) panel->Hide();
    helpPanel.Hide();
    fade.Hide();
    leaguePanel.Hide();
    Get<SideBoosterManager>().Withdraw();
    Get<WheelOfferManager>().Withdraw();
    Get<SoundManager>().SwitchMusicAsync(Music::Main);
    OnClosed();
}

void SideLeagueFrame::ShowOverGame(ui::Panel& panel) {
    // A set, so a panel that is shown several times is listed once. CloseDirect hides all that are
    // in it.
    overGame.insert(&panel);
    panel.Show();
}

void SideLeagueFrame::OpenHelpPanel() {
    if (!RefusedWhileBusy()) helpPanel.Show();
}

void SideLeagueFrame::OpenClosePanel() {
    if (!RefusedWhileBusy()) ShowOverGame(closePanel);
}

void SideLeagueFrame::Play(engine::Task<> move) {
    // A move that comes while another runs, or with no game open, is dropped and not queued.
    if (Playing() && !Busy()) gameTasks.Start(RunMove(std::move(move)));
}

engine::Task<> SideLeagueFrame::RunMove(engine::Task<> move) {
    // Both guards live in the coroutine's frame, so they are undone when the move returns, throws
    // or is cancelled. Without them a cancelled move would leave the next game busy.
    const auto busy = engine::Raise(gameState);
    leaguePanel.SetState("busy");
    const engine::ScopeExit idle([this] { leaguePanel.SetState("idle"); });
    co_await move;
}

bool SideLeagueFrame::RefusedWhileBusy() const {
    if (Busy()) Say("patientDes1");
    return Busy();
}

void SideLeagueFrame::Say(std::string_view tag) const {
    if (!tag.empty()) MessageSet(Text(tag));
}

bool SideLeagueFrame::SpendTokens(int price) const {
    if (Get<TokenWallet>().SpendOrOffer(price)) return true;
    Say("tokenNeed1");
    return false;
}

void SideLeagueFrame::SetCurrency(int count) {
    currency = count;
    currencyText.Set(MireUtility::DigitNumber(count), count);
}

void SideLeagueFrame::AddCurrency(int64_t count) {
    SetCurrency(SaturatingAdd(currency, count));
}

bool SideLeagueFrame::Spend(int cost) {
    // A cost equal to the currency is paid and leaves 0. A refusal changes nothing.
    if (currency < cost) return false;
    SetCurrency(currency - cost);
    return true;
}

engine::Task<> SideLeagueFrame::CheckEnd() {
    // With 3 left and a stake of 5, the player goes on at a lower stake; with 0 left, it is the
    // wheel or the end.
    if (currency >= 1) {
        stake.Set(profile.keepsHighStake ? stake.FallBackFor(currency) : stake.Floor(profile.shortStake));
        Say(profile.tags.stakeTooHigh);
    } else {
        co_await CheckAfterRot(profile.tags.wheelOffered, profile.tags.gameOver);
    }
}

engine::Task<> SideLeagueFrame::CheckAfterRot(std::string wheelOfferedTag, std::string gameOverTag) {
    if (co_await CheckBuyCondition()) {
        Say(wheelOfferedTag);
        Get<WheelOfferManager>().SetupWheel(*this);
    } else {
        Log(" {} Game End ", profile.stem);
        Say(gameOverTag);
        boards.GetLeagueLeaderBoard();
    }
}

engine::Task<bool> SideLeagueFrame::CheckBuyCondition() {
    if (window.Barred()) co_return true;
    // Held to the end of the coroutine, so the loading panel covers both waits below.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    // The rank must count the move that has just spent the last of the currency.
    co_await boards.Submitted();
    const auto own = co_await boards.GetRankMe();
    // Without a rank of their own the player may not buy.
    co_return own.has_value() && window.MayBuy(own->rank);
}

int64_t SideLeagueFrame::PurchaseSuccess(int count) {
    // A count of 100 with a booster extra of 50 adds and returns 150.
    const int64_t total = count + booster.BoosterCurrency(count);
    AddCurrency(total);
    return total;
}

void SideLeagueFrame::ShowPurchase(int64_t total) {
    PlaySound("elixir");
    ShowBanner(profile.look.currencyIcon, MireUtility::DigitNumber(total), purchaseBannerTime);
}

void SideLeagueFrame::SetScore(int64_t points) {
    score = points;
    scoreText.Set(MireUtility::DigitNumber(points), points);
}

void SideLeagueFrame::AddScore(int64_t points, bool shown) {
    score = SaturatingAdd(score, points);
    if (shown) ShowScore();
    // Sent after the sum, and also when the counter is not yet shown, so the board does not wait
    // for a banner.
    boards.SendScore();
}

void SideLeagueFrame::ShowScore() {
    SetScore(score);
}

engine::Task<> SideLeagueFrame::WinScore(int64_t points, engine::Duration length) {
    // Counted and sent before the wait. If the game closes during the banner, only the counter's
    // update is lost.
    AddScore(points, false);
    PlaySound("win");
    ShowBanner(profile.look.scoreIcon, MireUtility::DigitNumber(points), length);
    co_await engine::RealTime(length);
    ShowScore();
}

engine::Task<> SideLeagueFrame::WinCurrency(int64_t count, engine::Duration length, engine::Duration countIn) {
    PlaySound("elixir");
    ShowBanner(profile.look.currencyIcon, MireUtility::DigitNumber(count), length);
    // Keeps the moment of counting within the banner. For 2 s with `countIn` at 0.5 s, it waits
    // 0.5 s, adds, then waits 1.5 s; a `countIn` of 3 s is cut to 2 s. The length must not be
    // negative, as std::clamp needs its bounds in order.
    countIn = std::clamp(countIn, engine::Duration(), length);
    if (countIn > engine::Duration()) co_await engine::RealTime(countIn);
    AddCurrency(count);
    if (length > countIn) co_await engine::RealTime(length - countIn);
}

engine::Task<> SideLeagueFrame::WinReward(Reward reward, engine::Duration length, PrizeWords words) {
    if (reward.amount < 1) co_return;
    // Granted before the wait, so leaving during the banner does not cost the player the prize.
    Get<Rewards>().Grant(reward);
    PlaySound("reward");
    const std::string text = words == PrizeWords::Grouped ? MireUtility::DigitNumber(reward.amount)
                             : words == PrizeWords::Short ? AmountStr(reward.amount, UnitWords::Short)
                                                          : AmountStr(reward.amount);
    ShowBanner(PictureOf(reward), text, length);
    co_await engine::RealTime(length);
}

engine::Task<> SideLeagueFrame::LoseHearts(int count, engine::Duration length) {
    PlaySound("lose");
    // The mark keeps the sign before the number in right-to-left text.
    ShowBanner("side/broken_heart", "\u200e-" + MireUtility::DigitNumber(count), length);
    co_await engine::RealTime(length);
    // Taken after the banner, so a game closed meanwhile keeps its hearts. Losing 3 of 2 leaves 0.
    SetCurrency(std::max(currency - count, 0));
}

void SideLeagueFrame::ShowBanner(std::string picture, std::string text, engine::Duration length) {
    // All banners share this picture and label, so a new one replaces the words of one still
    // showing.
    fadeIcon.Set(std::move(picture));
    fadeText.Set(std::move(text));
    fade.Flash(length);
}

int64_t SideLeagueFrame::SetReward(int64_t amount) const {
    const RewardFactorConfig factors = RewardFactorConfig::Read(Prefs());
    const VipRewardFactor growth{factors.sideLeaguesVip, factors.sideLeaguesValue};
    return growth.GrowAndRound(amount, Save().UserVipType);
}

RewardBases SideLeagueFrame::ReadRewardBases(const ConfigFields& fields) const {
    // 64 bits wide, so that 3000 million coins do not overflow an int. Fields "2-5-3" give
    // 2,000,000 coins, 5,000 elixir and 3,000 experience before SetReward grows them.
    constexpr int64_t thousand = 1'000;
    return {SetReward(fields.Int(0) * thousand * thousand), SetReward(fields.Int(1) * thousand),
            SetReward(fields.Int(2) * thousand)};
}

}  // namespace game
