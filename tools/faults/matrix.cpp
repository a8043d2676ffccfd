#include "tools/faults/matrix.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/scope_exit.h"
#include "engine/ui/controls.h"
#include "game/core/backend/letter_kinds.h"
#include "game/core/backend/outbox.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"
#include "game/startup/scene_names.h"

namespace faults {

/// Where the game stores its save on the server.
constexpr std::string_view uploadPath = "/table/user_saves/upsert";
namespace {

using Spoiler = driver::LocalTransport::Fault;

Spoiler SpoilerOf(Fault fault) {
    constexpr std::array spoilers{Spoiler::Repeat,   Spoiler::Lose,     Spoiler::Drop,        Spoiler::Delay,
                                  Spoiler::KillSent, Spoiler::KillLost, Spoiler::KillAnswered};
    return spoilers.at(static_cast<size_t>(fault));
}

/// How long the game plays on after the step whose storage failed, before it is killed: the few seconds in which its
/// file is the only copy of what the step changed, since the server's copy waits for the next round of the cycle.
constexpr engine::Duration afterStorageFault = 2s;

/// Long enough for a letter that waited through a fault to be sent again and settled (the outbox waits at most 15 s
/// between tries, and reads the account's ledger each minute), and for the longest wait that follows an answer: a duel
/// judged at a later start opens the next one a little over three minutes after its result, where one judged before
/// the game died opens it ten seconds into the next start.
constexpr engine::Duration settling = 240s;
/// How much longer a letter may take before it counts as never settled.
constexpr engine::Duration lateness = 5min;

/// Save fields that differ between runs by design, or with nothing but the moment at which something happened.
const std::regex unsteadyFields{
    "uId|Version|Outbox|OutboxTaken|GameOpen|PlayTimeMin|FirstGameOpen|LastDaysOpen|LastTimerError|SaveRevision|"
    "SaveUploads|"
    "SaveUploadsStored|"
    // How many letters the account has had settled, which follows how often the game happened to send a record.
    "LedgerCursor|"
    ".*[Dd]evice_?(Unique)?[Ii]d.*|.*(Time|time|Date|date|Seconds).*"};

/// The player's rows on every table as JSON, without the columns that are drawn or timed. Tables that hold who may
/// sign in say nothing of what was granted, and the server's books of settled requests (the ledger, whose head is a
/// column of the account, and each player's share of requests) follow how often the game happened to send, which the
/// effects' own rows do not; a device's id is drawn when its data folder is made; an edit's revision is drawn from a
/// sequence, and the count of its fetches, like the count of a board's tries, goes by how often the game happened to
/// look or to send a newer total. An analytics row copies where the player stood when it was taken (coins, dice,
/// purchases, days, village...): fields of the save, which is compared itself, so that the copy tells only whether the
/// row was taken before or after an answer that came late, was sent again, or was taken in at the next start. The row
/// itself, its step and its value, are compared.
constexpr const char* rowsQuery = R"(
    select coalesce(string_agg(query, ' union all '), 'select null, null, null') from (
        select format('select %L t, x.ctid::text c, (to_jsonb(x) - %L::text[])::text r from %I.%I x where x::text like %L',
                      n.nspname || '.' || c.relname,
                      coalesce(array_agg(a.attname::text) filter (where format_type(a.atttypid, null) in (
                          'timestamp with time zone', 'timestamp without time zone', 'date', 'uuid')
                          or a.attidentity <> '' or coalesce(pg_get_expr(d.adbin, d.adrelid), '') like 'nextval%%'
                          or a.attname ~* '^id$|time|date|_at$|(request|send|take)_?(id|key)$|device_?id'
                          or a.attname in ('revision', 'upload_number', 'getcount', 'try_count', 'ledger_cursor')
                          or c.relname = 'game_events' and a.attname in (
                              'user_name', 'play_time', 'village_number', 'vip_level', 'rolls', 'attacks', 'raids',
                              'dice', 'coins', 'buy_count', 'buy_amount', 'game_open', 'days')), '{}'),
                      n.nspname, c.relname, '%%' || $me || '%%') query
        from pg_class c
        join pg_namespace n on n.oid = c.relnamespace
        join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
        left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum
        where n.nspname in ('public', 'private') and c.relkind in ('r', 'p')
          and c.relname not in ('settled_requests', 'request_counts', 'accounts', 'credentials', 'identities',
                                'proofs', 'token_key', 'files', 'lottery_secret')
        group by n.nspname, c.relname) tables)";

/// Moments written into texts, as the game and the server write them, and ids that are drawn: a team's, another
/// player's, a device's; and the signature of a receipt, which covers the player's.
const std::regex drawn{
    R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}(:\d{2})?( [AP]M)?|)"
    R"(\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}(:\d{2})?)?|)"
    R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}|\b[0-9a-f]{32}\b|\b[0-9a-f]{64}\b)"};

std::string Quoted(const std::string& text) {
    return "'" + game::Replace(text, "'", "''") + "'";
}

/// Leaves out of a value what differs between runs by design: in an object, and in an object kept as text (a save on
/// the server, say), the fields that differ so.
void Clean(nlohmann::json& node) {
    if (node.is_string() && node.get_ref<const std::string&>().starts_with('{')) {
        nlohmann::json inner = nlohmann::json::parse(node.get<std::string>(), nullptr, false);
        if (inner.is_discarded()) return;
        Clean(inner);
        node = inner.dump();
    } else if (node.is_object()) {
        for (auto field = node.begin(); field != node.end();) {
            if (std::regex_match(field.key(), unsteadyFields)) {
                field = node.erase(field);
            } else {
                Clean(field.value());
                ++field;
            }
        }
    } else if (node.is_array()) {
        for (nlohmann::json& item : node) Clean(item);
    }
}

/// The players' ids, each with the name by which it is written instead.
using Names = std::vector<std::pair<std::string, std::string>>;

/// The value as text, with each player's id as $ and the player's name, and what is drawn or timed masked.
std::string Canonical(nlohmann::json value, const Names& names) {
    Clean(value);
    std::string text = value.dump();
    for (const auto& [id, name] : names) text = game::Replace(text, id, "$" + name);
    return std::regex_replace(text, drawn, "<drawn>");
}

/// The players whose games run: rows that name any of them are seen, so that both sides of what one did to another
/// are.
Names NamesOf(const drive::World& world) {
    Names names;
    for (const auto& [name, other] : world.Players()) {
        if (other->Running() && !other->Save().uId.empty()) names.emplace_back(other->Save().uId, name);
    }
    return names;
}

/// The fields of a save record as text, without those that differ between runs by design.
std::map<std::string, std::string> FieldsOf(const std::string& record, const Names& names) {
    std::map<std::string, std::string> fields;
    const nlohmann::json parsed = nlohmann::json::parse(record);
    for (const auto& [field, value] : parsed.items()) {
        if (!std::regex_match(field, unsteadyFields)) fields[field] = Canonical(value, names);
    }
    return fields;
}

}  // namespace

State Capture(drive::World& world, const std::string& player) {
    const Names names = NamesOf(world);
    world.SwitchTo(player);
    State state;
    const game::MainSaveData& save = world.Current().Save();
    state.outbox = save.Outbox.Text();
    state.save = FieldsOf(save.ToJson(), names);
    // A row that names several players is seen once; two rows alike are two rows.
    std::map<std::pair<std::string, std::string>, std::string> rows;
    for (const auto& [id, name] : names) {
        const std::string select = world.backend.Sql(game::Replace(rowsQuery, "$me", Quoted(id)));
        const std::string all = world.backend.Sql(fmt::format(
            "select coalesce(string_agg(t || ' ' || c || ' ' || r, E'\\n' order by t, r), '') from ({}) rows", select));
        for (const std::string& line : game::SplitLines(all)) {
            if (line.empty()) continue;
            const size_t table = line.find(' '), place = line.find(' ', table + 1);
            rows[{line.substr(0, table), line.substr(table + 1, place - table - 1)}] =
                Canonical(nlohmann::json::parse(line.substr(place + 1)), names);
        }
    }
    for (const auto& [where, row] : rows) state.rows[where.first].push_back(row);
    for (auto& [table, lines] : state.rows) std::ranges::sort(lines);
    return state;
}

std::string Dump(const State& state) {
    std::string all;
    for (const auto& [field, value] : state.save) all += fmt::format("save.{} {}\n", field, value);
    for (const auto& [table, rows] : state.rows) {
        for (const std::string& row : rows) all += fmt::format("{} {}\n", table, row);
    }
    return all;
}

namespace {

/// Keys of the two maps whose values differ, or that only one has.
template <class Map>
std::set<std::string> Differing(const Map& a, const Map& b) {
    std::set<std::string> keys;
    for (const auto& [key, value] : a) {
        if (const auto other = b.find(key); other == b.end() || other->second != value) keys.insert(key);
    }
    for (const auto& [key, value] : b) {
        if (!a.contains(key)) keys.insert(key);
    }
    return keys;
}

/// The rows that a play killed after the answer is held to, where the same play left running may hold others: a kill
/// ends what the answer began (a result's pop-up and the steps that it waits for), and the start after it does what a
/// start does. Of each row the play under the fault holds exactly as many as one of the two: what both hold, the
/// answer's effect among it, it must hold too, as often, and nothing that neither holds.
State AsOneOf(const State& killed, const State& running, const State& seen) {
    State bounded = killed;
    std::set<std::string> tables;
    for (const State* state : {&killed, &running, &seen}) {
        for (const auto& [table, rows] : state->rows) tables.insert(table);
    }
    for (const std::string& table : tables) {
        std::map<std::string, std::pair<size_t, size_t>> counts;  // in the killed play, in the running one
        const auto rowsOf = [&table](const State& state) {
            const auto found = state.rows.find(table);
            return found == state.rows.end() ? std::vector<std::string>{} : found->second;
        };
        for (const std::string& row : rowsOf(killed)) ++counts[row].first;
        for (const std::string& row : rowsOf(running)) ++counts[row].second;
        std::map<std::string, size_t> held;
        for (const std::string& row : rowsOf(seen)) ++held[row];
        std::vector<std::string> wanted;
        for (const auto& [row, count] : counts) {
            const size_t seenCount = held.contains(row) ? held.at(row) : size_t{0};
            // Another count is set beside the nearer of the two, which the description then shows.
            const auto distance = [seenCount](size_t count) {
                return seenCount > count ? seenCount - count : count - seenCount;
            };
            const size_t expected = distance(count.first) <= distance(count.second) ? count.first : count.second;
            wanted.insert(wanted.end(), expected, row);
        }
        std::ranges::sort(wanted);
        if (wanted.empty()) {
            bounded.rows.erase(table);
        } else {
            bounded.rows[table] = std::move(wanted);
        }
    }
    return bounded;
}

/// `against` names the play that `expected` comes from.
std::string Describe(const State& expected, const State& seen, const std::set<std::string>& ignored,
                     std::string_view against = "without the fault") {
    std::vector<std::string> parts;
    for (const std::string& field : Differing(expected.save, seen.save)) {
        if (ignored.contains(field)) continue;
        const auto value = [&field](const State& state) {
            const auto found = state.save.find(field);
            return found == state.save.end() ? std::string("none") : found->second.substr(0, 80);
        };
        parts.push_back(fmt::format("save.{} {} ({} {})", field, value(seen), against, value(expected)));
    }
    for (const std::string& table : Differing(expected.rows, seen.rows)) {
        if (ignored.contains(table)) continue;
        const auto count = [&table](const State& state) {
            const auto found = state.rows.find(table);
            return found == state.rows.end() ? size_t{0} : found->second.size();
        };
        const auto& rows = seen.rows.contains(table) ? seen.rows.at(table) : std::vector<std::string>{};
        const auto& wanted = expected.rows.contains(table) ? expected.rows.at(table) : std::vector<std::string>{};
        std::vector<std::string> extra, missing;
        std::ranges::set_difference(rows, wanted, std::back_inserter(extra));
        std::ranges::set_difference(wanted, rows, std::back_inserter(missing));
        // Where the first row that differs parts from the one it stands for: a row can be long.
        const size_t from = extra.empty() || missing.empty()
                                ? 0
                                : static_cast<size_t>(std::ranges::mismatch(extra.front(), missing.front()).in1 -
                                                      extra.front().begin());
        const auto near = [from](const std::string& row) {
            constexpr size_t before = 60, length = 160;
            const size_t start = from > before ? from - before : 0;
            return (start > 0 ? "…" : "") + row.substr(start, length);
        };
        parts.push_back(fmt::format("{}: {} rows ({} {}){}{}", table, count(seen), against, count(expected),
                                    extra.empty() ? "" : "; this: " + near(extra.front()),
                                    missing.empty() ? "" : fmt::format("; {}: {}", against, near(missing.front()))));
    }
    if (!seen.outbox.empty()) parts.push_back("a letter was never settled: " + seen.outbox.substr(0, 200));
    return game::Join(parts, "; ");
}

/// A request that the fault failed, and that the game was told had failed, may leave the game's own row saying so:
/// the failure is what happened, and recording it is honest. Takes away from `seen` one analytics row of an error
/// that the play without the fault has not, if that is all that it has more of its analytics; what was granted,
/// counted or stored is compared as it stands, so that a loss is seen beside its error row.
void ForgiveOwnError(const State& expected, State& seen) {
    static const std::regex errorRow{R"(.*"event_name":"[A-Za-z0-9_]*_Error".*)"};
    const auto wanted = expected.rows.find("public.game_events");
    const auto rows = seen.rows.find("public.game_events");
    if (rows == seen.rows.end()) return;
    const std::vector<std::string> none;
    const std::vector<std::string>& before = wanted == expected.rows.end() ? none : wanted->second;
    std::vector<std::string> extra, missing;
    std::ranges::set_difference(rows->second, before, std::back_inserter(extra));
    std::ranges::set_difference(before, rows->second, std::back_inserter(missing));
    if (extra.size() != 1 || !missing.empty() || !std::regex_match(extra.front(), errorRow)) return;
    rows->second.erase(std::ranges::find(rows->second, extra.front()));
    if (rows->second.empty()) seen.rows.erase(rows);
}

/// Tables that hold the save, or copy where it stood (the statistics, the profile that others see, and the analytics
/// rows that the game sends as it goes through a start, a funnel or a grant): the save itself is compared by its
/// fields, and a spoiled file sets them back with it.
const std::set<std::string> tablesOfTheSave{"public.user_saves", "public.user_sortable_data", "public.users",
                                            "public.game_events"};

/// After a storage fault, beside the play killed at the same moment with its file whole. The server keeps what it
/// granted and counted, so what it holds of the players must be as there, less its copies of the save. The save may
/// have lost what its file alone held; but a field that the request moved, its cost as it was posted or what its
/// answer paid, must hold what it holds there: the server carried the request out once, and the save takes it in once.
std::string DescribeStorage(const State& expected, const State& seen, const std::set<std::string>& moved,
                            const std::set<std::string>& ignored) {
    std::vector<std::string> parts;
    const auto value = [](const State& state, const std::string& field) {
        const auto found = state.save.find(field);
        return found == state.save.end() ? std::string("none") : found->second.substr(0, 80);
    };
    for (const std::string& field : Differing(expected.save, seen.save)) {
        if (ignored.contains(field) || !moved.contains(field)) continue;
        parts.push_back(fmt::format("save.{} {} (killed with its file whole {}), which the request moved", field,
                                    value(seen, field), value(expected, field)));
    }
    State expectedRows = expected, seenRows = seen;
    for (State* state : {&expectedRows, &seenRows}) {
        state->save.clear();
        for (const std::string& table : tablesOfTheSave) state->rows.erase(table);
    }
    const std::string rows = Describe(expectedRows, seenRows, ignored, "killed with its file whole");
    if (!rows.empty()) parts.push_back(rows);
    return game::Join(parts, "; ");
}

/// Whether the request's letter waits in the save.
bool Waits(const game::MainSaveData& save, const std::string& requestId) {
    return std::ranges::any_of(game::SavedLetters.Of(save),
                               [&](const game::Outbox::Letter& letter) { return letter.Id == requestId; });
}

/// Whether the fault was done to the request: it was spoiled, and unless the fault keeps it from the server, it
/// reached the server.
bool Fell(const driver::LocalTransport& network, const std::string& path, Spoiler spoiler) {
    return std::ranges::any_of(network.sent, [&](const driver::LocalTransport::Sent& sent) {
        const bool keptAway = spoiler == Spoiler::Drop || spoiler == Spoiler::KillSent;
        return sent.path == path && sent.spoiled == spoiler && (keptAway || sent.status != 0);
    });
}

/// One play of the scenario up to the end of the step in which the request left, then the game is brought home:
/// the faults end, the game is left and opened again (or only opened, when the fault killed it), and time passes.
struct Play {
    State state;
    std::string replay;
    /// Until when it settled.
    harness::Instant settledAt;
    /// The save's fields that the request moved, and the save as it stood when a storage fault killed the game.
    std::set<std::string> moved;
    std::map<std::string, std::string> atKill;
};

/// Follows the request through the frames of the step that sends it, for the fields of the save that it moves: in
/// the frame in which it left, what its post took; and from the moment its answer was taken in, what that paid. What
/// the game did meanwhile, while the answer was on its way, is not the request's.
class MovedFields {
public:
    MovedFields(drive::Player& player, std::string path)
        : player(player), path(std::move(path)), from(player.network.sent.size()) {
        player.network.onAnswer = [this](size_t record) { Answered(record); };
    }
    ~MovedFields() { player.network.onAnswer = nullptr; }
    MovedFields(const MovedFields&) = delete;
    MovedFields& operator=(const MovedFields&) = delete;

    void AfterFrame() {
        if (done || !player.Running()) return;
        std::string record = player.Save().ToJson();
        const auto& sent = player.network.sent;
        if (!leftAt) {
            if (const auto left = First(); left) {
                leftAt = *left;
                letter = IsLetter(sent[*left]);
                // Only a kind that costs takes something from the save as it is posted; what else the game did in that
                // frame, such as a purchase made on the device whose score the letter records, is not the request's.
                const game::LetterKind* kind = game::FindLetterKind(sent[*left].kind);
                if (letter && kind && kind->costs) windows.emplace_back(previous.empty() ? record : previous, record);
            }
        }
        // A letter's reader takes its answer in the frame in which the letter leaves the save. A plain call's answer
        // comes a moment after the server has carried the call out, and its caller takes it on from the moment that
        // it is handed over, in that frame and the next few.
        if (leftAt && !taking && sent[*leftAt].status != 0 &&
            (letter ? !Waits(player.Save(), sent[*leftAt].requestId) : handedOver.has_value())) {
            taking = true;
            windows.emplace_back(letter ? previous : *handedOver, record);
        }
        if (taking) {
            windows.back().second = record;
            constexpr int framesOfACall = 4;
            done = letter || ++framesTaking == framesOfACall;
        }
        previous = std::move(record);
    }

    std::set<std::string> Moved(const Names& names) const {
        std::set<std::string> moved;
        for (const auto& [before, after] : windows)
            moved.merge(Differing(FieldsOf(before, names), FieldsOf(after, names)));
        return moved;
    }

private:
    /// The first request of the path that left since the step began.
    std::optional<size_t> First() const {
        const auto& sent = player.network.sent;
        for (size_t index = from; index < sent.size(); ++index) {
            if (sent[index].path == path) return index;
        }
        return std::nullopt;
    }

    bool IsLetter(const driver::LocalTransport::Sent& request) const {
        return !request.requestId.empty() && Waits(player.Save(), request.requestId);
    }

    /// A plain call's answer is about to be handed to its caller: the save as it stands is what the answer finds.
    void Answered(size_t record) {
        if (handedOver || !player.Running() || First() != record || IsLetter(player.network.sent[record])) return;
        handedOver = player.Save().ToJson();
    }

    drive::Player& player;
    std::string path;
    size_t from;
    std::optional<size_t> leftAt;
    bool letter = false;
    bool taking = false;
    bool done = false;
    int framesTaking = 0;
    std::string previous;
    /// The save as a plain call's answer was handed to its caller.
    std::optional<std::string> handedOver;
    /// The save before and after each stretch of frames in which the request moved it.
    std::vector<std::pair<std::string, std::string>> windows;
};

/// The steps that a storage fault adds before the request leaves: the server stores the save as it is, so that a
/// spoiled file loses only what the request changes, and the fault begins.
std::vector<std::string> BeforeStorageFault(Fault fault, bool upload = true) {
    std::vector<std::string> lines;
    if (upload) lines.emplace_back("upload");
    if (fault == Fault::Older) lines.emplace_back("keep-file before save");
    if (fault == Fault::Unwritable) lines.emplace_back("unwritable save");
    return lines;
}

/// And once the server has carried the request out and a moment has passed: the kill, and the file as the fault
/// leaves it at the next start.
std::vector<std::string> AfterStorageFault(Fault fault) {
    std::vector<std::string> lines{"kill"};
    if (fault == Fault::Spoiled) lines.emplace_back("spoil save");
    if (fault == Fault::Older) lines.emplace_back("restore-file before");
    if (fault == Fault::Unwritable) lines.emplace_back("unwritable off");
    return lines;
}

/// How long a game that starts again may take to ask for what a letter kept in memory carried.
constexpr engine::Duration askingAgain = 30s;

/// A letter kept in memory only, since it carries what must never be stored on the device, is forgotten when the game
/// ends before the server has it, and the game that starts again asks the player for it once more. The player answers
/// as in the scenario: into each input that the game shows, what the scenario last typed into an input of that name,
/// then the control that the scenario pressed last before the request left. Every play is answered so, and one in
/// which the game asks nothing is left as it is; both sides are then compared in full. Gives the replay's lines.
std::string AnswerAgain(drive::World& world, const std::vector<drive::Step>& steps, size_t sendingStep) {
    std::map<std::string, std::string> typed;
    std::optional<std::string> pressed;
    for (size_t index = 0; index <= sendingStep && index < steps.size(); ++index) {
        const drive::Step& step = steps[index];
        const std::string& target = step.arguments.empty() ? step.line : step.arguments.front();
        const std::string name = target.substr(target.rfind('.') + 1);
        if (step.verb == "type" && step.arguments.size() == 2) typed[name] = step.arguments[1];
        if (step.verb == "tap") pressed = target;
    }
    if (!pressed || typed.empty()) return {};
    const auto reachable = [&world](const std::string& ending) -> ui::Widget* {
        for (ui::Widget* widget : world.Matching(ending)) {
            if (widget->Reachable()) return widget;
        }
        return nullptr;
    };
    if (!world.PassUntil([&] { return reachable(*pressed) != nullptr; }, askingAgain)) return {};
    std::string replay;
    for (const auto& [name, text] : typed) {
        for (ui::Widget* widget : world.Matching(name)) {
            if (!dynamic_cast<ui::Input*>(widget) || !widget->Reachable()) continue;
            const std::string line = fmt::format("type {} \"{}\"", widget->Path(), text);
            drive::Perform(world, drive::ReadStep(line));
            replay += line + '\n';
        }
    }
    const std::string line = "tap " + reachable(*pressed)->Path();
    drive::Perform(world, drive::ReadStep(line));
    return replay + line + '\n';
}

/// Without `until`, it settles for a while after the step; plays that are compared settle until the same moment. After
/// the step the game is quit and started again, unless `playOn`: then the game that played the step settles as it runs.
Play PlayUpTo(const std::filesystem::path& scenario, const Sending& sending, std::optional<Fault> spoiler,
              std::optional<harness::Instant> settleUntil, bool withoutIds, bool playOn = false) {
    const std::vector<drive::Step> steps = drive::ReadScript(scenario);
    drive::World world({});
    std::string replay;
    const bool storage = spoiler && (IsStorage(*spoiler) || *spoiler == Fault::KillAfter);
    // Steps of the sending player's, in the play and in its replay.
    const auto perform = [&](const std::vector<std::string>& lines) {
        const std::string current = world.CurrentName();
        world.SwitchTo(sending.player);
        replay += fmt::format("player {}\n", sending.player);
        for (const std::string& line : lines) {
            replay += line + '\n';
            try {
                drive::Perform(world, drive::ReadStep(line));
            } catch (const drive::Failure&) {
                // A scenario that keeps its uploads from the server plays on: the save is then set back further.
                if (line != "upload") throw;
            }
        }
        world.SwitchTo(current);
        replay += fmt::format("player {}\n", current);
    };
    std::optional<MovedFields> moved;
    size_t sentBefore = 0;
    // A step that starts the game sends the request while the game starts, and nothing could store the save before:
    // the request is held on the device until the game runs, and the server has stored the save that it started from,
    // set up as the scenario wants it.
    bool held = false;
    for (size_t index = 0; index <= sending.step && index < steps.size(); ++index) {
        const drive::Step& step = steps[index];
        if (index == sending.step && storage) {
            world.SwitchTo(sending.player);
            drive::Player& player = world.Current();
            sentBefore = player.network.sent.size();
            if (*spoiler == Fault::KillAfter) {
                moved.emplace(player, sending.path);
                world.afterFrame = [&] { moved->AfterFrame(); };
            }
            if (player.Running()) {
                perform(BeforeStorageFault(*spoiler));
            } else if (sending.path == uploadPath) {
                // The request is the upload itself, which stores what the game starts from.
                perform(BeforeStorageFault(*spoiler, false));
            } else {
                held = true;
                perform({"fault hold " + sending.path});
            }
        } else if (index == sending.step && spoiler) {
            const std::string current = world.CurrentName();
            world.SwitchTo(sending.player);
            world.Current().network.SpoilOne(SpoilerOf(*spoiler), sending.path, 0);
            world.SwitchTo(current);
            replay += fmt::format("player {}\nfault {} {}\nplayer {}\n", sending.player, NameOf(*spoiler), sending.path,
                                  current);
        }
        replay += step.line + '\n';
        for (const auto& [name, player] : world.Players()) player->network.forgetIds = withoutIds;
        try {
            drive::Perform(world, step);
        } catch (const std::exception&) {
            // Under a fault the scenario's own expectations may fail: what counts is where the game ends up.
            if (!spoiler || index < sending.step) throw;
        }
        if (index == sending.step && held) {
            const engine::ScopeExit release([&] { perform({"fault release"}); });
            if (world.Players().at(sending.player)->Runtime().SceneName() != game::MainScene)
                throw drive::Failure("the game cannot start while the request waits");
            perform(BeforeStorageFault(*spoiler));
        }
    }
    std::string atKill;
    if (storage) {
        // The fault falls a few seconds after the server has carried the request out, in which the answer may come.
        const drive::Player& player = *world.Players().at(sending.player);
        const auto& sent = player.network.sent;
        const auto reached = [&] {
            return std::any_of(
                sent.begin() + static_cast<ptrdiff_t>(std::min(sentBefore, sent.size())), sent.end(),
                [&](const auto& request) { return request.path == sending.path && request.status != 0; });
        };
        const harness::Instant stepEnded = world.backend.Now();
        if (!world.PassUntil(reached, lateness)) throw drive::Failure("the request never reached the server");
        world.Pass(afterStorageFault);
        replay += fmt::format("player {}\nwait {}s\nplayer {}\n", sending.player,
                              engine::Duration(world.backend.Now() - stepEnded).Seconds(), world.CurrentName());
        if (player.Running()) atKill = player.Save().ToJson();
        perform(AfterStorageFault(*spoiler));
        world.afterFrame = nullptr;
    }
    const harness::Instant until = settleUntil.value_or(world.backend.Now() + settling.Ticks());
    world.SwitchTo(sending.player);
    drive::Player& player = world.Current();
    if (spoiler && !storage && !Fell(player.network, sending.path, SpoilerOf(*spoiler))) {
        throw drive::Failure("the fault never fell: the request was given up before it reached the server");
    }
    replay += fmt::format("player {}\nfault none\nnet on\nbackend on\n", sending.player);
    player.network.ClearFaults();
    player.network.online = true;
    world.backend.running = true;
    if (!playOn || !player.Running()) {
        if (player.Running()) {
            replay += "quit\n";
            player.Runtime().Quit();
            player.Kill();
        }
        replay += "start\n";
        drive::Perform(world, drive::ReadStep("start"));
        if (const game::LetterKind* kind = game::FindLetterKind(sending.kind); kind && kind->inMemory) {
            replay += AnswerAgain(world, steps, sending.step);
        }
    }
    if (world.backend.Now() < until) world.Pass(engine::Duration(until - world.backend.Now()));
    world.PassUntil([&] { return !player.Running() || game::SavedLetters.Of(player.Save()).empty(); }, lateness);
    if (!player.Running()) throw drive::Failure("the game ended by itself while it settled");
    Play play{Capture(world, sending.player), replay, until};
    const Names names = NamesOf(world);
    if (!atKill.empty()) play.atKill = FieldsOf(atKill, names);
    if (moved) play.moved = moved->Moved(names);
    return play;
}

}  // namespace

std::string_view NameOf(Fault fault) {
    constexpr std::array names{"repeat",        "lose",  "drop",  "delay",      "kill-sent", "kill-lost",
                               "kill-answered", "spoil", "older", "unwritable", "kill-after"};
    return names.at(static_cast<size_t>(fault));
}

bool IsStorage(Fault fault) {
    return std::ranges::find(storageFaults, fault) != storageFaults.end();
}

std::optional<Fault> FaultNamed(std::string_view name) {
    for (const Fault fault : allFaults) {
        if (NameOf(fault) == name) return fault;
    }
    return std::nullopt;
}

std::vector<Sending> Record(const std::filesystem::path& scenario) {
    const std::vector<drive::Step> steps = drive::ReadScript(scenario);
    drive::World world({});
    std::map<std::string, size_t> seen;
    std::vector<Sending> sendings;
    for (size_t index = 0; index < steps.size(); ++index) {
        drive::Perform(world, steps[index]);
        for (const auto& [name, player] : world.Players()) {
            const auto& sent = player->network.sent;
            for (size_t& known = seen[name]; known < sent.size(); ++known) {
                sendings.push_back({index, name, sent[known].path, !sent[known].requestId.empty(),
                                    sent[known].status != 0, sent[known].kind});
            }
        }
    }
    return sendings;
}

Trial Try(const std::filesystem::path& scenario, const Sending& sending, const std::vector<Fault>& faults,
          bool withoutIds) {
    const Play first = PlayUpTo(scenario, sending, std::nullopt, std::nullopt, withoutIds);
    const harness::Instant until = first.settledAt;
    const Play second = PlayUpTo(scenario, sending, std::nullopt, until, withoutIds);

    Trial trial;
    std::set<std::string> ignored = Differing(first.state.save, second.state.save);
    ignored.merge(Differing(first.state.rows, second.state.rows));
    trial.unsteady.assign(ignored.begin(), ignored.end());
    trial.unsteadiness = Describe(first.state, second.state, {});

    const auto isKill = [](Fault fault) { return fault == Fault::KillSent || fault == Fault::KillLost; };
    // A play that cannot be made fails every fault that is set beside it.
    const auto beside = [&](Fault reference, bool wanted) {
        std::pair<std::optional<Play>, std::string> play;
        if (!wanted) return play;
        try {
            play.first = PlayUpTo(scenario, sending, reference, until, withoutIds);
        } catch (const std::exception& error) {
            play.second = error.what();
        }
        return play;
    };
    const auto [killed, killedWrong] = beside(Fault::KillAnswered, std::ranges::any_of(faults, isKill));
    // The same play with the answer taken in, where the game that took it plays on.
    std::optional<Play> running;
    std::string runningWrong;
    if (std::ranges::any_of(faults, isKill)) {
        try {
            running = PlayUpTo(scenario, sending, std::nullopt, until, withoutIds, true);
        } catch (const std::exception& error) {
            runningWrong = error.what();
        }
    }
    const auto [whole, wholeWrong] = beside(Fault::KillAfter, std::ranges::any_of(faults, IsStorage));
    // What the start after the kill moves by itself, a count of starts say, is not the request's.
    std::set<std::string> moved;
    if (whole)
        std::ranges::set_difference(whole->moved, Differing(whole->atKill, whole->state.save),
                                    std::inserter(moved, moved.end()));
    for (const Fault fault : faults) {
        Verdict verdict{fault};
        try {
            if (isKill(fault) && !killed) throw drive::Failure("killed with the answer taken in: " + killedWrong);
            if (isKill(fault) && !running) throw drive::Failure("running with the answer taken in: " + runningWrong);
            if (IsStorage(fault) && !whole) throw drive::Failure("killed with its file whole: " + wholeWrong);
            Play spoiled = PlayUpTo(scenario, sending, fault, until, withoutIds);
            if (fault == Fault::Lose || fault == Fault::Drop) ForgiveOwnError(first.state, spoiled.state);
            verdict.difference = isKill(fault)      ? Describe(AsOneOf(killed->state, running->state, spoiled.state),
                                                               spoiled.state, ignored, "killed after the answer")
                                 : IsStorage(fault) ? DescribeStorage(whole->state, spoiled.state, moved, ignored)
                                                    : Describe(first.state, spoiled.state, ignored);
            verdict.replay = spoiled.replay;
        } catch (const std::exception& error) {
            verdict.difference = fmt::format("the play went wrong: {}", error.what());
        }
        verdict.holds = verdict.difference.empty();
        trial.verdicts.push_back(std::move(verdict));
    }
    return trial;
}

std::vector<std::string> WritingPaths(driver::LocalBackend& backend) {
    const std::string all = backend.Sql(R"(
        select string_agg(path, E'\n' order by path) from (
            select '/function/' || proname path from pg_proc
            where pronamespace = 'public'::regnamespace and prokind = 'f' and provolatile = 'v'
              and has_function_privilege('tollbrisk_player', oid, 'execute')
            union all
            select '/table/' || relname || '/' || action from pg_class, unnest(array['insert', 'upsert']) action
            where relnamespace = 'public'::regnamespace and relkind in ('r', 'p')
              and has_table_privilege('tollbrisk_player', oid, 'insert')
              and (action = 'insert' or has_table_privilege('tollbrisk_player', oid, 'update'))) paths)");
    std::vector<std::string> paths;
    for (const std::string& line : game::SplitLines(all)) {
        if (!line.empty()) paths.push_back(line);
    }
    return paths;
}

bool Writes(driver::LocalBackend& backend, const std::string& path) {
    const std::vector<std::string> route = game::Split(path.substr(1), "/");
    if (route.size() == 3 && route[0] == "table") return route[2] == "insert" || route[2] == "upsert";
    if (route.size() != 2 || route[0] != "function") return false;
    return backend.Sql(fmt::format("select coalesce(bool_or(provolatile = 'v'), false) from pg_proc where pronamespace "
                                   "= 'public'::regnamespace and proname = {}",
                                   Quoted(route[1]))) == "t";
}

}  // namespace faults
