/*
 * Ships the chests' star odds from the configuration to the game's package, and checks the card
 * album's rows, the odds and the card bundles in storage. GenerateCards and CheckCards are the
 * entry points, and the helpers above them each judge one row or one bundle. A broken rule is
 * handed to `problems` and checking goes on, so one run can report several faults in the same row.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

constexpr size_t kSets = 9;
constexpr size_t kAlbumRewards = 3;
constexpr int kPacks = 6;
constexpr size_t kChestTypes = 10;

// Counts separators and adds one, so an empty text is one piece and empty pieces count too: "a--b"
// has three.
size_t Pieces(const std::string& text, char separator) {
    return static_cast<size_t>(std::ranges::count(text, separator)) + 1;
}

/// The kinds are in the value `column`, and their amounts in the next.
void CheckRewards(const ConfigRow& row, int column, size_t count, Problems& problems) {
    const std::vector<int64_t> amounts = row.Numbers(column + 1);
    problems.Require(amounts.size() == count && Pieces(row.Value(column), '-') == count, row.where,
                     "there are nine set rewards and three album rewards");
    std::istringstream kinds(row.Value(column));
    // The amounts lead the loop. When there are fewer kinds than amounts, `kind` stays empty and
    // fails the test below as well.
    for (const int64_t amount : amounts) {
        std::string kind;
        std::getline(kinds, kind, '-');
        // For these four kinds the amount picks one of the packs, so 5 passes and 6 does not. For
        // Token it has no upper limit here.
        const bool packed = kind == "Coin" || kind == "Elixir" || kind == "Xp" || kind == "Food";
        problems.Require(packed ? amount < kPacks : kind == "Token", row.where,
                         "a reward is Token, or a pack from 0 to 5 of Coin, Elixir, Xp or Food");
    }
}

void CheckOdds(const ConfigRow& row, Problems& problems) {
    const auto chests = nlohmann::json::parse(row.Value(1));
    problems.Require(chests.size() == kChestTypes, row.where, "each of the ten chests has its odds");
    for (const auto& chest : chests) {
        double sum = 0;
        for (const auto& star : chest.at("starProbabilities")) sum += star.at("probability").get<double>();
        // The odds are fractions held as doubles, whose sum can miss 100 by a hair, so an exact
        // comparison would reject good odds.
        problems.Require(std::abs(sum - 100) < 0.01, row.where, "a chest's odds add up to 100");
    }
}

/// A card's face is a picture of its bundle, drawn like the rest of the game, and never a glyph of a font.
void CheckFaces(const Bundle& bundle, Problems& problems) {
    const std::string where = "storage/cardLeague/" + bundle.Tag();
    const std::string* sets = bundle.Slot("sets");
    if (!sets) return problems.Add(where, "lists no sets");
    // Runs on from set to set, starting at 0: after a first set of nine cards, the second set
    // begins with card 9.
    int number = 0;
    for (const auto& set : nlohmann::json::parse(*sets)) {
        for (const auto& card : set.at("cards")) {
            // A card without a picture yields an empty name, which fails the test for ".svg" and
            // is reported like a wrong one.
            const std::string picture = card.value("picture", "");
            problems.Require(picture.ends_with(".svg") && bundle.Holds(picture), where,
                             "card " + std::to_string(number) + " is drawn in no picture of its bundle");
            ++number;
        }
    }
}

}  // namespace

/// The game ships the odds too, for a chest that a server's configuration leaves out.
void GenerateCards(Content& content) {
    for (const ConfigRow& row : content.ConfigRows("ChestStarProbabilities")) {
        content.AddPackageFile("files/chest_odds.json", row.Value(1));
    }
}

void CheckCards(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("albumLeague")) {
        CheckRewards(row, 4, kSets, problems);
        CheckRewards(row, 6, kAlbumRewards, problems);
        problems.Require(content.InStorage("cardLeague", row.Value(8)), row.where, "there is no such card bundle");
        problems.Require(Pieces(row.Value(1), '-') == 3, row.where, "the league has a title in three languages");
        // The names stand on three lines, nine to a line, joined by hyphens: 8 hyphens a line make
        // 24, hence 25 pieces over the whole value. A hyphen inside a name would upset the count.
        problems.Require(Pieces(row.Value(10), '\n') == 3 && Pieces(row.Value(10), '-') == 3 * (kSets - 1) + 1,
                         row.where, "nine sets are named in three languages");
    }
    for (const ConfigRow& row : content.ConfigRows("ChestStarProbabilities")) CheckOdds(row, problems);
    for (const Bundle* bundle : content.StorageBundles("cardLeague")) CheckFaces(*bundle, problems);
}

}  // namespace content
