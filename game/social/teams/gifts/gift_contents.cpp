/*
 * Turns a gift's kind and amount into the Reward it pays, or into none when they do not fit.
 */
#include "game/social/teams/gifts/gift_contents.h"

#include "game/slot/materials.h"
#include "game/social/teams/party_server.h"
#include "game/store/cards/album.h"

namespace game {

std::optional<Reward> PackOf(GiftType type, int64_t amount) {
    if (amount <= 0) return std::nullopt;
    switch (type) {
        case GiftType::Elixir: return Reward{RewardKind::Elixir, amount};
        case GiftType::Coin: return Reward{RewardKind::Coin, amount};
        case GiftType::Xp: return Reward{RewardKind::Xp, amount};
        case GiftType::Charge: return Reward{RewardKind::Charge, amount};
        default: return std::nullopt;
    }
}

std::optional<Reward> ContentsOf(const DonateGiftData& gift) {
    const std::optional<GiftType> type = GiftTypeNames.Find(gift.DonateType, LetterCase::Ignore);
    // Text that is no number becomes -1, which the card range below turns down.
    const int number = TryParse<int>(gift.OtherData).value_or(-1);
    if (type == GiftType::Item && IsMaterial(number)) return Reward{MaterialKind(number), 1};
    if (type == GiftType::Card && number >= 0 && number < AlbumSize) return Reward{RewardKind::Card, 1, number};
    // An Item or Card with an unfit number also gets here, and PackOf's default case gives none
    // for it, whatever MainData says.
    return type ? PackOf(*type, MireUtility::StrToLong(gift.MainData)) : std::nullopt;
}

}  // namespace game
