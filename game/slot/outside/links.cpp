/*
 * Builds links and hands them to the device: store addresses, web pages and a support mail. Free
 * text is percent-escaped before it goes into an address, while OpenUrls expects a finished link
 * and merely trims it.
 */
#include "game/slot/outside/links.h"

#include "engine/ports/device.h"
#include "game/core/config/social_config.h"
#include "game/core/device_info.h"
#include "game/core/texts.h"

namespace game {

std::string MyEscapeURL(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string escaped;
    for (const char byte : text) {
        if (unreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast matters where char is signed: a byte such as 0xC3 would otherwise format as
            // a negative number. "é" becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string CafeIntent::OpenAPP(std::string_view packageName) {
    return "bazaar://details?id=" + MyEscapeURL(packageName);
}

std::string CafeIntent::OpenDeveloperWeb(std::string_view developerName) {
    return "bazaar://collection?slug=by_author&aid=" + MyEscapeURL(developerName);
}

void Links::OpenUrls(std::string_view link) const {
    const std::string url = Trim(link);
    Log("Open Url : {}", url);
    // The check follows the trim, so a link of blanks opens nothing either.
    if (!url.empty()) runtime.ports.device->OpenLink(url);
}

void Links::OpenMail() const {
    constexpr int linesToWriteOn = 9;
    const MainSaveData& save = Save();
    std::string body = Text("mailSend2");
    // Leaves the player nine line breaks to write in, above the account details.
    for (int line = 0; line < linesToWriteOn; ++line) body += "\r\n";
    body += fmt::format("{}\r\n userId : {}  ,  {} , username : {}  , Ver: {} , Store : {}\r\n\r\n\r\n , DD : {}",
                        Text("mailSend3"), save.referralCode, save.uId, save.VillageName, save.Version, save.Store,
                        slManager.game.Device().GetDeviceData());
    // Subject and body are escaped once, when complete. Unescaped, an "&" in a village name would
    // end the body early, and escaping twice would turn "%20" into "%2520".
    runtime.ports.device->OpenLink(fmt::format("mailto:{}?subject={}&body={}", SocialConfig::Read(Prefs()).mail,
                                               MyEscapeURL(Text("mailSend1")), MyEscapeURL(body)));
}

void Links::ShareGame(std::string_view invitation) const {
    runtime.ports.device->Share(invitation);
    Analytics().DesignEvent("ShareGame");
    Analytics().Event("ShareGame");
}

}  // namespace game
