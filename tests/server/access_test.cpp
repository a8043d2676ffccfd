// Tries every table and function as its owner, as a stranger and as nobody, against the rules in access/*.json.
// docs/server.md describes those files.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/server/backend.h"

namespace tests {
namespace {

// The order is the rank: Allows compares these numbers, so a new role must stand between those
// with fewer and those with more rights.
enum Role { Nobody, Stranger, Owner };
constexpr Role kRoles[] = {Nobody, Stranger, Owner};
constexpr const char* kRoleNames[] = {"nobody", "a stranger", "the owner"};

// A level admits the roles that rank at least as high as its entry; "none" lies above Owner, so no
// role reaches it. An unknown level makes `at` throw, so a misspelt one cannot pass for a refusal.
bool Allows(const std::string& level, Role role) {
    const std::map<std::string, int> leastRole = {
        {"everyone", Nobody}, {"players", Stranger}, {"owner", Owner}, {"none", Owner + 1}};
    return role >= leastRole.at(level);
}

struct Rule {
    std::string name;
    Json terms;
    /// The SQL that its file runs first.
    Json setup;
};

// GoogleTest finds this by the argument's type and prints the name instead of raw bytes.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

// A section is either a list of names or an object from name to terms. A file without the section
// gives null, which has no items. Each rule carries its file's setup, since the tests run rule by
// rule.
std::vector<Rule> RulesOf(const std::string& section) {
    std::vector<Rule> rules;
    for (const auto& entry : std::filesystem::directory_iterator(ACCESS_RULES)) {
        const Json file = Json::parse(std::ifstream(entry.path()));
        const Json entries = file.value(section, Json());
        for (const auto& item : entries.items()) {
            const std::string name = entries.is_array() ? item.value().get<std::string>() : item.key();
            rules.push_back({name, item.value(), file.value("setup", Json())});
        }
    }
    return rules;
}

// GoogleTest takes only letters, digits and underscores here, and wants each name once within a
// suite.
std::string NameOf(const testing::TestParamInfo<Rule>& info) {
    return info.param.name;
}

class Access : public BackendTest {
protected:
    const Player& As(Role role) const { return role == Owner ? ann : role == Stranger ? bob : nobody; }

    // Works on the dumped text, so marks are replaced at any depth and in keys too. Nobody's id is
    // empty, so `$caller` becomes "" for that role. The inner loop ends only because an id does
    // not contain its own mark.
    Json Filled(const Json& pattern, Role caller = Owner) const {
        std::string text = pattern.dump();
        const std::pair<std::string, std::string> ids[] = {
            {"$owner", ann.id}, {"$stranger", bob.id}, {"$caller", As(caller).id}};
        for (const auto& [mark, id] : ids) {
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), id);
        }
        return Json::parse(text);
    }

    void Arrange(const Json& statements) {
        for (const Json& sql : Filled(statements)) Sql(sql);
    }

    // `array(...)` over no rows is an empty array, not null, so callers can compare with an empty
    // list.
    Json Names(const std::string& query) { return Json::parse(Sql(fmt::format("select to_json(array({}))", query))); }

    // A misspelt key would go unnoticed otherwise, because the tests read most terms with
    // defaults.
    void ExpectKnownKeys(const Json& terms, const std::set<std::string>& known) {
        for (const auto& item : terms.items()) EXPECT_TRUE(known.contains(item.key())) << "unknown key " << item.key();
    }
};

TEST_F(Access, EveryTableAndFunctionHasExactlyOneRule) {
    std::vector<std::string> ruled;
    for (const char* section : {"content", "closed", "tables", "functions"}) {
        for (const Rule& rule : RulesOf(section)) ruled.push_back(rule.name);
    }
    const std::vector<std::string> served = Names(R"(
        select relname from pg_class where relnamespace = 'public'::regnamespace and relkind in ('r', 'p', 'v', 'm', 'f')
        union all select proname from pg_proc where pronamespace = 'public'::regnamespace)");
    // Fails on a served name without a rule, on a rule for something gone and on a name ruled
    // twice.
    EXPECT_THAT(ruled, testing::UnorderedElementsAreArray(served));
}

TEST_F(Access, TheSchemaKeepsTheHouseRules) {
    const std::string tables = "select relname from pg_class c where relnamespace = 'public'::regnamespace and ";
    const std::string functions = R"(
        select proname from pg_proc p where pronamespace::regnamespace::text in ('public', 'private')
        and not exists (select from pg_depend where objid = p.oid and deptype = 'e') and prokind = 'f' and )";
    // Each query lists the offenders, so the right answer is an empty list. A `prosecdef` function
    // runs with its owner's rights, so its search_path must not come from the caller. One that
    // reads the system clock would ignore the time that the tests move.
    const std::pair<const char*, std::string> offences[] = {
        {"no row-level security", tables + "relkind = 'r' and not relrowsecurity"},
        {"players can delete",
         tables + "relkind = 'r' and has_table_privilege('tollbrisk_player', oid, 'delete, truncate')"},
        {"open to every role", functions + "has_function_privilege('public', oid, 'execute')"},
        {"search_path not fixed", functions + "prosecdef and coalesce(proconfig::text, '') not like '%search_path%'"},
        {"reads the time past app_now()", functions + R"(proname <> 'app_now' and pg_get_functiondef(oid)
                        ~* '\m(now\(|current_timestamp|current_date|localtimestamp|clock_timestamp)')"},
        {"players can name private things",
         "select nspname from pg_namespace where nspname = 'private' and has_schema_privilege('tollbrisk_player', oid, "
         "'usage')"},
    };
    for (const auto& [offence, query] : offences) EXPECT_EQ(Names(query), Json::array()) << offence;
}

TEST_F(Access, ContentIsReadOnlyAndClosedTablesAreClosed) {
    for (const bool readable : {true, false}) {
        for (const Rule& rule : RulesOf(readable ? "content" : "closed")) {
            SCOPED_TRACE(rule.name);
            for (const Role role : kRoles) EXPECT_EQ(Select(As(role), rule.name).status, readable ? 200 : 403);
            const std::string table = fmt::format("'\"{}\"'::regclass", rule.name);
            // Content has exactly one policy, whose condition holds for all rows, and a closed
            // table has none.
            EXPECT_EQ(Names("select pg_get_expr(polqual, polrelid) from pg_policy where polrelid = " + table),
                      readable ? Json::array({"true"}) : Json::array());
            for (const char* role : {"tollbrisk_player", "tollbrisk_guest"}) {
                // Asks about columns, since a grant on one column does not show as a grant on the
                // table.
                EXPECT_EQ(Sql(fmt::format("select has_any_column_privilege('{}', {}, 'insert, update')", role, table)),
                          "f");
            }
        }
    }
}

class TableAccess : public Access, public testing::WithParamInterface<Rule> {
protected:
    void SetUp() override {
        ExpectKnownKeys(terms, {"row", "select", "look_up", "insert", "replace", "on_conflict", "hidden", "forbidden"});
        Arrange(GetParam().setup);
    }

    // The replica role turns off ordinary triggers and foreign key checks, so rows that refer to
    // this table do not stop the delete. `set local` ends with the transaction, so it must share
    // one with the delete.
    void Empty() { Sql(fmt::format("set local session_replication_role = replica; delete from \"{}\"", table)); }

    /// Leaves the rule's row as the only one, and gives it as stored.
    Json Plant() {
        Empty();
        // Only the row's own columns are named, so that the others get their defaults;
        // json_populate_record alone would make them null.
        std::vector<std::string> columns;
        for (const auto& item : row.items()) columns.push_back('"' + item.key() + '"');
        return Json::parse(Sql(fmt::format(R"(insert into "{0}" as planted ({1}) select {1}
                                              from json_populate_record(null::"{0}", $row${2}$row$) returning to_json(planted))",
                                           table, fmt::join(columns, ", "), row.dump())));
    }

    void ExpectRead(const Reply& reply, bool allowed) {
        // Row-level security hides rows without an error, so 200 with an empty list counts as not
        // read. A status other than these two fails, even where reading is not allowed.
        EXPECT_THAT(reply.status, testing::AnyOf(200, 403)) << reply;
        EXPECT_EQ(reply.Ok() && !reply.body.empty(), allowed) << reply;
    }

    void TryReading(Role role) {
        const Json planted = Plant();
        ExpectRead(Select(As(role), table), Allows(terms.value("select", "none"), role));
        const Json lookUps = terms.value("look_up", Json::object());
        for (const auto& item : lookUps.items()) {
            Json query = Where(item.key(), planted.at(item.key()));
            ExpectRead(Select(As(role), table, query), Allows(item.value(), role));
            // The planted row still matches, so only the rule can hide it. A range is no look-up
            // and needs the level of `select`.
            query["filters"][0]["op"] = "gte";
            ExpectRead(Select(As(role), table, query), Allows(terms.value("select", "none"), role));
        }
        for (const Json& column : terms.value("hidden", Json::array())) {
            // Refused to the owner too. Filtering by the column must fail as well, since the
            // presence of a row would give its value away.
            EXPECT_EQ(Select(As(role), table, {{"columns", {column}}}).status, 403) << column;
            // Even a right guess, which is of the column's type.
            const Json& stored = planted.at(column.get<std::string>());
            EXPECT_EQ(Select(As(role), table, Where(column, stored.is_null() ? Json("guess") : stored)).status, 403)
                << column;
        }
    }

    void TryWriting(Role role) {
        Plant();
        const bool mayReplace = Allows(terms.value("replace", "none"), role);
        const Reply replaced = Upsert(As(role), table, row, terms.value("on_conflict", Json()));
        // The planted row was the only one, so a count of 2 means that the upsert added a row and
        // replaced nothing.
        const bool added = Sql(fmt::format("select count(*) from \"{}\"", table)) == "2";
        EXPECT_EQ(replaced.Ok() && !added, mayReplace) << replaced;

        // With the planted row still there, the insert could collide with it and fail for a reason
        // other than access.
        Empty();
        const Reply inserted = Insert(As(role), table, row);
        EXPECT_EQ(inserted.status, Allows(terms.value("insert", "none"), role) ? 200 : 403) << inserted;
    }

    const std::string table = GetParam().name;
    // Must stand before `row`, which is read from it. The ids come from players that the base
    // class has signed up by then.
    const Json terms = Filled(GetParam().terms);
    const Json row = terms.at("row");
};

TEST_P(TableAccess, FollowsItsRule) {
    for (const Role role : kRoles) {
        SCOPED_TRACE(kRoleNames[role]);
        TryReading(role);
        TryWriting(role);
    }
    for (const Json& change : terms.value("forbidden", Json::array())) {
        Empty();
        Json changed = row;
        changed.update(change);
        EXPECT_THAT(Insert(ann, table, changed).status, testing::AnyOf(400, 403)) << change;
    }
    // The attempts above try one row; this shows that no column is open to updates at all.
    if (!terms.contains("replace")) {
        EXPECT_EQ(Sql(fmt::format("select has_any_column_privilege('tollbrisk_player', '\"{}\"', 'update')", table)),
                  "f");
    }
}

INSTANTIATE_TEST_SUITE_P(, TableAccess, testing::ValuesIn(RulesOf("tables")), NameOf);

class FunctionAccess : public Access, public testing::WithParamInterface<Rule> {};

TEST_P(FunctionAccess, FollowsItsRule) {
    const auto& [function, terms, setup] = GetParam();
    ExpectKnownKeys(terms, {"call", "arguments", "setup", "stranger_gets"});
    Arrange(setup);
    Arrange(terms.value("setup", Json()));
    for (const Role role : kRoles) {
        SCOPED_TRACE(kRoleNames[role]);
        // The roles share one database, so a call sees what the earlier ones left.
        const Reply reply = Call(As(role), function, Filled(terms.value("arguments", Json::object()), role));
        if (Allows(terms.at("call"), role)) {
            EXPECT_TRUE(reply.Ok()) << reply;
            // With `stranger_gets` a stranger is answered, not refused. If `call` is "owner" and
            // `stranger_gets` is 0, bob gets 200 and 0, ann must get something else, and nobody
            // still gets 400 or 403.
            if (terms.contains("stranger_gets")) EXPECT_NE(reply.body, terms["stranger_gets"]);
        } else if (role == Stranger && terms.contains("stranger_gets")) {
            EXPECT_EQ(reply.Value(), terms["stranger_gets"]);
        } else {
            EXPECT_THAT(reply.status, testing::AnyOf(400, 403)) << reply;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FunctionAccess, testing::ValuesIn(RulesOf("functions")), NameOf);

}  // namespace
}  // namespace tests
