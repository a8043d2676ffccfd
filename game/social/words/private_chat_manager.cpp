/*
 * Fills the inbox dialog with the requirements found in one dash-separated config text, then shows
 * it.
 */
#include "game/social/words/private_chat_manager.h"

#include "game/core/config/social_config.h"
#include "game/core/texts.h"

namespace game {

void PrivateChatManager::GetMessages() {
    enum Field { DayNeed, VipNeed, MaxGetCount, TokenNeedCount, ChatState, FieldCount };
    std::vector<std::string> needs = Split(TrimEnd(SocialConfig::Read(Prefs()).privateChatNeed), "-");
    // A text with fewer than five pieces gets empty ones, so number() stays within the list.
    needs.resize(FieldCount);
    const auto number = [&](Field field) { return MireUtility::DigitNumber(MireUtility::StrToInt(needs[field])); };

    dayNeedText.Set(number(DayNeed));
    vipNeedText.Set(number(VipNeed));
    tokenNeedText.Set(number(TokenNeedCount));
    panel.Show();
}

}  // namespace game
