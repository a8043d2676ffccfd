/*
 * Waits through the coming configuration rows in order of opening and, as each one opens, applies
 * it before running the callback registered under its name, so that the callback finds the new
 * values.
 */
#include "game/store/festivals/event_calendar.h"

#include "game/startup/config/config_catalogue.h"

namespace game {

engine::Task<> EventCalendar::Watch() {
    ConfigSaveData& config = runtime.kept.Get<ConfigDataManager>().configSaveData;
    // A copy, since config is also the target handed to ApplyConfig between the waits. The stable
    // sort keeps rows that open together in their given order.
    std::vector<ConfigSaveData::ComingRow> coming = config.comingRows;
    std::ranges::stable_sort(coming, {}, &ConfigSaveData::ComingRow::opens);

    for (const ConfigSaveData::ComingRow& next : coming) {
        const auto start = starts.find(next.row.ConfigName);
        if (start == starts.end()) continue;
        while (Now() < next.opens) co_await engine::RealTime(1s);
        runtime.stage.Call([&] {
            ConfigTarget target{.prefs = Prefs(),
                                .data = config,
                                .serverDateTime = Now(),
                                .language = Localize().LanguageType(),
                                .log = [this](std::string_view line) { runtime.Log(line); },
                                .onVersion = {}};
            ApplyConfig(next.row, target);
            start->second();
        });
    }
}

}  // namespace game
