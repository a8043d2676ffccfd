#include "game/social/outreach/invitations.h"

#include <fmt/core.h>

#include "game/core/settings.h"
#include "game/slot/outside/links.h"
#include "game/startup/store_channel.h"

namespace game {

std::string StoreWebPage(const Settings& settings, int storeNumber) {
    if (storeNumber == StoreNumber(MarketType::ZarinPal)) storeNumber = StoreNumber(MarketType::GooglePlay);
    const std::string page = UpdatePage(settings, storeNumber);
    return page == settings.pages.links ? "" : page;
}

std::string RatingPage(const Settings& settings, int storeNumber, bool android) {
    const std::string webPage = StoreWebPage(settings, storeNumber);
    if (!android || webPage.empty()) return webPage;
    if (storeNumber == StoreNumber(MarketType::CafeBazaar)) return CafeIntent::OpenAPP(settings.packageId);
    if (storeNumber == StoreNumber(MarketType::Myket)) return "myket://comment?id=" + settings.packageId;
    return "market://details?id=" + settings.packageId;
}

// The invitations run over several lines, which the tables of texts cannot hold.
// clang-format off
std::string GeneralInvitation(Language language, int64_t code, std::string_view link) {
    switch (language) {
        case Language::English: return fmt::format(
            "Install Tollbrisk game \n Enter this code\n {}\n as a referral code, and get 100 thousand Tomans of shopping credit.\n"
            " If you don't have the game, download it from here because they give cash prizes in the game leagues!\n {}", code, link);
        case Language::Arabic: return fmt::format(
            "قم بتثبيت لعبة Tollbrisk \n أدخل هذا الكود\n {}\n ككود دعوة، واحصل على 100 ألف تومان رصيد شراء.\n"
            " إذا لم تكن لديك اللعبة، قم بتنزيلها من هنا لأنها تقدم جوائز نقدية في دوريات اللعبة!\n {}", code, link);
        default: return fmt::format(
            "بازی Tollbrisk رو نصب کن \n این کد رو\n {}\n به عنوان کد معرفت وارد کن، و 100 هزار تومن اعتبار خرید بدست بیار.\n"
            " اگه بازی رو نداری از اینجا دانلودش کن چون جایزه نقدی میدن تو لیگ های این بازی!\n {}", code, link);
    }
}

std::string ReferralInvitation(Language language, int64_t code, int64_t reward, std::string_view link) {
    switch (language) {
        case Language::English: return fmt::format(
            "Tollbrisk is an exciting game with thrilling competitions! Install it. \n Use my code\n {}\n"
            " as your referral code and get {} $ of shopping credit.\n"
            " If you don't have the game, download it from here for intense league battles!\n {}", code, reward, link);
        case Language::Arabic: return fmt::format(
            "لعبة Tollbrisk لعبة ممتعة ومليئة بcompetitions مثيرة! قم بتثبيتها. \n استخدم رمزى\n {}\n"
            " كرمز الإحالة للحصول على {} دولار من رصيد التسوق.\n"
            " إذا لم تكن تمتلك اللعبة، قم بتنزيلها من هنا للمشاركة في معارك الدورى الممتعة!\n {}", code, reward, link);
        default: return fmt::format(
            "بازی Tollbrisk جایزه نقدی داره، نصبش کن \n این کُدِ من رو\n {}\n"
            " به عنوان کد معرفت وارد کن، و {} تومن اعتبار خرید بدست بیار.\n"
            " اگه بازی رو نداری از اینجا دانلودش کن چون جایزه نقدی میدن تو لیگ های این بازی!\n {}", code, reward, link);
    }
}
// clang-format on

ReferralStanding StandingOn(std::span<const ReferralStep> ladder, int uses) {
    std::optional<ReferralStep> reached;
    for (const ReferralStep& step : ladder) {
        if (step.count > uses) return {reached, step};
        reached = step;
    }
    return {reached, std::nullopt};
}

}  // namespace game
