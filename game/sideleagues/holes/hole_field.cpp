#include "game/sideleagues/holes/hole_field.h"

namespace game {

HoleField::HoleField(SideLeagueFrame& frame, HoleFieldProfile field, Move move)
    : FramePart(frame), field(field), move(std::move(move)) {}

void HoleField::Reset(int count) {
    itemList.Resize(count);
    for (Hole& hole : itemList) {
        hole.itemType = SlotPrize::Empty;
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
    owner.PlaySound(hole.itemType == SlotPrize::Empty ? "blocked" : "pop");
}

engine::Task<> HoleField::PayFind(const Hole& hole, int factorValue) {
    // Play currency counts when its banner has shown.
    const bool currency = hole.itemType == SlotPrize::Currency;
    return currency ? prizes.PayPrize(hole.itemType, factorValue, field.currencyTime, field.currencyTime)
                    : prizes.PayPrize(hole.itemType, factorValue, field.rewardTime);
}

std::string HoleField::FindPicture(const Hole& hole) const {
    switch (hole.itemType) {
        case SlotPrize::Empty: return std::string(field.emptyPicture);
        case SlotPrize::Score: return std::string(field.keyPicture);
        case SlotPrize::Currency: return prizes.Picture(hole.itemType);
        default: break;
    }
    // A prize that the configuration has set to nothing still scores.
    return prizes.Picture(prizes.WalletPrize(hole.itemType, 1).amount > 0 ? hole.itemType : SlotPrize::Score);
}

}  // namespace game
