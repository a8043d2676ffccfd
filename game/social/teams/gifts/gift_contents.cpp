#include "game/social/teams/gifts/gift_contents.h"

#include "game/slot/materials.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/album.h"

namespace game {

std::optional<Reward> ContentsOf(const DonateGiftData& gift) {
    const std::optional<GiftType> type = GiftTypeNames.Find(gift.DonateType, LetterCase::Ignore);
    const int64_t amount = MireUtility::StrToLong(gift.MainData);
    const int number = TryParse<int>(gift.OtherData).value_or(-1);
    if (type == GiftType::Item && IsMaterial(number)) return Reward{MaterialKind(number), 1};
    if (type == GiftType::Card && number >= 0 && number < AlbumSize) return Reward{RewardKind::Card, 1, number};
    if (amount <= 0) return std::nullopt;
    if (type == GiftType::Elixir) return Reward{RewardKind::Elixir, amount};
    if (type == GiftType::Coin) return Reward{RewardKind::Coin, amount};
    if (type == GiftType::Xp) return Reward{RewardKind::Xp, amount};
    if (type == GiftType::Charge) return Reward{RewardKind::Charge, amount};
    return std::nullopt;
}

}  // namespace game
