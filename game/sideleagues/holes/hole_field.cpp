#include "game/sideleagues/holes/hole_field.h"

namespace game {

HoleField::HoleField(SideLeagueFrame& frame, HoleFieldProfile field, Move move)
    : FramePart(frame), field(field), move(std::move(move)) {}

void HoleField::Configure(RewardBases rewardBases, int currencyPrize) {
    bases = rewardBases;
    currencyInHole = currencyPrize;
}

void HoleField::Reset(int count) {
    itemList.Resize(count);
    for (Hole& hole : itemList) {
        hole.itemType = HoleItemType::Empty;
        hole.scoreValue = 0;
        hole.raidState = false;
        hole.SetState("covered");
        hole.findImage.Hide();
        hole.digButton.onClick = [this, &hole] { HoleRaid(hole); };
    }
}

void HoleField::HoleRaid(Hole& hole) {
    if (!frame.RefusedWhileBusy() && !hole.raidState) frame.Play(MoveIfAffordable(hole));
}

engine::Task<> HoleField::MoveIfAffordable(Hole& hole) {
    const int factorValue = frame.stake.Value();
    if (frame.Currency() < factorValue) co_return co_await frame.CheckEnd();
    co_await move(hole, factorValue);
}

engine::Task<> HoleField::Dig(Hole& hole) {
    hole.raidState = true;
    hole.SetState("digging");
    owner.PlaySound("dig");
    co_await engine::RealTime(field.digTime);
    hole.SetState("dug");
    hole.findImage.Set(FindPicture(hole));
    hole.findImage.Show();
    owner.PlaySound(hole.itemType == HoleItemType::Empty ? "blocked" : "pop");
}

engine::Task<> HoleField::PayFind(const Hole& hole, int factorValue) {
    if (hole.itemType == HoleItemType::Currency) {
        co_await frame.WinCurrency(int64_t{currencyInHole} * factorValue, field.currencyTime);
    } else if (const Reward reward = RewardIn(hole, factorValue); reward.amount > 0) {
        co_await frame.WinReward(reward, field.rewardTime);
    }
}

Reward HoleField::RewardIn(const Hole& hole, int factorValue) const {
    switch (hole.itemType) {
        case HoleItemType::Coin: return {RewardKind::Coin, SaturatingMultiply(bases.coinBase1, factorValue)};
        case HoleItemType::Elixir: return {RewardKind::Elixir, SaturatingMultiply(bases.elixirBase1, factorValue)};
        case HoleItemType::Xp: return {RewardKind::Xp, SaturatingMultiply(bases.xpBase1, factorValue)};
        default: return {};
    }
}

std::string HoleField::FindPicture(const Hole& hole) const {
    switch (hole.itemType) {
        case HoleItemType::Empty: return std::string(field.emptyPicture);
        case HoleItemType::Key: return std::string(field.keyPicture);
        case HoleItemType::Currency: return profile.look.currencyIcon;
        default: break;
    }
    // A prize that the configuration has set to nothing still scores.
    const Reward reward = RewardIn(hole, 1);
    return reward.amount > 0 ? PictureOf(reward) : profile.look.scoreIcon;
}

}  // namespace game
