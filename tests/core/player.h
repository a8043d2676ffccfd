#pragma once

#include <gmock/gmock.h>

#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "engine/runtime.h"
#include "game/core/backend/outbox.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/game.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "game/core/settings.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/local_backend.h"
#include "tools/driver/local_transport.h"

namespace game {

/// A device whose outside services only note what they are told.
struct Phone : engine::Device, engine::Analytics, engine::Push {
    std::string UniqueId() const override { return secret; }
    engine::DeviceFacts Facts() const override { return {.name = "Sam's \"phone\""}; }
    std::chrono::milliseconds UnixTime() const override { return 4 * 24h; }
    std::chrono::minutes UtcOffset() const override { return standardOffset + 1h; }
    std::chrono::minutes StandardUtcOffset() const override { return standardOffset; }
    void KeepScreenAwake(bool) override {}
    void OpenLink(std::string_view) override {}
    void Share(std::string_view) override {}
    void CopyToClipboard(std::string_view) override {}

    void Start(Service, std::string_view, std::string_view) override {}
    void Report(Service, std::string_view event, const Details&) override { events.emplace_back(event); }
    void SetProperty(Service, std::string_view, std::string_view) override {}

    void Start(std::string_view) override {}
    std::string PlayerId() const override { return {}; }
    void SetExternalId(std::string_view) override {}
    void SetTag(std::string_view, std::string_view) override {}
    void Deliver(const Message&) override {}

    std::string secret;
    std::chrono::minutes standardOffset{};
    std::vector<std::string> events;
};

/// The core services on one device, against the real backend and without any scene.
struct Player {
    Player(driver::LocalBackend& backend, std::string secret) : network(backend) {
        phone.secret = std::move(secret);
        network.clock = &runtime.clock;
        runtime.ports = {.transport = &network, .device = &phone, .analytics = &phone, .push = &phone};
        runtime.onFailure = [](std::string_view message) { ADD_FAILURE() << message; };
        runtime.prefs.SetInt("pDebugger", 1);
        Restart();
    }

    void Restart() {
        game.reset();
        game.emplace(runtime, settings, [this](std::string_view line) { (log += line) += '\n'; });
    }
    bool SignIn() { return Await(game->Supabase().SignedIn()); }
    BackendClient& Client() const { return game->Client(); }

    void Wait(engine::Duration length) {
        for (const auto end = runtime.clock.Now() + length; runtime.clock.Now() < end;) runtime.Advance(50ms);
    }

    /// Lets time pass until the task has ended, and gives its result or its exception.
    template <class T>
    T Await(engine::Task<T> task) {
        const engine::Completion<T> result;
        engine::TaskGroup tasks(runtime.clock);
        tasks.Start(Forward(std::move(task), result));
        for (int frames = 0; !result.Done(); ++frames) {
            if (frames == 10'000) throw std::logic_error("the task never ends");
            runtime.Advance(50ms);
        }
        return result.await_resume();
    }

    /// Lets time pass until the outbox has no letter left.
    void Settle() {
        for (int frames = 0; !game->Outbox().Waiting().empty(); ++frames) {
            if (frames == 10'000) throw std::logic_error("a letter is never settled");
            runtime.Advance(50ms);
        }
    }

    template <class T>
    static engine::Task<> Forward(engine::Task<T> task, engine::Completion<T> result) {
        try {
            result.Set(co_await task);
        } catch (...) {
            result.Fail(std::current_exception());
        }
    }

    tests::TemporaryFolder folder;
    Phone phone;
    driver::LocalTransport network;
    Settings settings{
        .firstLanguage = Language::English, .supabaseUrl = driver::LocalTransport::url, .encryptionKey = "a key"};
    std::string log;
    engine::Runtime runtime{{folder.Path() / "data", folder.Path() / "package"}, 1};
    std::optional<Game> game;
};

/// An empty backend, and a player who has not signed in yet.
struct CoreTest : testing::Test {
    using Fault = driver::LocalTransport::Fault;

    /// Puts a file into the server's store.
    void Publish(std::string_view path, std::string_view bytes) {
        std::string hex;
        for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
        backend.Sql(fmt::format("insert into private.files (bucket, path, bytes) values ('tollbrisk', '{}', '\\x{}')",
                                path, hex));
    }

    driver::LocalBackend backend{harness::Template::Bare};
    Player sam{backend, "the-long-random-secret-of-sam-s-device"};
};

/// A player whose game starts as it does on the device: signed in, the account's save read from its file, and the
/// outbox opened. A kill ends the game at once and starts it again from what is in the files.
struct StartedTest : CoreTest {
    void SetUp() override { Boot(); }

    void Boot() {
        ASSERT_TRUE(sam.SignIn());
        if (auto kept = sam.game->SaveFile().LoadData()) sam.game->Save() = *kept;
        sam.game->Save().uId = sam.Client().UserId();
        Opening();
        sam.game->Outbox().Open();
    }
    void Kill() {
        Dying();
        sam.Restart();
        Boot();
    }

    /// Readers of letters subscribe here, before the outbox sends what the file holds.
    virtual void Opening() {}
    /// What holds on to the game lets go of it here.
    virtual void Dying() {}
};

/// Matches a callable that throws a BackendError of the given kind.
inline auto FailsWith(BackendError::Kind kind) {
    return testing::Throws<BackendError>(testing::Field(&BackendError::kind, kind));
}

}  // namespace game
