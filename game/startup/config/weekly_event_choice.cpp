/*
 * Chooses the running weekly event from the configuration's event rows and copies it, with its
 * neighbours, into the record behind `target.data`. Each open row overwrites the choice made
 * before it, so the search goes through the whole list. The result is logged even when an
 * unreadable row broke the search off.
 */
#include "game/startup/config/weekly_event_choice.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game {
namespace {

// No title is set, so rows outside their dates are passed over without a log line. A text that is
// no date throws, which ends the loop in CheckEventList.
constexpr config::Window EventWindow{config::DateReading::General, 2, 3};

ConfigSaveData::EventConfigClass SetupEventConfig(const ConfigModel& row, Language language) {
    // The language's number picks one of the names in column 4, counting from 0: 1 takes "b" from
    // "a-b-c". An empty column or too few names throws.
    return {.eventNumber = row.ConfigAmount,
            .eventName = Split(config::Values(row).Required(4), "-").at(static_cast<size_t>(language)),
            .eventTimeStart = row.Text(2),
            .eventTimeEnd = row.Text(3),
            .eventIconTag = row.Text(1),
            .eventType = MireUtility::StrToInt(row.Text(6)),
            .eventCondition = row.Text(5)};
}

/// The first event has no neighbours at all, and the last one no next.
void SetupNeighbours(const std::vector<ConfigModel>& events, size_t open, ConfigTarget& target) {
    try {
        // Thrown to reach the catch below, so that a missing neighbour is logged and the caller's
        // search goes on.
        if (open == 0) throw std::out_of_range("no event comes before");
        target.data.eventDataBefore = SetupEventConfig(events[open - 1], target.language);
        if (open + 1 == events.size()) throw std::out_of_range("no event comes after");
        target.data.eventDataNext = SetupEventConfig(events[open + 1], target.language);
        target.log(fmt::format(" pre Active Event: {}", events[open - 1].ConfigAmount));
    } catch (const std::exception& error) {
        target.log(fmt::format("Pre Event Error : {}", error.what()));
    }
}

void LogChoice(ConfigTarget& target) {
    const auto& event = target.data.eventData;
    const auto& before = target.data.eventDataBefore;
    if (!event) return target.log("Event Process Error : no event is open");
    target.log(fmt::format("Event Data : {}", event->eventNumber));
    target.log("Event Data CapVipStart : " + event->eventCondition);
    if (!before) return;
    target.log(fmt::format("Pre Event Data : {}", before->eventNumber));
    target.log("Event Data pre CapVipStart : " + before->eventCondition);
}

}  // namespace

void CheckEventList(std::vector<ConfigModel> eventBucketList, ConfigTarget& target) {
    target.log(fmt::format("Event Config list Count : {}", eventBucketList.size()));
    // Neighbours are found by position, so the order matters: of the numbers 9, 3 and 7 with 7
    // open, they are 3 and 9.
    std::ranges::stable_sort(eventBucketList, {}, &ConfigModel::ConfigAmount);
    target.log("Call Check Event List");
    try {
        for (size_t i = 0; i < eventBucketList.size(); ++i) {
            const ConfigModel& row = eventBucketList[i];
            if (EventWindow.At(target.serverDateTime, config::Values(row)) != config::Window::Phase::Open) continue;
            target.log(fmt::format(" Active Event: {}", row.ConfigAmount));
            target.data.eventData = SetupEventConfig(row, target.language);
            SetupNeighbours(eventBucketList, i, target);
        }
    } catch (const std::exception& error) {
        target.log(fmt::format("CheckEventList Error : {}", error.what()));
    }
    LogChoice(target);
}

}  // namespace game
