/*
 * Turns what the device port reports into the identity, the facts and the time-zone answer that
 * the game uses. Identity starts in Secret, which prefers a stored secret to the device's own id,
 * and DeviceDigest gives either its public form. Nothing is kept between calls: each one asks the
 * port, the identity file or the transport again.
 */
#include "game/core/device_info.h"

#include <fmt/format.h>
#include <sodium/crypto_hash_sha256.h>

#include "engine/ports/device.h"
#include "engine/ports/transport.h"
#include "engine/runtime.h"
#include "game/core/json.h"
#include "game/core/scrambled_files.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr auto IranOffset = 3h + 30min;
constexpr size_t DigestBytes = 16;

}  // namespace

DateTime UtcTime(const engine::Device& device) {
    return DateTime::FromUnix(device.UnixTime());
}

DateTime LocalTime(const engine::Device& device) {
    return UtcTime(device) + device.UtcOffset();
}

std::string DeviceDigest(std::string_view secret) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    // Two digits a byte make 32 from the 16 bytes, and the padding keeps that length fixed: a byte
    // of 7 becomes "07".
    return fmt::format("{:02x}", fmt::join(std::span(hash).first(DigestBytes), ""));
}

DeviceInfo::DeviceInfo(const engine::Runtime& runtime, const ScrambledFiles& files)
    : runtime(runtime), device(*runtime.ports.device), files(files), log(runtime) {}

std::string DeviceInfo::Secret() const {
    const std::string adopted = files.LoadEncryptedFromFile(IdentityFile).value_or("");
    // A missing or empty file, or one that holds the word "null" or "undefined", counts as no
    // take-over.
    return adopted.empty() || adopted == "null" || adopted == "undefined" ? device.UniqueId() : adopted;
}

std::string DeviceInfo::DeviceName() const {
    return device.Facts().name;
}

std::string DeviceInfo::GetDeviceData() const {
    const engine::DeviceFacts facts = device.Facts();
    // The digest is of the device's own id, not of Secret(), so after a take-over it differs from
    // GetDeviceId().
    const Json::Member members[] = {{"DeviceUniqueId", DeviceDigest(device.UniqueId())},
                                    {"DeviceModel", facts.model},
                                    {"DeviceName", facts.name},
                                    {"DeviceType", facts.type},
                                    {"OperatingSystem", facts.operatingSystem},
                                    {"NetworkType", IsOnline() ? "Online" : "Offline"},
                                    {"ProcessorType", facts.processorType},
                                    {"GraphicsDeviceName", facts.graphicsDeviceName},
                                    {"GraphicsDeviceVendor", facts.graphicsDeviceVendor},
                                    {"GraphicsDeviceID", facts.graphicsDeviceId}};
    std::vector<std::string> texts;
    // Dump() adds the quotes and escapes to each value, so a device name with a quote in it still
    // gives valid JSON.
    for (const auto& [key, value] : members) texts.push_back(fmt::format("\"{}\": {}", key, value.Dump()));
    return "{" + Join(texts, ",") + "}";
}

bool DeviceInfo::CheckTimeZone() const {
    try {
        const std::chrono::minutes offset = device.StandardUtcOffset();
        // The sign is written apart from the length: -210 minutes gives "-" and then the text for
        // 210 minutes.
        const std::string offsetText = (offset < 0min ? "-" : "+") + TimeSpan(abs(offset)).CountdownText();
        log("CheckTime Time Zone: UTC{}", offsetText);
        log("CheckTime Base UTC Offset: {}", offsetText);
        log("Is Iran Timezone: {}", offset == IranOffset ? "True" : "False");
        return offset == IranOffset;
    } catch (const std::exception& error) {
        log("CheckTimeZone Error: {}", error.what());
        return false;
    }
}

bool DeviceInfo::IsOnline() const {
    return runtime.ports.transport->Reachable();
}

}  // namespace game
