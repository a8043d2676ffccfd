/*
 * Shows a promotion banner on start, on back and on every other arrival at a page, provided that
 * the save and the stored settings allow it. The text, image, footer and link are read from the
 * preferences.
 */
#include "game/slot/outside/native_internal.h"

#include "game/core/texts.h"
#include "game/slot/outside/links.h"
#include "game/slot/panels/main_pages.h"
#include "game/startup/store_channel.h"

namespace game {

NativeInternal::NativeInternal(slotManager& hub) : Manager(hub, "NativeInternal") {
    Get<MainPages>().OnArrival([this](Page page) {
        if (page == Page::OtherVillage) return nativePanel.Hide();
        // Arrivals 1, 3, 5 ask for the banner, and 2 and 4 leave it as it is. Visits to another
        // village hide it and are not counted.
        if (++touchCount % 2 == 1) RequestnNative();
    });
}

void NativeInternal::RequestnNative() {
    if (Save().CurrentSpineCount > 0) InternalNativeCheck();
}

void NativeInternal::InternalNativeCheck() {
    if (Prefs().GetInt("pNativeState") != 1) return;
    const int store = Prefs().GetInt("pStore");
    persianFooter.SetShown(store == StoreNumber(MarketType::CafeBazaar) || store == StoreNumber(MarketType::Myket));
    englishFooter.SetShown(!persianFooter.Shown());
    nativeText.Set(Prefs().GetString("pNativeCallToActionText"));
    downloadableImage.Load(TrimEnd(Prefs().GetString("pNativeIconTag")));
    // Shown last, when the footer and text are already in place.
    nativePanel.Show();
}

void NativeInternal::NativeClick() {
    Get<Links>().OpenUrls(Prefs().GetString("pNativeLink"));
}

}  // namespace game
