#pragma once

namespace engine {

class Adverts;
class Analytics;
class Audio;
class Billing;
class Device;
class Notifications;
class Push;
class SignIn;
class Transport;

/// The device and the outside services, as the host provides them. All are set before the first scene loads.
struct Ports {
    Transport* transport = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
    Analytics* analytics = nullptr;
    Notifications* notifications = nullptr;
    Push* push = nullptr;
    Adverts* adverts = nullptr;
    Billing* billing = nullptr;
    SignIn* signIn = nullptr;
};

}  // namespace engine
