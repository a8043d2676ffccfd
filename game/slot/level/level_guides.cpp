/*
 * Fills two information panels from the present level data each time they open. The frame gallery
 * takes its pictures and the player's level from VipManager, while the factor panel reads the
 * stored growth of five reward kinds. Neither changes the save record.
 */
#include "game/slot/level/level_guides.h"

#include "game/slot/avatars.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/level/vip_manager.h"

namespace game {

void FrameViewrManager::OpenFrameViewPane() {
    const auto& levels = Get<VipManager>();
    // Level 0 gets no item, so the item of level 1 sits at index 0 and the count equals the top
    // level.
    frameItemList.Resize(levels.TopLevel());
    for (int level = 1; level <= levels.TopLevel(); ++level) {
        FrameViewItem& item = frameItemList[level - 1];
        item.frameIndexText.Set(std::to_string(level));
        item.frameImage.Set(levels.FrameOf(level));
        item.avatar.Set(AvatarListManager::Picture(Save().AvatarIndex));
        item.SetState(level == levels.Level() ? "own" : level > levels.Level() ? "locked" : "");
    }
    framePanel.Show();
}

void FactorManager::Open() {
    struct Kind {
        RewardFactorFields fields;
        const char* picture;
        std::string_view tag;
    };
    // The rows appear in this order.
    constexpr Kind kinds[] = {{reward_factors::Friend, "icon/heart", "vipFactorFriend"},
                              {reward_factors::Coupon, "icon/ticket", "vipFactorCoupon"},
                              {reward_factors::Video, "icon/video", "vipFactorVideo"},
                              {reward_factors::Optional, "icon/shop", "vipFactorOptional"},
                              {reward_factors::Balloon, "balloon/red", "vipFactorBalloon"}};
    factors.Clear();
    for (const Kind& kind : kinds) {
        // The explicit zeros replace the default fallback, so a kind without configured growth
        // shows a step of 0 and ×0.
        const VipRewardFactor growth = StoredRewardFactor(Prefs(), kind.fields, {0, 0});
        FactorRow& row = factors.Add();
        row.icon.Set(kind.picture);
        row.title.Set(Text(kind.tag));
        row.stepText.Set(Localize().Format("vipFactorStep", growth.step));
        row.factorText.Set(fmt::format("×{}", growth.factor));
    }
    factorPanel.Show();
}

}  // namespace game
