/*
 * Signs the device in with an account derived from its secret, then connects realtime, and carries
 * saves, analytics rows and the display name to the backend. Start launches one start-up task,
 * whose sign-in result reaches the waiters in SignedIn through a shared completion before the
 * realtime connection is tried. loginState and banState hold the result of the latest sign-in.
 * Saving may run the sign-in again when the token has expired. Errors are turned into outcomes or
 * log lines inside the tasks, so callers look at results and do not catch.
 */
#include "game/core/backend/supabase_manager.h"

#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/realtime.h"
#include "game/core/backend/row_letters.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/save/main_save_data.h"
#include "game/core/settings.h"
#include "game/core/texts.h"

namespace game {
namespace {

using Kind = BackendError::Kind;

constexpr std::string_view DeviceDomain = "device.tollbrisk.invalid";
constexpr int MaxReconnectAttempts = 3;
constexpr auto ReconnectDelay = 5s;
constexpr int ProbeTries = 5;
constexpr auto ProbePause = 5s;

enum class Refusal { Banned, NoAccount, Other };

// Sorts a refused sign-in by its message, lowered first so that the capitals of the server's text
// don't matter: "Invalid login credentials" gives NoAccount. The ban is looked for first. A
// message that matches nothing is Other, which keeps SignInDevice from creating an account on an
// unknown refusal.
Refusal RefusalOf(const BackendError& error) {
    const std::string message = ToLower(error.what());
    if (Contains(message, "user_banned")) return Refusal::Banned;
    for (const char* sign : {"invalid login credentials", "user not found", "invalid_credentials"}) {
        if (Contains(message, sign)) return Refusal::NoAccount;
    }
    return Refusal::Other;
}

// A positive test state is appended to the device's secret, so state 2 gives the secret followed
// by "2" and with it a different account on the same device. Zero or less leaves the secret as it
// is.
std::string AccountSecret(const Game& game) {
    const int testAccountState = game.Settings().testAccountState;
    return game.Device().Secret() + (testAccountState > 0 ? std::to_string(testAccountState) : "");
}

/// The server's word that the upload names an older revision than the one that it keeps.
bool IsStaleSave(const std::exception& error) {
    // The pointer form of the cast gives null for other exception types instead of throwing, so
    // they count as not stale.
    const auto* refusal = dynamic_cast<const BackendError*>(&error);
    return refusal && refusal->kind == Kind::Table && Contains(refusal->what(), "stale_save");
}

}  // namespace

SupabaseManager::SupabaseManager(Game& game)
    : SupabaseClient(game.runtime, game.Settings().supabaseUrl, game.Settings().supabaseKey),
      game(game),
      log(game.runtime),
      deviceSecret(AccountSecret(game)),
      tasks(game.runtime.clock) {}

void SupabaseManager::Start() {
    // A ban that came while signed in is told at the next sign-in.
    if (SupabaseClient.TakeTurnedAway()) loginState = false;
    // Goes on only for the first call, or when the last sign-in has ended without success. While
    // one is running, callers share it.
    if (firstSignIn && (loginState || !firstSignIn->Done())) return;
    // The earlier task may have ended its sign-in and still be retrying realtime or polling. It is
    // stopped so that two start-ups don't run side by side.
    startUp.Cancel();
    startUp = tasks.Start(InitializeSupabase(firstSignIn.emplace()));
}

engine::Task<bool> SupabaseManager::SignedIn() {
    Start();
    // Held as a copy, because a later Start replaces the member while this coroutine is waiting.
    const engine::Completion<bool> ended = *firstSignIn;
    co_await ended;
    co_return loginState;
}

engine::Task<> SupabaseManager::InitializeSupabase(engine::Completion<bool> signInEnded) {
    try {
        SupabaseClient.CheckAddress();
    } catch (const BackendError& error) {
        log("Initialize Supabase Error : {}", error.what());
        game.Analytics().DesignEvent("SupabaseErrorInit");
        // Must be set on this path too: waiters in SignedIn would otherwise never resume, and
        // Start would take the sign-in as still running.
        signInEnded.Set(false);
        co_return;
    }
    log("✅ Supabase initialized Success *");
    co_await SignInOrSignUpWithDeviceId();
    // Set before the realtime connection, so that a slow or failing socket doesn't hold up those
    // who wait for the sign-in.
    signInEnded.Set(loginState);

    if (co_await TryConnectRealtimeWithRetry()) co_return;
    log("Supabase Unable to connect Realtime WebSocket after retries, switching to fallback polling.");
    co_await StartFallbackPolling();
}

engine::Task<> SupabaseManager::SignInOrSignUpWithDeviceId() {
    log("📲 Starting Supabase Sign In/Sign Up with Device ID");
    banState = false;
    try {
        loginState = co_await SignInDevice();
    } catch (const std::exception& error) {
        log("Unexpected Supabase error during login/signup: {}", error.what());
        loginState = false;
    }
    // Only writes to the log; a save that can't be read leaves loginState true.
    if (loginState) co_await LogServerSave();
}

engine::Task<bool> SupabaseManager::SignInDevice() {
    // The address is computed from the secret alone, so the same secret leads to the same account
    // at each start without anything being stored here.
    const std::string email = fmt::format("{}@{}", DeviceDigest(deviceSecret), DeviceDomain);
    try {
        const BackendUser user = co_await SupabaseClient.SignIn(email, deviceSecret);
        log("✅ Supabase Login successful. User ID: {}", user.Id);
        co_return true;
    } catch (const BackendError& error) {
        // Only a refusal of the account is sorted below. Other kinds go to
        // SignInOrSignUpWithDeviceId, which logs them, so they never lead to a sign-up.
        if (error.kind != Kind::Account) throw;
        log("⚠️ Supabase login failed: {}", error.what());
        switch (RefusalOf(error)) {
            case Refusal::Banned:
                log("🚫 User is banned. Showing ban message...");
                banState = true;
                co_return false;
            case Refusal::Other:
                log("Supabase Sign In & Login failed: {}", error.what());
                log("❌ Failed to obtain Supabase session or user after login/signup.");
                co_return false;
            // Leaves the handler to sign up below, since C++ forbids co_await inside a catch
            // block.
            case Refusal::NoAccount: break;
        }
    }
    log("🆕 User not found. Attempting to sign up...");
    const BackendUser created = co_await SupabaseClient.SignUp(email, deviceSecret);
    log("Supabase Sign up successful. User ID: {}", created.Id);
    // The new account must also pass a normal sign-in before the result is true. An error in
    // either step is thrown to the caller.
    const BackendUser user = co_await SupabaseClient.SignIn(email, deviceSecret);
    log("Supabase Login successful. User ID: {}", user.Id);
    co_return true;
}

engine::Task<> SupabaseManager::LogServerSave() {
    const SaveLookup lookup = co_await LoadUserGameData();
    try {
        // Thrown to reach the handler below, so that a missing save and one that doesn't parse end
        // in the same log line.
        if (lookup.outcome != SaveLookup::Outcome::Found) throw std::runtime_error("no save was read");
        log("Load Data Supabase new save , UserName : {}", MainSaveData::FromJson(lookup.row.JsonData2).VillageName);
    } catch (const std::exception& error) {
        log("Load Data Supabase Error : {}", error.what());
    }
}

engine::Task<SaveLookup> SupabaseManager::LoadUserGameData() {
    log(" Supabase userid for LoadUserGameData : {}", SupabaseClient.UserId());
    try {
        // RequireUserId throws when nobody is signed in, which gives Failed. NoRow is left for a
        // query that succeeded without finding a row, since it permits a new save.
        if (auto row = co_await SupabaseClient.From<UserSave>().Eq(&UserSave::UserId, RequireUserId()).Single()) {
            log("✅  Supabase new Save data loaded  ");
            co_return {SaveLookup::Outcome::Found, std::move(*row)};
        }
        log("⚠️ Supabase  No save found.");
        co_return {SaveLookup::Outcome::NoRow};
    } catch (const std::exception& error) {
        log("❌  Supabase Failed to load user data: {}", error.what());
        co_return {SaveLookup::Outcome::Failed};
    }
}

engine::Task<SaveUpload> SupabaseManager::SaveUserGameData(UserSave row) {
    using enum SaveUpload::Outcome;
    try {
        // The row is passed by copy, so the second upload below can send the same content again.
        const int64_t revision = co_await UpsertSave(row);
        log("✅ Supabase User save upserted");
        co_return {Stored, revision};
    } catch (const std::exception& error) {
        if (IsStaleSave(error)) co_return RefusedAsStale(error);
        const auto* refusal = dynamic_cast<const BackendError*>(&error);
        // Only an expired token is worth a second try. An exception that is no BackendError has a
        // null pointer here and ends as Failed.
        if (!refusal || !IsExpiredToken(*refusal)) {
            log("❌ Failed to Supabase save user data: {}", error.what());
            co_return {Failed};
        }
    }
    log("⚠️ Supabase JWT expired. Trying to re-authenticate...");
    // Stands outside the handler because it awaits. It happens once: an expired token at the
    // second upload ends as Failed.
    co_await SignInOrSignUpWithDeviceId();
    try {
        const int64_t revision = co_await UpsertSave(row);
        log("✅ Supabase User save upserted after re-authentication");
        co_return {Stored, revision};
    } catch (const std::exception& error) {
        if (IsStaleSave(error)) co_return RefusedAsStale(error);
        log("❌ Supabase Failed again after reAuthentication: {}", error.what());
        co_return {Failed};
    }
}

SaveUpload SupabaseManager::RefusedAsStale(const std::exception& error) {
    log("⛔ Supabase save refused, the account has a newer save: {}", error.what());
    return {SaveUpload::Outcome::Refused};
}

engine::Task<int64_t> SupabaseManager::UpsertSave(UserSave row) {
    // Overwrites whatever id the caller put in the row, and is read at each upload, so a new
    // sign-in in between is respected.
    row.UserId = RequireUserId();
    const std::vector<UserSave> stored = co_await SupabaseClient.From<UserSave>().Upsert(row);
    // An empty answer makes at() throw, which SaveUserGameData reports as Failed rather than as a
    // stored revision.
    co_return stored.at(0).Revision;
}

engine::Task<> SupabaseManager::EventInsert(GameEvent row) {
    try {
        row.UserId = RequireUserId();
        // The outbox is used only when the save belongs to the signed-in user. PostInsert returns
        // without waiting for the server, and the answer is read later by EventStored.
        if (game.Save().uId == row.UserId) {
            PostInsert(game.Outbox(), EventLetter, EventLetter, row);
            co_return;
        }
        // The same body that PostInsert builds, sent directly here and awaited.
        const Json body{{"row", FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; })}};
        const std::string stored = (co_await SupabaseClient.SendSettled(
                                        NewRequestId(), fmt::format("/table/{}/insert", GameEvent::Table), body.Dump()))
                                       .body;
        log("supabase event data Set Success : {}", stored);
    } catch (const std::exception& error) {
        log("supabase event data Set Error : {}", error.what());
    }
}

void SupabaseManager::EventStored(const Outbox::Letter&, const Outbox::Answer& answer) const {
    // The refusal is read only for an answer that is not Ok.
    if (!answer.Ok()) return log("supabase event data Set Error : {}", answer.refusal->what());
    log("supabase event data Set Success : {}", answer.body);
}

engine::Task<> SupabaseManager::SetName(std::string villageName) {
    // Checked up front to give a log line of its own; UpdateUserDisplayName leaves this case to
    // its handler.
    if (!CurrentSupabaseUser()) {
        log("⚠️ No current Supabase user logged in.");
        co_return;
    }
    try {
        const BackendUser user = co_await SupabaseClient.UpdateUser({{"display_name", villageName}});
        log("✅ Supabase update result: {}", user.Id);
        log("✅ display_name set to: {}", villageName);
    } catch (const std::exception& error) {
        log("❌ Error updating Supabase display_name: {}", error.what());
    }
}

engine::Task<> SupabaseManager::UpdateUserDisplayName(std::string name) {
    try {
        co_await SupabaseClient.UpdateUser({{"display_name", name}});
        log("✅ Display name updated to: {}", name);
    } catch (const std::exception& error) {
        log("❌ Failed to update display name: {}", error.what());
    }
}

engine::Task<bool> SupabaseManager::TryConnectRealtimeWithRetry() {
    for (int attempt = 1; attempt <= MaxReconnectAttempts; ++attempt) {
        // Waits before the second and third attempts only, so three failures cost 10 seconds of
        // pauses, and polling follows the last one at once.
        if (attempt > 1) co_await engine::RealTime(ReconnectDelay);
        log("⏳ Realtime Supabase WebSocket connection attempt {}/{} ...", attempt, MaxReconnectAttempts);
        try {
            co_await SupabaseClient.Realtime().Connect();
            log("Supabase Realtime WebSocket connected successfully.");
            co_return true;
        } catch (const std::exception& error) {
            log("Supabase Realtime connection attempt {} failed: {}", attempt, error.what());
        }
    }
    co_return false;
}

// Tells the reader of the log whether the whole backend is out of reach, or only its realtime connection.
engine::Task<> SupabaseManager::StartFallbackPolling() {
    log("Supabase Starting fallback polling...");
    for (int attempt = 1; attempt <= ProbeTries; ++attempt) {
        try {
            // The rows are dropped; only whether the request succeeds matters.
            co_await SupabaseClient.From<UserData>().Select({"id", "device_id", "username"}).Get();
            log("⚡ [Try {}] SupabaseFallback polling data received.", attempt);
        } catch (const JsonError&) {
            log("⚠️ [Try {}] Supabase️ Fallback polling response empty or failed.", attempt);
        } catch (const std::exception& error) {
            log("❌ [Try {}] Supabase Fallback polling request failed: {}", attempt, error.what());
        }
        // Also runs after a success and after the last try, so the five probes take at least 25
        // seconds.
        co_await engine::RealTime(ProbePause);
    }
    log("✅ Supabase Fallback polling finished after {} tries.", ProbeTries);
}

std::string SupabaseManager::RequireUserId() const {
    // Callers run this inside their try blocks, so a missing user becomes a logged failure there.
    if (!CurrentSupabaseUser()) throw BackendError(Kind::Account, "nobody is signed in");
    return SupabaseClient.UserId();
}

}  // namespace game
