/*
 * Spends tokens on wheel turns, one at a time or in an automatic run. A press starts holdWatch;
 * releasing early starts a single Play, while holding for the full time makes CheckDownUpButton
 * start an automatic one. Play repeats RotateWheel, which draws, books stake and prize, and then
 * animates. While `playing` runs, closing the panel, changing the stake and starting another spin
 * are refused.
 */
#include "game/store/wheels/token_wheel_manager.h"

#include "engine/ports/device.h"
#include "engine/ports/transport.h"
#include "game/slot/materials.h"
#include "game/slot/reward_report.h"
#include "game/slot/server_clock.h"
#include "game/slot/sound_manager.h"
#include "game/startup/config_save_data.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/token_wallet.h"

namespace game {
namespace {

// The span of 24 covers the 12 slots twice, so each is equally likely.
constexpr WheelProfile profile{.slots = 12, .rMin = 48, .rMax = 72, .rTime = 3s};
constexpr auto holdTime = 3s;
constexpr auto resultTime = 2.3s;

RewardKind KindOf(TokenRewardType type, const MainSaveData& save) {
    using enum RewardKind;
    // The position in this array is the numeric value of TokenRewardType, so the order must follow
    // that enum; a value past the end throws. The last entry but one depends on the save, so the
    // same setting can stand for different materials over time.
    const std::array kinds{Elixir, Coin,    Food,   Xp,   Card,  Token, Wood,
                           Brick,  Plaster, Cement, Soil, Stone, Tile,  MaterialKind(MaterialsByScarcity(save).front()),
                           Charge};
    return kinds.at(static_cast<size_t>(type));
}

}  // namespace

TokenWheelManager::TokenWheelManager(slotManager& hub)
    : Manager(hub, "TokenWheelManager"), wheel(*this, tokenWheelPanel, "wheel", profile) {
    tokenWheelButton.onPress = [this] { RotButtonDown(); };
    tokenWheelButton.onRelease = [this] { RotButtonUp(); };
    plusButton.onClick = [this] {
        if (!playing.Running()) Get<TokenWallet>().ShowOffer();
    };
    Get<PurchaseGrants>().OnGranted([this](const Purchase&) { ShowBalance(); });
}

void TokenWheelManager::OpenPanelDirect() {
    // A second call while the panel is up must not lay out the prizes again, since a spin may be
    // running.
    if (tokenWheelPanel.Shown()) return;
    SetItems();
    ShowBalance();
    tokenWheelPanel.Show();
    Get<SoundManager>().SwitchMusicAsync(Music::TokenWheel);
}

void TokenWheelManager::TokenPanelClose() {
    if (playing.Running()) return;
    tokenWheelPanel.Hide();
    Get<SoundManager>().SwitchMusicAsync(Music::Main);
}

void TokenWheelManager::SetItems() {
    factors.Set(*this, WheelGrowth::OfTokenWheel(Prefs()));
    prizes.clear();
    for (int slot = 0; slot < profile.slots; ++slot) {
        // The wheel shows the same rewards that RotateWheel later reads from `prizes`. Both
        // configured lists need at least twelve entries, or at() throws.
        prizes.push_back(PrizeOf(Config().tokenRewardTypeList.at(slot), Config().tokenRewardCountList.at(slot)));
        ShowPrize(wheel.items[slot], prizes.back(), UnitWords::Short);
    }
}

void TokenWheelManager::ShowPrize(RewardView& view, const Reward& prize, UnitWords words) const {
    view.icon.Set(PictureOf(prize));
    view.text.Set(prize.kind != RewardKind::Charge ? AmountStr(prize.amount, words)
                                                   : Get<StoreManager>().MoneyWords(prize.amount, UnitWords::Short));
}

Reward TokenWheelManager::PrizeOf(TokenRewardType type, int64_t amount) const {
    using enum RewardKind;
    const RewardKind kind = KindOf(type, Save());
    // Growth applies to these three kinds; the others keep their configured amount.
    if (kind == Elixir || kind == Coin || kind == Xp) amount = WheelGrowth::OfTokenWheel(Prefs()).Grow(amount, Save());
    // The configured amount is in tomans. Elsewhere the slot pays one dollar.
    if (kind == Charge && !Localize().IsPersian()) amount = 1;
    return {kind, amount};
}

void TokenWheelManager::StepMode(int step) {
    const std::vector<int>& tokenModeList = Config().tokenModeList;
    const auto current = std::ranges::find(tokenModeList, tokenMode);
    // A stake that is not in the list cannot be stepped, so the list must contain the starting
    // stake of 1 for the buttons to work.
    if (playing.Running() || current == tokenModeList.end()) return;
    const auto count = std::ssize(tokenModeList);
    // Adding count keeps the remainder from going negative. With three stakes, stepping down from
    // index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    tokenMode = tokenModeList.at((current - tokenModeList.begin() + step + count) % count);
    Log(" tokenMode : {}", tokenMode);
    ShowBalance();
}

void TokenWheelManager::ShowBalance() {
    // A negative balance is corrected in the save itself, not just on the label.
    Save().TokenWheel = std::max(Save().TokenWheel, 0);
    tokenCountText.Set(MireUtility::DigitNumber(Save().TokenWheel), Save().TokenWheel);
    tokenModeText.Set(MireUtility::DigitNumber(tokenMode));
}

void TokenWheelManager::RotButtonDown() {
    Log(" Rot Button Down");
    // Ending the automatic mode does not stop the current turn; Play sees the flag once that turn
    // is over. No watch is started, so the release that follows does nothing.
    if (automaticState) {
        SetAutomatic(false);
        return MessageSet(Text("tokenDes1"));
    }
    holdWatch = After(holdTime, [this] { CheckDownUpButton(); });
}

void TokenWheelManager::RotButtonUp() {
    // A press that ended the automatic mode, or was held until it began, is spent.
    if (!holdWatch.Running()) return;
    holdWatch.Cancel();
    if (MaySpin()) playing = Start(Play());
}

void TokenWheelManager::CheckDownUpButton() {
    if (!MaySpin()) return;
    SetAutomatic(true);
    MessageSet(Text("tokenDes2"));
    playing = Start(Play());
}

// More than a query: a refusal for lack of connection shows the connection error, and one for lack
// of tokens opens the offer. A running spin is refused silently, and before the balance is looked
// at.
bool TokenWheelManager::MaySpin() {
    if (!runtime.ports.transport->Reachable()) {
        Log("Error. Check internet connection!");
        Get<ServerClock>().ShowConnectionError();
        return false;
    }
    if (playing.Running()) return false;
    if (Save().TokenWheel >= tokenMode) return true;
    MessageSet(Text("tokenNeed1"));
    Get<TokenWallet>().ShowOffer();
    return false;
}

void TokenWheelManager::SetAutomatic(bool automatic) {
    automaticState = automatic;
    runtime.ports.device->KeepScreenAwake(automatic);
    tokenWheelButton.SetState(automatic ? "automatic" : "");
}

engine::Task<> TokenWheelManager::Play() {
    constexpr auto mineSorted = 0.25s;
    constexpr auto itemsSettled = 0.14s;
    // Runs however Play ends, so the automatic state and the request to keep the screen awake do
    // not outlive it.
    const engine::ScopeExit manual([this] { SetAutomatic(false); });
    // MaySpin has checked the first stake; later ones are checked at the foot of the loop. With 7
    // tokens and a stake of 3, an automatic run spins twice and stops at 1, unless a prize adds
    // tokens.
    do {
        co_await RotateWheel();
        // Materials and credit change which material the wheel offers, and its slots are laid out again.
        if (std::exchange(resetState, false)) {
            co_await engine::RealTime(mineSorted);
            SetItems();
            co_await engine::RealTime(itemsSettled);
        }
        SetItems();
    } while (automaticState && Save().TokenWheel >= tokenMode);
    // The flag is still set here only if the tokens ran out, because a press would have cleared it
    // and `manual` acts later.
    if (automaticState) MessageSet(Text("tokenNeed1"));
}

engine::Task<> TokenWheelManager::RotateWheel() {
    Analytics().DesignEvent("SpinTokenWheel");
    const WheelStop stop = wheel.Draw();
    // A copy, so multiplying by the stake leaves the slot's own prize unchanged: 50 at a stake of
    // 3 pays 150.
    Reward prize = prizes.at(stop.slot);
    Log(" items[ {}].type; {}", stop.slot, prize.amount);
    prize.amount = CheckedMultiply(prize.amount, tokenMode);

    // Stake and prize are booked together before the wheel moves, so a poor result cannot be undone by quitting.
    Get<TokenWallet>().TokenReduce(tokenMode);
    ShowBalance();
    Increase(Save().TokenWheelUse);
    AddTask(TaskItemType::Token, tokenMode);
    RewardSave(prize);

    co_await wheel.Rotate(stop);
    Log("rot end , Reward : {} ,type: {}", prize.amount, PictureOf(prize));
    ShowPrize(reward, prize, UnitWords::Long);
    // The earlier call came before the prize was granted, so tokens just won appear on the label
    // only now, after the wheel has stopped.
    ShowBalance();
    const auto shown = rewardFade.Hold();
    co_await engine::RealTime(resultTime);
}

void TokenWheelManager::RewardSave(const Reward& prize) {
    // The wheel has no card to give.
    if (prize.kind == RewardKind::Card) return;
    Get<Rewards>().Grant(prize);
    ReportGain(Analytics(), prize, "Action", "Token");
    // The range test needs the materials to stay next to each other in RewardKind, from Wood to
    // Tile. Play reads the flag after the turn and clears it.
    resetState = prize.kind == RewardKind::Charge || (prize.kind >= RewardKind::Wood && prize.kind <= RewardKind::Tile);
    switch (prize.kind) {
        case RewardKind::Coin: return ReportGain(Analytics(), prize, "Action", "MiniGame");
        case RewardKind::Elixir: return Increase(Save().ElixirAddToken, prize.amount);
        case RewardKind::Xp: return Increase(Save().XpAddToken, prize.amount);
        case RewardKind::Token: return Increase(Save().TokenAddToken, prize.amount);
        case RewardKind::Charge:
            return Analytics().SupabaseEvent("funnel_TokenRot_GetCharge", static_cast<double>(prize.amount));
        default: return;
    }
}

}  // namespace game
