/*
 * Prepares recorded game traffic for playback and keeps it as JSON text. Answers are matched to
 * requests by position, the prelude's first, and an id that a later body sends back becomes a
 * numbered marker into the mix's list of learned places. That numbering ties the marked bodies to
 * the list, so neither may be reordered alone. Reading and writing share one set of field names,
 * and a separate step rewrites the board ids in the bodies to those now running.
 */
#include "tools/bench/mix.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/files.h"

namespace bench {
namespace {

using nlohmann::json;

json ToJson(const Mix::Request& request) {
    return {{"at", request.at},         {"method", request.method}, {"path", request.path},    {"once", request.once},
            {"status", request.status}, {"body", request.body},     {"letter", request.letter}};
}

// Only the letter may be missing, and is then empty; `at` throws for any other absent field.
std::vector<Mix::Request> RequestsOf(const json& list) {
    std::vector<Mix::Request> requests;
    for (const json& request : list) {
        requests.push_back({.at = request.at("at"),
                            .method = request.at("method"),
                            .path = request.at("path"),
                            .body = request.at("body"),
                            .once = request.at("once"),
                            .letter = request.value("letter", ""),
                            .status = request.at("status")});
    }
    return requests;
}

// An empty list gives "[\n]", which is still valid JSON, and the last request takes no comma.
std::string LinesOf(const std::vector<Mix::Request>& requests) {
    std::string text = "[\n";
    for (size_t i = 0; i < requests.size(); ++i)
        text += ToJson(requests[i]).dump() + (i + 1 < requests.size() ? ",\n" : "\n");
    return text + "]";
}

// The place where an id was last answered, with the value that a later body must equal to count as
// sending it back.
struct Known {
    size_t source;
    std::string pointer;
    json value;
};

bool IsId(std::string_view name) {
    return name == "id" || name.ends_with("_id");
}

// Empty strings, nulls, booleans and fractions are left out, since equal ones could meet by chance
// and be taken for a returned id.
bool IsLearnable(const json& value) {
    return value.is_number_integer() || (value.is_string() && !value.get<std::string>().empty());
}

/// An id's name, and its value.
using Named = std::pair<std::string, json>;

std::string NameOf(const std::string& key) {
    return key.starts_with("p_") ? key.substr(2) : key;
}

/// The ids that an answer gives first, by their names. One that the game has sent already under its name is the
/// game's own, such as a board's, and not learned.
void Remember(const json& value, const json::json_pointer& at, size_t source, const std::set<Named>& sent,
              std::map<std::string, Known>& known) {
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) Remember(value[i], at / i, source, sent, known);
    } else if (value.is_object()) {
        // A later find replaces an earlier one of the same name: [{"duel_id": 4}, {"duel_id": 5}]
        // leaves 5 at "/1/duel_id". An id that was already sent is skipped, so an answer that
        // merely echoes it does not move its source.
        for (const auto& [key, field] : value.items()) {
            if (IsId(key) && IsLearnable(field) && !sent.contains({key, field}))
                known[key] = {source, (at / key).to_string(), field};
            Remember(field, at / key, source, sent, known);
        }
    }
}

/// Marks in the fields of a body those that send back a known id, and gives whether any was.
bool MarkLearned(json& fields, const std::map<std::string, Known>& known, const std::string& player, Mix& mix) {
    bool marked = false;
    for (auto& [key, value] : fields.items()) {
        const std::string name = NameOf(key);
        const auto found = known.find(name);
        // The comparison heeds the JSON type, so the string "7" does not match the number 7. The
        // player's own id stays as it is, because playback replaces it separately.
        if (!IsId(name) || found == known.end() || value != found->second.value || value == player) continue;
        const auto same = [&](const Mix::Learned& learned) {
            return learned.source == found->second.source && learned.pointer == found->second.pointer;
        };
        // A place that is already listed keeps its number, so two bodies that send back the same
        // id both hold, say, "@learned:0@". The marker is a string even where the id was a number.
        auto learned = std::ranges::find_if(mix.learned, same);
        if (learned == mix.learned.end())
            learned = mix.learned.insert(mix.learned.end(), {found->second.source, found->second.pointer});
        value = fmt::format("@learned:{}@", learned - mix.learned.begin());
        marked = true;
    }
    return marked;
}

}  // namespace

// Goes in sending order, so a body can only be matched with answers that came before it. More
// answers than requests makes `at` throw.
void LearnAnswers(Mix& mix, const std::vector<std::string>& answers) {
    std::map<std::string, Known> known;
    std::set<Named> sent;
    for (size_t i = 0; i < answers.size(); ++i) {
        Mix::Request& request = i < mix.prelude.size() ? mix.prelude[i] : mix.requests.at(i - mix.prelude.size());
        // A body or an answer that is not JSON is discarded without an exception, and such a body
        // stays untouched.
        json body = json::parse(request.body, nullptr, false);
        if (body.is_object()) {
            json& fields = body.contains("row") && body["row"].is_object() ? body["row"] : body;
            // The values are noted before MarkLearned overwrites them; afterwards the set would
            // hold markers, and an echoed id would be learned anew.
            for (const auto& [key, value] : fields.items()) sent.insert({NameOf(key), value});
            // Dumping sorts the keys, so only a marked body is rewritten.
            if (MarkLearned(fields, known, mix.player, mix)) request.body = body.dump();
        }
        const json answer = json::parse(answers[i], nullptr, false);
        if (!answer.is_discarded()) Remember(answer, json::json_pointer(), i, sent, known);
    }
}

// A configuration's board is its kind, a dash and its amount, such as "topTask-316". The union
// drops duplicates, and a season counts from its opening up to, but not including, its close.
std::vector<std::string> BoardsRunning(server::Connection& database) {
    std::vector<std::string> boards;
    for (const auto& row : database.RunScript(
             "with named (board) as (select leaderboard_id from league_data union select kind || '-' || config_amount "
             "from configs join (values ('topTask', 'taskConfig'), ('topEventL1', 'eventData'), ('topEventL2', "
             "'eventData'), ('topDeal', 'dealConfigNew'), ('topCardLeague', 'albumLeague'), ('topMarathon', "
             "'MarathonConfige')) as kinds (kind, name) on config_name = name) select board from named, "
             "private.board_window(board) where app_now() >= opens and app_now() < closes order by board"))
        boards.push_back(row.at(0));
    return boards;
}

void MoveToBoards(Mix& mix, const std::vector<std::string>& boards) {
    std::map<std::string, std::string> present;
    // The key is the id up to and including its last dash, "topLeague-" for "topLeague-316". If a
    // league is listed twice, the later board wins.
    for (const std::string& board : boards) present[board.substr(0, board.rfind('-') + 1)] = board;
    const std::regex recorded(R"(\btop[A-Za-z0-9]+-[0-9]+\b)");
    // Copies the text between matches and swaps each match, so "topLeague-310" becomes
    // "topLeague-316". With no boards at all, the recorded id stays.
    const auto move = [&](std::string& body) {
        std::string moved;
        auto last = body.cbegin();
        for (std::sregex_iterator at(body.begin(), body.end(), recorded), end; at != end; ++at) {
            const std::string board = at->str();
            const auto found = present.find(board.substr(0, board.rfind('-') + 1));
            moved.append(last, (*at)[0].first)
                .append(found != present.end() ? found->second
                        : boards.empty()       ? board
                                               : boards.front());
            last = (*at)[0].second;
        }
        // The body is assigned only now, because the iterators of the loop point into it.
        body = moved.append(last, body.cend());
    };
    for (Mix::Request& request : mix.prelude) move(request.body);
    for (Mix::Request& request : mix.requests) move(request.body);
}

std::filesystem::path RecordedMixFile() {
    return VETERAN_MIX;
}

Mix ReadMix(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("there is no recorded mix at " + file.string());
    const json data = json::parse(input);
    Mix mix{.player = data.at("player"),
            .seconds = data.at("seconds"),
            .opening = data.at("opening"),
            .prelude = RequestsOf(data.at("prelude")),
            .requests = RequestsOf(data.at("requests"))};
    for (const json& said : data.at("said")) mix.said.push_back({said.at("at"), said.at("text")});
    for (const json& learned : data.at("learned")) mix.learned.push_back({learned.at("source"), learned.at("pointer")});
    return mix;
}

void WriteMix(const Mix& mix, const std::filesystem::path& file) {
    json said = json::array(), learned = json::array();
    for (const auto& [at, text] : mix.said) said.push_back({{"at", at}, {"text", text}});
    for (const auto& [source, pointer] : mix.learned) learned.push_back({{"source", source}, {"pointer", pointer}});
    // The outer object is laid out by hand to give each request its own line, so strings must pass
    // through `dump` to be quoted and escaped.
    engine::WriteFile(file, fmt::format("{{\"player\": {}, \"seconds\": {},\n\"opening\": {},\n\"said\": {},\n"
                                        "\"learned\": {},\n\"prelude\": {},\n\"requests\": {}}}\n",
                                        json(mix.player).dump(), mix.seconds, json(mix.opening).dump(), said.dump(),
                                        learned.dump(), LinesOf(mix.prelude), LinesOf(mix.requests)));
}

// Prelude and stretch count together, so a request that only moved between them is not lacking,
// and repeats are listed once. The sets also give the sorted order that `set_difference` needs.
std::vector<std::string> KindsLacking(const Mix& recorded, const Mix& current) {
    const auto kindsOf = [](const Mix& mix) {
        std::set<std::string> kinds;
        for (const auto* requests : {&mix.prelude, &mix.requests}) {
            for (const Mix::Request& request : *requests) kinds.insert(request.method + " " + request.path);
        }
        return kinds;
    };
    const std::set<std::string> known = kindsOf(recorded);
    std::vector<std::string> lacking;
    std::ranges::set_difference(kindsOf(current), known, std::back_inserter(lacking));
    return lacking;
}

}  // namespace bench
