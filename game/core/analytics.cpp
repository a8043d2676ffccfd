/*
 * Sends game events out by two routes. Reports, properties and service starts go straight to the
 * analytics port through Tell. Supabase events become tasks that insert a row built from the save
 * and then report the same name to the mobile service.
 */
#include "game/core/analytics.h"

#include "engine/runtime.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/mire_utility.h"
#include "game/core/save/main_save_data.h"

namespace game {
namespace {

// Reads the save when called, so the counts are those of that moment even if play goes on during
// the insert.
GameEvent EventRow(const Game& game, std::string name, double value) {
    const MainSaveData& save = game.Save();
    return {.EventName = std::move(name),
            .EventValue = value,
            .UserName = save.VillageName,
            .PlayTime = save.PlayTimeMin,
            .VillageNumber = save.VillageNumber,
            .VipLevel = save.UserVipType,
            .Rolls = save.CurrentSpineCount,
            .Attacks = save.AttackCount,
            .Raids = save.RaidCount,
            .Dice = MireUtility::StrToLong(save.CurrentElixir),
            .Coins = save.CurrentCoin,
            .BuyCount = save.BuyCount,
            .BuyAmount = save.BuyPrices,
            .GameOpen = save.GameOpen,
            .Days = save.DaysCount,
            .Version = game.VersionText(),
            .Details = "Tollbrisk",
            .FirstLogin = save.FirstGameOpen,
            .Timestamp = game.Device().LocalTime().ToString(),
            .Store = game.StoreName()};
}

}  // namespace

Analytics::Analytics(Game& game) : game(game), log(game.runtime), tasks(game.runtime.clock) {}

void Analytics::DesignEvent(std::string_view name, double value) const {
    // The value travels as text, and 2.5 becomes "2.5" without trailing zeros.
    Report(Service::Design, name, {{"value", fmt::format("{}", value)}});
}

void Analytics::ResourceEvent(ResourceFlow flow, std::string_view currency, int64_t amount, std::string_view itemType,
                              std::string_view itemId) const {
    // The direction lies in the flow alone and the amount is passed as given, so a sink of 50 goes
    // out as "sink" with "50".
    Report(Service::Design, "resource",
           {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
            {"currency", std::string(currency)},
            {"amount", std::to_string(amount)},
            {"itemType", std::string(itemType)},
            {"itemId", std::string(itemId)}});
}

void Analytics::SupabaseEvent(std::string_view eventName, double eventValue) {
    // The name is copied because the task may outlive the caller's view.
    tasks.Start(InsertEvent(std::string(eventName), eventValue));
}

void Analytics::Funnel(std::string_view step) {
    DesignEvent(step);
    Event(step);
    SupabaseEvent(step);
}

void Analytics::Start(Service service, std::string_view key, std::string_view secret) const {
    // Capturing by reference holds because Tell calls the message before it returns.
    Tell([&](engine::Analytics& port) { port.Start(service, key, secret); });
}

void Analytics::Report(Service service, std::string_view name, const Details& details) const {
    Tell([&](engine::Analytics& port) { port.Report(service, name, details); });
}

void Analytics::SetProperty(Service service, std::string_view name, std::string_view value) const {
    Tell([&](engine::Analytics& port) { port.SetProperty(service, name, value); });
}

engine::Task<> Analytics::InsertEvent(std::string eventName, double eventValue) {
    co_await game.Supabase().EventInsert(EventRow(game, eventName, eventValue));
    // Reached only once the insert has ended without throwing, so a failed insert leaves no mobile
    // report.
    Report(Service::Mobile, eventName);
}

// With the catch here, a std::exception from the port costs one message and not the caller's
// remaining work, such as the later steps of Funnel.
void Analytics::Tell(const std::function<void(engine::Analytics&)>& message) const {
    try {
        message(*game.runtime.ports.analytics);
    } catch (const std::exception& error) {
        log("Analytics Error : {}", error.what());
    }
}

}  // namespace game
