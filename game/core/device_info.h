#pragma once

#include <string>
#include <string_view>

#include "game/core/dates.h"
#include "game/core/logger.h"

namespace engine {
class Device;
}

namespace game {

class ScrambledFiles;

/// The device's own clock. Players can set it, so rules go by the server's.
DateTime UtcTime(const engine::Device& device);
DateTime LocalTime(const engine::Device& device);

/// The public name of a device secret: the first 32 hexadecimal digits of its SHA-256.
std::string DeviceDigest(std::string_view secret);

/// Who and where this device is.
class DeviceInfo {
public:
    /// Holds the secret of an account that this device has taken over, in place of the device's own.
    static constexpr std::string_view IdentityFile = "deviceid.dat";

    DeviceInfo(const engine::Runtime& runtime, const ScrambledFiles& files);

    /// The password of the device account. It goes to the sign-in and nowhere else.
    std::string Secret() const;
    /// The digest of the secret, which may be shown, logged and stored.
    std::string GetDeviceId() const { return DeviceDigest(Secret()); }

    std::string DeviceName() const;
    /// Ten facts about the device as a JSON object. It holds no secret.
    std::string GetDeviceData() const;

    /// Whether the device keeps Iran's time, whatever daylight saving does.
    bool CheckTimeZone() const;
    DateTime LocalTime() const { return game::LocalTime(device); }
    DateTime UtcTime() const { return game::UtcTime(device); }
    /// Whether the device has a network at all.
    bool IsOnline() const;

private:
    const engine::Runtime& runtime;
    const engine::Device& device;
    const ScrambledFiles& files;
    Logger log;
};

}  // namespace game
