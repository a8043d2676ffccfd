/*
 * Turns a strike on a real player's village into a stored message and a push. The four log calls
 * differ in the Notice they build; Send makes the row from it and hands it to the outbox, and
 * Delivered pushes once the answer is there. Between those two steps nothing is kept in this
 * object: what the push needs travels in the letter's note.
 */
#include "game/village/targets/attack_notices.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/row_letters.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"
#include "game/slot/outside/push_messenger.h"

namespace game {
namespace {

// The constructor subscribes under this name and Send posts under it. They have to agree, or the
// answers do not reach Delivered.
constexpr const char* NoticeLetter = "attackNotice";

}  // namespace

AttackNotices::AttackNotices(slotManager& hub)
    : Manager(hub, "AttackNotices"),
      answers(hub.game.Outbox().Read(NoticeLetter, std::bind_front(&AttackNotices::Delivered, this))) {}

void AttackNotices::AttackLogRealBuild(const Target& target, int buildIndex) {
    Send(target, {"attack", fmt::format("build-{}", buildIndex), Text("attackDes6"), "Attack Log  Build Destruction"});
}

void AttackNotices::AttackLogRealShield(const Target& target) {
    Send(target, {"attack", "shield-1", Text("attackDes8"), "Attack Log  Shield Destruction"});
}

void AttackNotices::AttackLogRealCow(const Target& target) {
    Send(target, {"attack", "cow-1", Text("attackDes8"), "Attack Log  Cow Def"});
}

// The amount goes out twice, as "raid-347000" in the row and in front of the text of the push.
void AttackNotices::AttackLogRealRaid(const Target& target, int64_t coin) {
    Send(target,
         {"raid", fmt::format("raid-{}", coin), fmt::format("{} {}", coin, Text("attackDes10")), "Raid Log Coin"});
}

void AttackNotices::Send(const Target& target, const Notice& notice) {
    if (target.userType == UserType::Generated) return;
    const TargetVillage& victim = target.village;
    // Both user data texts are "avatar-vip", so avatar 7 with VIP level 2 becomes "7-2". The time
    // is taken here, so a row that is sent late still carries the moment of the strike.
    const UserMessageClass row{.SenderId = Client().UserId(),
                               .SenderUsername = Save().VillageName,
                               .SenderUserData = fmt::format("{}-{}", Save().AvatarIndex, Save().UserVipType),
                               .ReceiverId = victim.userId,
                               .ReceiverUsername = victim.userName,
                               .ReceiverUserData = fmt::format("{}-{}", victim.avatarIndex, victim.vipLevel),
                               .Message = notice.message,
                               .MessageType = notice.type,
                               .CreatedAt = Now()};
    // The push follows the stored row, also in a later run: the letter carries it.
    PostInsert(
        slManager.game.Outbox(), NoticeLetter, NoticeLetter, row,
        {{"log", notice.logName}, {"pushId", victim.pushId}, {"push", row.SenderUsername + " " + notice.pushText}});
}

void AttackNotices::Delivered(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    const auto logName = letter.Note["log"].As<std::string>();
    // A refused row ends here, so that no push announces a message that was not stored.
    if (!answer.Ok()) return Log("{} Error : {}", logName, answer.refusal->what());
    Log("{} Add Row To Table ", logName);
    Get<PushMessenger>().SendPushNotificationToTargetUser(letter.Note["pushId"].As<std::string>(),
                                                          letter.Note["push"].As<std::string>());
}

}  // namespace game
