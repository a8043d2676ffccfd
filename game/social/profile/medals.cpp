/*
 * Works out medals from plain data. MedalValuesOf gathers the counters, ParseMedals builds the
 * medal list from two config texts, and LevelOfMedal places a counter among a medal's thresholds.
 */
#include "game/social/profile/medals.h"

#include "game/core/mire_utility.h"
#include "game/core/save/main_save_data.h"
#include "game/core/save/save_summaries.h"
#include "game/core/texts.h"

namespace game {
namespace {

std::vector<std::string> FilledLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, "\n")) {
        // Blank lines are dropped before lines are paired by position, so a medal left blank in
        // one text moves the later ones up.
        if (!IsBlank(line)) lines.push_back(Trim(line));
    }
    return lines;
}

}  // namespace

MedalValues MedalValuesOf(const GlobalData& published) {
    // The position here is the medal's index, shared with the sprite list and the config lines.
    return {published.medalDay,     published.medalAct,   published.medalBuy,  published.medalBalloon,
            published.medalGift,    published.medalPower, published.medalPet,  published.medalCard,
            published.medalTeamAct, published.medalVask,  published.medalDeal, published.medalSideLeague};
}

MedalValues MedalValuesOf(const MainSaveData& save) {
    GlobalData own = PublicProfile(save);
    own.medalTeamAct = save.RubyCount;
    return MedalValuesOf(own);
}

std::vector<MedalData> ParseMedals(std::string_view thresholds, std::string_view wordings) {
    const std::vector<std::string> ladders = FilledLines(thresholds);
    const std::vector<std::string> lines = FilledLines(wordings);
    std::vector<MedalData> medals;
    for (size_t index = 0; index < std::min({MedalCount, ladders.size(), lines.size()}); ++index) {
        const std::string& line = lines[index];
        // The first dash parts title from description, so "Gift-Send a gift" gives "Gift" and
        // "Send a gift"; later dashes stay in the description. Without a dash the whole line is
        // the title.
        const size_t dash = line.find('-');
        medals.push_back({MireUtility::StrToIntList(ladders[index]), Trim(line.substr(0, dash)),
                          dash == std::string::npos ? "No Description" : Trim(line.substr(dash + 1))});
    }
    return medals;
}

MedalLevel LevelOfMedal(std::span<const int> checkPoints, int64_t value) {
    int level = 0;
    for (const int checkPoint : checkPoints) {
        // Thresholds must ascend, as the first one above the value ends the count. With 10, 50 and
        // 100, a value of 50 gives level 2 and next 100.
        if (checkPoint > value) return {level, checkPoint};
        ++level;
    }
    return {level, std::nullopt};
}

}  // namespace game
