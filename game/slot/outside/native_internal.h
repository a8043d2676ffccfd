#pragma once

#include "game/slot/manager.h"
#include "game/startup/downloadable_image.h"

namespace game {

/// The banner for another of the makers' games. It shows only where the "pNative…" settings describe one.
class NativeInternal : public Manager {
public:
    explicit NativeInternal(slotManager& hub);

    void OnStart() override { RequestnNative(); }
    void OnBack() override { RequestnNative(); }

private:
    void RequestnNative();
    void InternalNativeCheck();
    void NativeClick();

    int touchCount = 0;

    ui::Screen nativePanel{*this, "nativePanel", "slot/menu/Promotion", ui::Layer::Hint};
    DownloadableImage downloadableImage{nativePanel, "downloadableImage", slManager.game};
    ui::Label nativeText{nativePanel, "nativeText"};
    ui::Panel persianFooter{nativePanel, "persianFooter"};
    ui::Panel englishFooter{nativePanel, "englishFooter"};
    ui::Button nativeButton{nativePanel, "nativeButton", [this] { NativeClick(); }};
    ui::Button hideButton{nativePanel, "hideButton", [this] { nativePanel.Hide(); }};
};

}  // namespace game
