/*
 * Opens the game: checks the connection, records the start and hands over to the loader scene.
 * Offline, the check shows the error panel and ends, so neither the sign-in nor the loader starts.
 * Online, AwakeProcess finishes before both of them, so the version and the store number are
 * already in the settings when they run.
 */
#include "game/startup/game_start.h"

#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/startup/scene_names.h"
#include "game/startup/store_channel.h"

namespace game {
namespace {

using Service = Analytics::Service;

constexpr int LogToConsoleAndFile = 2;

}  // namespace

void GameStart::OnStart() {
    splash.Show();
    Start(CheckNet());
}

engine::Task<> GameStart::CheckNet() {
    internetErrorPanel.Hide();
    co_await engine::RealTime(NetworkCheckDelay);
    if (!game.Device().IsOnline()) {
        Log("Error. Check internet connection!");
        internetErrorPanel.Show();
        co_return;
    }
    Log(" internet connected ");
    AwakeProcess();
    // The sign-in has the rest of the splash to itself; the loader waits for what is left of it.
    game.Supabase().Start();
    co_await engine::RealTime(LoaderDelay);
    runtime.LoadScene(LoaderScene);
}

void GameStart::AwakeProcess() {
    Log(StartBanner);
    // DownloadManager compares this value with the "ver" entries, so it has to be stored before
    // the loader scene runs.
    runtime.prefs.SetFloat("pVer", game.Settings().version);
    Log("App version : {}", game.VersionText());
    runtime.prefs.SetInt("pDebugger", LogToConsoleAndFile);
    Log(" \r\n \r\n \r\n ========================= Open Game ========================= \r\n ");
    ReportOpening();
    SetupMarketType();
    game.Analytics().Event("GameOpen");
    StartAttribution();
}

void GameStart::ReportOpening() {
    const Analytics& analytics = game.Analytics();
    analytics.Start(Service::Design);
    analytics.DesignEvent("OpenGame");
    analytics.DesignEvent("funnel_01_OpenGame");
    analytics.Event("funnel_01_OpenGame");
    // The first start sets this to 1 below, so later starts return here and "OpenGameFirst" is not
    // sent again while the setting is kept.
    if (runtime.prefs.GetInt("hasOpenedBefore") != 0) return;
    analytics.DesignEvent("OpenGameFirst");
    runtime.prefs.SetInt("hasOpenedBefore", 1);
}

void GameStart::SetupMarketType() {
    Log(" ----- call Setup Market Type ----- ");
    const MarketType build = game.Settings().Market();
    // The time zone can replace the build's own store. What is stored and reported from here on is
    // the result, not the build's value.
    const MarketType marketType = MarketFor(build, game.Device().CheckTimeZone());
    if (marketType != build) Log("For TimeZone Iran , Store Type : ZarinPal{}", build == MarketType::Ios ? " Ios" : "");
    runtime.prefs.SetInt("pStore", StoreNumber(marketType));

    const std::string name = MarketTypeNames.Name(marketType);
    Log(" ------ MarketType :  {} ---------- ", name);
    // The two services get different spellings for Myket: "MyKet" here, and the name from the
    // table for Events.
    game.Analytics().SetProperty(Service::Design, "dimension2", marketType == MarketType::Myket ? "MyKet" : name);
    game.Analytics().SetProperty(Service::Events, "Store", name);
}

void GameStart::StartAttribution() {
    const AttributionKeys& keys = game.Settings().attribution;
    game.Analytics().Start(Service::Attribution, keys.appToken, keys.appSecret);
    Log("Attribution started");
    game.Analytics().Report(Service::Attribution, keys.openEventToken);
}

}  // namespace game
