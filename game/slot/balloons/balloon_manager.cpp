/*
 * Sends up waves of gift balloons while a festival is on. StartFestival only sets the flag and the
 * type; the next spin starts the wave task, and later spins redraw how many balloons a wave has.
 * Each balloon gets its gift at launch and flies on a task of its own, until it hides at the top
 * or a tap cancels the flight and grants the gift. Hidden balloons are used again.
 */
#include "game/slot/balloons/balloon_manager.h"

#include "game/slot/level/reward_factor.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/reward_report.h"
#include "game/slot/rewards.h"
#include "game/slot/wallet/wallets.h"

namespace game {
namespace {

using balloons::Type;

constexpr auto firstWaveAfter = 34s;
constexpr int mostCountedSpins = 8;

// The flight, in the units of the page.
constexpr float middle = 270;
// 540 / 4.5 = 120, so balloons start between 150 and 390 across.
constexpr float spread = 540 / 4.5F;
constexpr float startY = 1020;
constexpr float endY = -160;
constexpr float minSpeed = 140;
constexpr float maxSpeed = 220;

constexpr std::array bodySprites{"balloon/red", "balloon/blue", "balloon/green", "balloon/purple", "balloon/orange"};
// StartFestival casts a position in this list to Type and IconPicture casts it back, so the order
// here must match the enum.
constexpr std::array balloonSpriteList{"balloon/red", "balloon/gold", "balloon/orange", "balloon/green",
                                       "balloon/blue"};

}  // namespace

BalloonManager::BalloonManager(slotManager& hub) : Manager(hub, "BalloonManager") {
    Get<SpinTurn>().OnSpin([this] { BalloonSetter(); });
}

void BalloonManager::StartFestival(int type) {
    balloonStateEvent = true;
    balloonType = type >= 0 && type < std::ssize(balloonSpriteList) ? static_cast<Type>(type) : Type::Plain;
}

std::string BalloonManager::IconPicture() const {
    return balloonSpriteList.at(static_cast<size_t>(balloonType));
}

void BalloonManager::BalloonSetter() {
    if (!balloonStateEvent) return;
    // The task waits before its first wave, so the size drawn below is set by the time it is read.
    if (!waves.Running()) waves = Start(CreatBalloon());
    // More spins raise the upper bound of the draw, up to 8.
    spinCounter = std::min(spinCounter + 1, mostCountedSpins);
    maxBalloonCreat = Random().Range(1, spinCounter);
}

engine::Task<> BalloonManager::CreatBalloon() {
    co_await engine::RealTime(firstWaveAfter);
    // The flag is tested between waves, so a wave under way is finished. The size is read afresh
    // for each balloon, and a spin can lengthen or shorten the current wave.
    while (balloonStateEvent) {
        sky.Show();
        for (int made = 0; made < maxBalloonCreat; ++made) {
            Launch(FreeBalloon());
            co_await engine::RealTime(std::chrono::milliseconds(Random().Range(700, 1600)));
        }
        co_await engine::RealTime(std::chrono::seconds(Random().Range(120, 1200)));
    }
}

BalloonManager::BalloonItem& BalloonManager::FreeBalloon() {
    for (BalloonItem& balloon : balloonList) {
        if (!balloon.Shown()) return balloon;
    }
    BalloonItem& balloon = balloonList.Add();
    // Set once, when the balloon is added, and kept through every reuse. It holds a reference, so
    // the list must not move its items.
    balloon.body.onClick = [this, &balloon] { BalloonGift(balloon); };
    return balloon;
}

void BalloonManager::Launch(BalloonItem& balloon) {
    // The bet at launch sets the cap; changing the bet while the balloon flies does not alter its
    // gift.
    const int cap = balloons::DrawCap(Random().Range(0, 300), slManager.Bet());
    balloon.gift = GiftOf(balloonType, Random().Range(3, cap), Save().UserVipType,
                          StoredRewardFactor(Prefs(), reward_factors::Balloon));

    const bool plain = balloonType == Type::Plain;
    balloon.body.SetPicture(plain ? Random().Pick(bodySprites) : IconPicture());
    balloon.cargo.Set(PictureOf(balloon.gift));
    // A plain balloon hides what it carries, and its random colour gives no hint either.
    balloon.cargo.SetShown(!plain);
    balloon.place.SetPosition(middle + Random().Between(-spread, spread), startY);
    balloon.body.Show();
    balloon.Show();
    balloon.flight = Start(Fly(&balloon));
}

engine::Task<> BalloonManager::Fly(BalloonItem* balloon) {
    // The path is 1020 + 160 = 1180 long, which takes about 8.4 seconds at speed 140 and 5.4 at
    // 220.
    const std::chrono::duration<float> length((startY - endY) / Random().Between(minSpeed, maxSpeed));
    co_await balloon->place.MoveTo(balloon->place.X(), endY, length, engine::Ease::Linear);
    balloon->Hide();
}

void BalloonManager::BalloonGift(BalloonItem& balloon) {
    // A hidden button hears no second tap.
    balloon.body.Hide();
    // Left running, the flight would hide the balloon at the top in the middle of the pop, and a
    // new launch could take it.
    balloon.flight.Cancel();
    Start(GiftBalloonSet(&balloon));
}

engine::Task<> BalloonManager::GiftBalloonSet(BalloonItem* balloon) {
    constexpr auto popAfter = 0.1s;
    constexpr auto amountAfter = 0.25s;
    constexpr auto paidAfter = 0.5s;
    constexpr auto clearedAfter = 3s;
    const Reward gift = balloon->gift;
    {
        // Paid at the tap, so that quitting during the pop loses nothing; the balance shows the coins as they land.
        const auto unshown = Get<Wallets>().HideGain(gift.kind == RewardKind::Coin ? gift.amount : 0);
        // The gain is held back before the grant, and until this block ends 0.85 seconds later;
        // gifts other than coins hold back 0.
        Increase(Save().BalloonCount);
        Get<Rewards>().Grant(gift);
        if (gift.kind == RewardKind::Elixir) Increase(Save().ElixirAddBalloon, gift.amount);
        ReportGain(Analytics(), gift, "Action", "Balloon");

        co_await engine::RealTime(popAfter);
        balloon->balloonPop.Play();
        PlaySound("pop");
        co_await engine::RealTime(amountAfter);
        balloon->rewardObject.Play(AmountStr(gift.amount), PictureOf(gift));
        co_await engine::RealTime(paidAfter);
    }
    co_await engine::RealTime(clearedAfter);
    // Only now is the balloon free for FreeBalloon, after the reward has had its 3 seconds on
    // show.
    balloon->Hide();
}

}  // namespace game
