#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports/device.h"

namespace app {

class Toasts;

/// What the desktop's stand-ins need of the real system. Tests put their own in its place.
class System {
public:
    virtual ~System() = default;
    virtual std::chrono::milliseconds UnixTime() const = 0;
    virtual std::chrono::minutes UtcOffset() const = 0;
    virtual std::chrono::minutes StandardUtcOffset() const = 0;
    /// False when nothing on this machine handles such an address.
    virtual bool OpenLink(std::string_view url) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
};

/// A data folder posing as a phone: each folder is a device of its own.
class DesktopDevice : public engine::Device {
public:
    DesktopDevice(const std::filesystem::path& data, System& system, Toasts& toasts);

    std::string UniqueId() const override { return secret; }
    engine::DeviceFacts Facts() const override;
    std::chrono::milliseconds UnixTime() const override { return system.UnixTime(); }
    std::chrono::minutes UtcOffset() const override { return system.UtcOffset(); }
    std::chrono::minutes StandardUtcOffset() const override { return system.StandardUtcOffset(); }
    /// A desktop's screen saver is its owner's business.
    void KeepScreenAwake(bool) override {}
    void OpenLink(std::string_view url) override;
    void Share(std::string_view text) override;
    void CopyToClipboard(std::string_view text) override { system.CopyToClipboard(text); }

private:
    System& system;
    Toasts& toasts;
    std::string name;
    std::string secret;
};

}  // namespace app
