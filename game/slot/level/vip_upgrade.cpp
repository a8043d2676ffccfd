/*
 * Takes elixir from the player's balance, pours it into the current level and plays that on the
 * panel. A press goes through ElixirUseForUpgrade, which pours, asks first or makes an offer. Pour
 * saves the new state at once, while SliderAnimator and Upgrade show the change step by step. The
 * flag pouring keeps SetupTexts from drawing the stored state over a running animation, and
 * SetupTexts brings the panel back in line at the end.
 */
#include "game/slot/level/vip_upgrade.h"

#include "game/slot/account/profile.h"
#include "game/slot/level/level_guides.h"
#include "game/slot/wallet/wallets.h"
#include "game/store/shop/optional_offer.h"

namespace game {

using MireUtility::DigitNumber;

VipUpgrade::VipUpgrade(slotManager& hub) : Manager(hub, "VipUpgrade"), levels(Get<VipManager>()) {
    galleryButton.onClick = [this] { Get<FrameViewrManager>().OpenFrameViewPane(); };
    factorButton.onClick = [this] { Get<FactorManager>().Open(); };
    levels.OnChanged([this] { SetupTexts(); });
    // SetupTexts leaves this label alone, so the balance is kept current from here, also while a
    // pour is being played.
    Get<Wallets>().OnElixirChanged([this] { elixirCountText.Set(DigitNumber(slManager.Elixir())); });
}

void VipUpgrade::Open() {
    SetupTexts();
    upgradePanel.BringToFront();
}

void VipUpgrade::SetupTexts() {
    if (pouring) return;
    const int level = levels.Level();
    current.Set(levels, level);
    next.Set(levels, level + 1);
    next.SetShown(!levels.AtTop());
    elixirRequiresBox.SetShown(!levels.AtTop());
    completeBox.SetShown(levels.AtTop());

    starText.Set(DigitNumber(levels.Row(level).stars));
    festivalValueText.Set(Localize().Format("vipFestival", vipFestivalValue));
    festivalValueText.SetShown(vipFestivalState);
    ShowProgress(Poured(), Need());
    useButton.SetEnabled(true);
}

void VipUpgrade::StartFestival(int percent) {
    vipFestivalState = true;
    vipFestivalValue = percent;
    // Need reads both festival fields, so they are set before the redraw. A need that falls to
    // what is already poured raises no level by itself; the player still has to press.
    SetupTexts();
}

void VipUpgrade::EndFestival() {
    vipFestivalState = false;
    SetupTexts();
}

int64_t VipUpgrade::Need() const {
    return DiscountedNeed(levels.Row(levels.Level()).elixirRequired, vipFestivalState ? vipFestivalValue : 0);
}

void VipUpgrade::ElixirUseForUpgrade() {
    const int64_t missing = Missing();
    const int64_t elixirCount = slManager.Elixir();
    Log("Call To Upgrade Vip With Elixir , elixirCount : {}", elixirCount);
    // A balance of exactly the missing amount goes to the question below, because the pour would
    // empty it: 500 missing with 501 held pours at once, with 500 held it asks. With nothing
    // missing no elixir is needed, so an empty balance may rise too.
    if (missing < elixirCount || missing == 0) {
        Pour(missing);
        AddTask(TaskItemType::Vip);
    } else if (elixirCount <= 0) {
        Log(" Not Elixir For Vip Upgrade ");
        Get<OptionalOffer>().SetElixirPack(missing);
    } else {
        notifyText.Set(Localize().Format("vipPourAllText", DigitNumber(missing), DigitNumber(elixirCount)));
        notifyElixirBox.Show();
    }
}

// The amount is worked out again at the press. With 500 missing and 300 held when the box opened,
// a refill to 800 makes this pour 500 and not 800.
void VipUpgrade::UseFullElixir() {
    notifyElixirBox.Hide();
    // A refill may have come while the box was open.
    Pour(std::min(slManager.Elixir(), Missing()));
}

void VipUpgrade::Pour(int64_t elixir) {
    if (levels.AtTop()) return;
    Log("Call Elixir Use For Upgrade Vip Level , value : {}", elixir);
    const int64_t poured = SaturatingAdd(Poured(), elixir);
    const bool rises = poured >= Need();
    // The arguments are read here, before the save and the level change below, so the animation
    // starts from the old level, progress and need.
    Start(SliderAnimator(levels.Level(), Poured(), elixir, Need()));

    // The elixir and what it buys change in one step, so that no save holds one without the other.
    slManager.WR(elixir);
    // A rise starts the next level at 0, and poured elixir above the need is not carried over: 80
    // poured against a need lowered to 70 rises and stores 0.
    Save().ElixirVipUpgrade = std::to_string(rises ? 0 : poured);
    if (rises) UpgradeVipType();
    slManager.FuncSaveForce();

    Analytics().ResourceEvent(ResourceFlow::Sink, "Elixir", elixir, "Action", "VipUpgrade");
    AddMissionScore(MissionType::UserLevel, elixir);
}

void VipUpgrade::UpgradeVipType() {
    Log("Add Star : {}", levels.Row(levels.Level()).stars);
    levels.Rise();
    Get<Profile>().SAdd();
    Log(" Upgrade Vip Success ");

    constexpr std::array milestones{1, 2, 3, 5, 10, 20, 50, 100};
    // The level is read after the rise: going from 4 to 5 sends the events, going from 5 to 6
    // sends none.
    if (std::find(milestones.begin(), milestones.end(), levels.Level()) == milestones.end()) return;
    const std::string event = fmt::format("Progression_Player_level{}", levels.Level());
    Analytics().DesignEvent(event);
    Analytics().Event(event);
}

engine::Task<> VipUpgrade::SliderAnimator(int level, int64_t from, int64_t value, int64_t need) {
    constexpr int steps = 10;
    {
        // The block ends before the closing SetupTexts because that call returns at once while the
        // flag is raised, which would leave the button disabled.
        const auto playing = engine::Raise(pouring);
        useButton.SetEnabled(false);
        PlaySound("elixir");
        for (int step = 1; step <= steps; ++step) {
            // The division comes first and drops the remainder: a pour of 95 moves by 9 and stops
            // at 90 after ten steps. The full need or the closing SetupTexts then puts the exact
            // number on the bar.
            ShowProgress(from + value / steps * step, need);
            co_await engine::RealTime(0.1s);
        }
        if (from + value >= need) {
            ShowProgress(need, need);
            // The label still holds the stars of the level being left; Upgrade replaces them
            // later.
            risen.Play("+" + starText.Text(), "icon/star");
            PlaySound("level_up");
            co_await Upgrade(level);
        }
    }
    SetupTexts();
}

engine::Task<> VipUpgrade::Upgrade(int from) {
    // What a rise changes goes over one item after another, this far apart.
    constexpr engine::Duration beat = 0.1s;
    const int to = from + 1;
    const bool top = to >= levels.TopLevel();
    Log(" Upgrade Vip From  {} , To {}", from, to);
    current.SetLevel(from);

    co_await engine::RealTime(beat);
    current.SetLevel(to);
    next.SetLevel(to + 1);
    next.vipText.SetShown(!top);

    co_await engine::RealTime(beat);
    current.SetFriendsCap(levels, to);
    next.SetFriendsCap(levels, to + 1);
    next.friendsCapText.SetShown(!top);

    co_await engine::RealTime(beat);
    current.SetHeart(levels, to);
    next.SetHeart(levels, to + 1);
    next.heartText.SetShown(!top);

    co_await engine::RealTime(beat);
    current.SetFrame(levels, to);
    next.SetFrame(levels, to + 1);
    next.frame.SetShown(!top);

    co_await engine::RealTime(beat);
    if (!top) starText.Set(DigitNumber(levels.Row(to).stars));
    // Pour has stored the new progress by now, so this shows the reached level's own need.
    ShowProgress(Poured(), Need());

    co_await engine::RealTime(beat);
    next.SetShown(!top);

    co_await engine::RealTime(beat);
    if (top) {
        elixirRequiresBox.Hide();
        completeBox.Show();
    }

    co_await engine::RealTime(beat);
    useButton.SetEnabled(true);
}

void VipUpgrade::ShowProgress(int64_t poured, int64_t need) {
    elixirSlider.Set(poured, need);
    elixirSlider.SetText(fmt::format("{} / {}", DigitNumber(poured), DigitNumber(need)));
}

}  // namespace game
