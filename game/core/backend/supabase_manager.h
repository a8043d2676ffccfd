#pragma once

#include <optional>
#include <string>

#include "game/core/backend/backend_client.h"
#include "game/core/backend/outbox.h"
#include "game/core/logger.h"
#include "game/core/rows/account_rows.h"
#include "game/core/rows/save_rows.h"

namespace game {

class Game;

/// What came of reading the player's server save. Only NoRow allows a new save to be made in its place.
struct SaveLookup {
    enum class Outcome { Found, NoRow, Failed };

    Outcome outcome = Outcome::Failed;
    UserSave row;
};

/// What came of an upload of the save row. Refused means that the server keeps a newer save than the one that the
/// upload replaces, so this device has lost the account. Failed may hide an upload that was stored.
struct SaveUpload {
    enum class Outcome { Stored, Refused, Failed };

    Outcome outcome = Outcome::Failed;
    /// Of the stored row.
    int64_t revision = 0;

    bool Stored() const { return outcome == Outcome::Stored; }
};

/// Signs the device in to its account, and wraps the few account and save calls. None of its tasks throws.
class SupabaseManager {
public:
    explicit SupabaseManager(Game& game);

    /// Begins the sign-in, and after it the realtime connection. Does nothing while the device is signed in or
    /// signing in, so calling it again is the way to retry.
    void Start();
    /// Start, then waits until the sign-in has ended either way. Gives loginState.
    engine::Task<bool> SignedIn();
    engine::Task<> SignInOrSignUpWithDeviceId();

    engine::Task<SaveLookup> LoadUserGameData();
    /// Stores the row as the signed-in user's, in place of the revision that it names.
    engine::Task<SaveUpload> SaveUserGameData(UserSave row);
    /// Sends an analytics row through the outbox, so that it is stored once: once the save is the account's, since
    /// the outbox keeps its letters in the save. Before, the row goes once under an id of its own, and may be lost.
    engine::Task<> EventInsert(GameEvent row);
    /// Reads the outbox's answers to analytics rows.
    static constexpr const char* EventLetter = "gameEvent";
    void EventStored(const Outbox::Letter& letter, const Outbox::Answer& answer) const;
    /// Both set the account's display name.
    engine::Task<> SetName(std::string villageName);
    engine::Task<> UpdateUserDisplayName(std::string name);

    /// Null before the sign-in.
    const BackendUser* CurrentSupabaseUser() const { return SupabaseClient.CurrentUser(); }

    BackendClient SupabaseClient;
    /// The player's profile row as the backend last returned it.
    std::optional<UserData> CurrentUserData;
    bool loginState = false;
    /// The backend has refused the sign-in because the account is banned.
    bool banState = false;

private:
    engine::Task<> InitializeSupabase(engine::Completion<bool> signInEnded);
    engine::Task<bool> SignInDevice();
    engine::Task<> LogServerSave();
    engine::Task<int64_t> UpsertSave(UserSave row);
    SaveUpload RefusedAsStale(const std::exception& error);
    engine::Task<bool> TryConnectRealtimeWithRetry();
    engine::Task<> StartFallbackPolling();
    std::string RequireUserId() const;

    Game& game;
    Logger log;
    /// Read once: a take-over changes the identity for the next start, not for this one.
    const std::string deviceSecret;
    std::optional<engine::Completion<bool>> firstSignIn;
    engine::TaskHandle startUp;
    engine::TaskGroup tasks;
};

}  // namespace game
