#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string type;
    std::string operatingSystem;
    std::string processorType;
    std::string graphicsDeviceName;
    int graphicsDeviceVendor = 0;
    int graphicsDeviceId = 0;
    /// The package of the store that installed the game; empty when that is not known.
    std::string installerName;
};

/// The machine that the game runs on, and what its system does for an app.
class Device {
public:
    virtual ~Device() = default;

    /// A long random secret that stays with this device. Never show, log or store it; use its digest.
    virtual std::string UniqueId() const = 0;
    virtual DeviceFacts Facts() const = 0;

    /// The device's own idea of the time, since 1970 in UTC. Players can set it, so rules go by the server's.
    virtual std::chrono::milliseconds UnixTime() const = 0;
    /// How far local time is ahead of UTC now, and how far without daylight saving.
    virtual std::chrono::minutes UtcOffset() const = 0;
    virtual std::chrono::minutes StandardUtcOffset() const = 0;

    virtual void KeepScreenAwake(bool awake) = 0;
    /// Hands a web, store or mail address to the app that handles it.
    virtual void OpenLink(std::string_view url) = 0;
    virtual void Share(std::string_view text) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
};

}  // namespace engine
