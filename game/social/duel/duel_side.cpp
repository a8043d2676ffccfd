/*
 * Fills one side of a duel with a player's name, pictures and tally, and opens that player's
 * profile card on a tap.
 */
#include "game/social/duel/duel_side.h"

#include "game/hooks/profile_cards.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"

namespace game {

void DuelSide::SetPlayerInfo(std::string id, std::string_view info) {
    userId = std::move(id);
    SetState(userId == owner.Save().uId ? "own" : "");

    const std::optional<Duelist> parsed = ParseDuelist(info);
    if (!parsed) Logger{owner.runtime}("Duel player info is unreadable");
    // An unreadable text still fills the side, with avatar 0, level 0 and "Unknown"; a readable
    // one with an empty name gets the nameless text instead.
    const Duelist duelist = parsed.value_or(Duelist{.name = "Unknown"});
    nameText.Set(duelist.name.empty() ? owner.Text("boardNameless") : duelist.name);
    avatar.Set(AvatarListManager::Picture(duelist.avatarIndex));
    frame.Set(owner.Get<VipManager>().FrameOf(duelist.vipLevel));
}

void DuelSide::SetTally(DuelTally next) {
    tally = next;
    scoreText.Set(MireUtility::DigitNumber(tally.score), tally.score);
    tryText.Set(fmt::format("{} {}", tally.tries, owner.Text("duelHistoryDes2")));
}

void DuelSide::ProfileLoader() const {
    owner.Get<hooks::ProfileCards>().LoadUserData(userId);
}

}  // namespace game
