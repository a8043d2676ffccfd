#include "game/social/teams/chat/team_donations.h"

#include "game/slot/materials.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/rewards.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/gifts/team_gifts.h"
#include "game/social/teams/mine/team_upgrade_manager.h"
#include "game/store/cards/card_manager.h"

namespace game {
namespace {

struct Wording {
    std::string_view replyType;
    std::string_view lackingTag;
    std::string_view sentTag;
    std::string_view noticeTag;
};

constexpr Wording WordingOf(GiftType type) {
    return type == GiftType::Card ? Wording{"Card_send", "cardReqDes4", "cardReqDes2", "cardReqDes3"}
                                  : Wording{"Mine_item_send", "mineItemDes3", "mineItemDes1", "mineItemDes2"};
}

}  // namespace

void TeamDonations::Donate(PartyChatData request, GiftType type, int number) {
    const bool reserved = type == GiftType::Card ? Get<CardManager>().TakeSpare(number)
                                                 : Get<TeamUpgradeManager>().ReduceMineItem(number);
    if (!reserved) return MessageSet(Text(WordingOf(type).lackingTag));
    Start(Give(std::move(request), type, number));
}

engine::Task<> TeamDonations::Give(PartyChatData request, GiftType type, int number) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (co_await Deliver(request, type, number)) {
        PlaySound("reward");
        MessageSet(Text(WordingOf(type).sentTag));
        Get<TeamGifts>().NotifyReceiver(request.UserId, "1", WordingOf(type).noticeTag);
    } else {
        Get<Rewards>().Grant(type == GiftType::Card ? Reward{RewardKind::Card, 1, number}
                                                    : Reward{MaterialKind(number), 1});
        MessageSet(Text("accountPanel3"));
    }
    co_await Get<TeamChat>().GetPartyChatMessages();
}

engine::Task<bool> TeamDonations::Deliver(PartyChatData request, GiftType type, int number) {
    auto& server = Get<PartyServer>();
    const ReplayData reply{Save().uId, Save().VillageName, std::string(WordingOf(type).replyType), 1, number};
    try {
        const RpcResponse response = co_await server.Reply(request.Id, reply);
        if (!response.Succeeded()) {
            Log("❌ RPC Error {}: {}", response.error_code, response.message);
            co_return false;
        }
        co_await server.SendGift({request.UserId, request.Username, type, 1, std::to_string(number)});
        co_return true;
    } catch (const std::runtime_error& error) {
        Log("❌ Error sending gift: {}", error.what());
        co_return false;
    }
}

}  // namespace game
