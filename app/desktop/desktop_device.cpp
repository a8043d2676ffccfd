/*
 * Answers for the device out of a data folder, uname and the System it is given. The constructor
 * settles the name and the secret once, so UniqueId stays the same for as long as the secret's
 * file does. Share goes through CopyToClipboard and then tells the player with a toast.
 */
#include "app/desktop/desktop_device.h"

#include <sodium.h>
#include <sys/utsname.h>

#include <array>

#include "app/desktop/toasts.h"
#include "engine/files.h"

namespace app {
namespace {

std::string SecretOf(const std::filesystem::path& data) {
    const auto file = data / "device.secret";
    // An empty file counts as missing: a new secret is drawn and written over it.
    if (auto known = engine::ReadFile(file); known && !known->empty()) return *known;

    if (sodium_init() < 0) throw std::runtime_error("there is no source of randomness");
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // Two hex digits for each byte and a closing zero, so 32 bytes need 65 characters.
    std::array<char, bytes.size() * 2 + 1> hex;
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());

    // The folder is closed to other users before the secret is written into it.
    create_directories(data);
    permissions(data, std::filesystem::perms::owner_all);
    engine::WriteFile(file, hex.data());
    return hex.data();
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& data, System& system, Toasts& toasts)
    : system(system), toasts(toasts), name(data.filename()), secret(SecretOf(data)) {}

engine::DeviceFacts DesktopDevice::Facts() const {
    utsname machine{};
    ::uname(&machine);
    return {.model = "Desktop",
            .name = name,
            .type = "Desktop",
            .operatingSystem = std::string(machine.sysname) + ' ' + machine.release,
            .processorType = machine.machine};
}

void DesktopDevice::OpenLink(std::string_view url) {
    // The toast shows the address up to the first '?'. Without one, find gives npos and substr
    // keeps it whole.
    if (!system.OpenLink(url)) toasts.PostTagged("desktopNoHandler", std::string(url.substr(0, url.find('?'))));
}

void DesktopDevice::Share(std::string_view text) {
    CopyToClipboard(text);
    toasts.PostTagged("desktopShared", std::string(text));
}

}  // namespace app
