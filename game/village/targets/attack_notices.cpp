#include "game/village/targets/attack_notices.h"

#include "game/core/backend/backend_client.h"
#include "game/core/rows/feature_rows.h"
#include "game/slot/outside/push_messenger.h"

namespace game {

void AttackNotices::AttackLogRealBuild(const Target& target, int buildIndex) {
    Start(Send(target,
               {"attack", fmt::format("build-{}", buildIndex), Text("attackDes6"), "Attack Log  Build Destruction"}));
}

void AttackNotices::AttackLogRealShield(const Target& target) {
    Start(Send(target, {"attack", "shield-1", Text("attackDes8"), "Attack Log  Shield Destruction"}));
}

void AttackNotices::AttackLogRealCow(const Target& target) {
    Start(Send(target, {"attack", "cow-1", Text("attackDes8"), "Attack Log  Cow Def"}));
}

void AttackNotices::AttackLogRealRaid(const Target& target, int64_t coin) {
    Start(Send(target, {"raid", fmt::format("raid-{}", coin), fmt::format("{} {}", coin, Text("attackDes10")),
                        "Raid Log Coin"}));
}

engine::Task<> AttackNotices::Send(Target target, Notice notice) {
    if (target.userType == UserType::Generated) co_return;
    const TargetVillage& victim = target.village;
    const UserMessageClass row{.SenderId = Client().UserId(),
                               .SenderUsername = Save().VillageName,
                               .SenderUserData = fmt::format("{}-{}", Save().AvatarIndex, Save().UserVipType),
                               .ReceiverId = victim.userId,
                               .ReceiverUsername = victim.userName,
                               .ReceiverUserData = fmt::format("{}-{}", victim.avatarIndex, victim.vipLevel),
                               .Message = notice.message,
                               .MessageType = notice.type,
                               .CreatedAt = Now()};
    try {
        co_await Client().From<UserMessageClass>().Insert(row);
    } catch (const std::exception& error) {
        Log("{} Error : {}", notice.logName, error.what());
        co_return;
    }
    Log("{} Add Row To Table ", notice.logName);
    Get<PushMessenger>().SendPushNotificationToTargetUser(victim.pushId, row.SenderUsername + " " + notice.pushText);
}

}  // namespace game
