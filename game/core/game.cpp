/*
 * Builds, hands out and replaces the objects behind a running game. The constructor makes Fixed
 * once and then calls Renew, which makes Kept and starts the services, so a restart takes the same
 * path as the first start. Kept draws its files and its display language from Fixed, and the
 * accessors return references into one of the two. A Renew ends the references into Kept, while
 * those into Fixed stay good.
 */
#include "game/core/game.h"

#include "engine/ports/notifications.h"
#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/outbox.h"
#include "game/core/backend/storage_downloader.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/debug_log.h"
#include "game/core/device_info.h"
#include "game/core/localize_manager.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "game/core/scrambled_files.h"
#include "game/core/settings.h"

namespace game {

/// What belongs to the device, and so stays through a take-over.
struct Game::Fixed {
    // The members are built in the order of their declaration: the log first, so that it can take
    // the lines of what follows, and the files before the device, which keeps a reference to them.
    Fixed(engine::Runtime& runtime, const game::Settings& settings, DebugLog::Console console)
        : settings(settings),
          debugLog(runtime, std::move(console)),
          files(runtime, settings.encryptionKey),
          device(runtime, files) {}

    // The time zone outranks the settings: a device on Iran's time starts in Persian even when
    // firstLanguage is English. The stored "pLanguage" is not consulted.
    Language DisplayLanguage() const {
        return device.CheckTimeZone() ? Language::Persian : LanguageOf(static_cast<int>(settings.firstLanguage));
    }

    const game::Settings settings;
    DebugLog debugLog;
    ScrambledFiles files;
    DeviceInfo device;
};

/// What belongs to the account that is playing.
struct Game::Kept {
    // The declaration order matters here too: the storage needs supabase's client, and the
    // subscription needs both the outbox and supabase.
    Kept(Game& game, const Fixed& fixed)
        : saveFile(game.runtime, fixed.files),
          localize(game.runtime, fixed.DisplayLanguage()),
          supabase(game),
          storage(game.runtime, supabase.SupabaseClient),
          analytics(game),
          outbox(game),
          eventAnswers(
              outbox.Read(SupabaseManager::EventLetter, std::bind_front(&SupabaseManager::EventStored, &supabase))) {}

    MainSaveManager saves;
    EncryptedSaveLoadManager saveFile;
    LocalizeManager localize;
    SupabaseManager supabase;
    StorageDownloader storage;
    game::Analytics analytics;
    game::Outbox outbox;
    /// The analytics rows' reader goes before the outbox.
    Outbox::Subscription eventAnswers;
};

Game::Game(engine::Runtime& runtime, const game::Settings& settings, std::function<void(std::string_view)> console)
    : runtime(runtime), fixed(std::make_unique<Fixed>(runtime, settings, std::move(console))) {
    Renew();
}

Game::~Game() {
    // After this the members go in reverse order, Kept before Fixed, whose files the save manager
    // was given.
    runtime.UnloadScene();
}

void Game::Renew() {
    // The old objects must be gone before the new ones are made. The old LocalizeManager clears
    // runtime.textOf as it dies, and would otherwise wipe out the hook that the new one has just
    // set. Until make_unique returns, `kept` is null, so constructors that receive the game must
    // not call the accessors of kept objects.
    kept.reset();
    kept = std::make_unique<Kept>(*this, *fixed);
    StartServices();
}

void Game::StartServices() {
    const ServiceIds& ids = Settings().Services();
    Analytics().Start(Analytics::Service::Mobile, ids.analyticsKey);
    Analytics().Report(Analytics::Service::Mobile, "Initialized", {{"firstLaunch", "true"}});
    runtime.Log("Mobile analytics started, test event sent");
    // A push service that fails to start costs a log line, and the game goes on without it.
    try {
        runtime.ports.push->Start(ids.pushAppId);
        runtime.Log("Push service started");
    } catch (const std::exception& error) {
        runtime.Log(fmt::format("Push service start failed: {}", error.what()));
    }
}

const Settings& Game::Settings() const {
    return fixed->settings;
}

const ScrambledFiles& Game::Files() const {
    return fixed->files;
}

const DeviceInfo& Game::Device() const {
    return fixed->device;
}

MainSaveData& Game::Save() const {
    return kept->saves.mainSaveData;
}

EncryptedSaveLoadManager& Game::SaveFile() const {
    return kept->saveFile;
}

LocalizeManager& Game::Localize() const {
    return kept->localize;
}

SupabaseManager& Game::Supabase() const {
    return kept->supabase;
}

BackendClient& Game::Client() const {
    return kept->supabase.SupabaseClient;
}

StorageDownloader& Game::Storage() const {
    return kept->storage;
}

Analytics& Game::Analytics() const {
    return kept->analytics;
}

Outbox& Game::Outbox() const {
    return kept->outbox;
}

std::string Game::VersionText() const {
    // Formatting a float this way gives its shortest exact text, so 1.2 reads "1.2" without
    // trailing digits.
    return fmt::format("{}", runtime.prefs.GetFloat("pVer"));
}

std::string Game::StoreName() const {
    return MireUtility::SetStoreType(runtime.prefs.GetInt("pStore"));
}

}  // namespace game
