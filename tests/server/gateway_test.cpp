/*
 * Sends table, function and storage requests to the gateway and compares the replies with what the
 * database holds. Table and function requests go through the fixture's helpers as Ann or Bob,
 * while malformed paths and bodies, client keys and files are handed to `Handle` directly. Rows
 * are prepared or read back with `Sql`, which bypasses the gateway, so a reply can be checked
 * against the stored state. The clock stands at 09:00 on 7 January 2030, which is why exact times
 * can be expected.
 */
#include "tests/server/backend.h"

namespace tests {
namespace {

using Gateway = BackendTest;

// Null values come first in both directions, unlike PostgreSQL's own ascending order, which puts
// them last: ascending by value gives b (null), a (5), d (6), c (7), and descending with a limit
// of 2 gives b, c.
TEST_F(Gateway, SelectFiltersOrdersAndLimits) {
    Sql(R"(insert into bundle_data (bundle_name, type, value, bundle_number)
           values ('a', 'Village', 5, 1), ('b', 'Village', null, 2), ('c', 'Map', 7, 3), ('d', 'Village', 6, 4))");
    // A filter value may be a string for a number column: "3" leaves only bundle 4. Filters are
    // joined by "and", an order without a direction ascends, and a value containing quotes is
    // compared as plain text, so it matches no row.
    const std::pair<const char*, Json> cases[] = {
        {R"({"filters": [{"column": "type", "op": "eq", "value": "Map"}]})", {"c"}},
        {R"({"filters": [{"column": "bundle_number", "op": "gt", "value": "3"}]})", {"d"}},
        {R"({"filters": [{"column": "bundle_number", "op": "gte", "value": 2},
                         {"column": "bundle_number", "op": "lte", "value": 3}], "order": {"column": "type"}})",
         {"c", "b"}},
        {R"({"order": {"column": "value", "descending": false}})", {"b", "a", "d", "c"}},
        {R"({"order": {"column": "value", "descending": true}, "limit": 2})", {"b", "c"}},
        {R"({"filters": [{"column": "type", "op": "eq", "value": "' or ''='"}]})", Json::array()},
    };
    for (const auto& [query, names] : cases) {
        EXPECT_EQ(Column(Select(ann, "bundle_data", Json::parse(query)).Value(), "bundle_name"), names) << query;
    }
    EXPECT_EQ(Select(ann, "bundle_data", {{"columns", {"value"}}, {"limit", 1}}).Value(), R"([{"value": 5}])"_json);
}

TEST_F(Gateway, WritesGiveTheStoredRow) {
    // Values that are easily damaged on the way: an explicit null, a nested object, a fraction,
    // and the largest 64-bit integer, which would change if it passed through a double.
    const Json purchase = {{"buyer_id", ann.id},      {"time", "01/07/2030 09:00:00"}, {"price", nullptr},
                           {"buy_amount", INT64_MAX}, {"user_data", {{"Days", 3}}},    {"version", 1.25}};
    // The row carries no id, so the same upsert sent twice adds a second row instead of merging
    // with the first.
    for (const int id : {1, 2}) {
        const Json stored = Upsert(ann, "purchase_list", purchase).Value().at(0);
        EXPECT_EQ(stored["id"], id);
        for (const auto& item : purchase.items()) EXPECT_EQ(stored[item.key()], item.value());
    }

    // The date is read month first: 02/03/2030 is 3 February.
    Upsert(ann, "user_saves", {{"user_id", ann.id}, {"gmail", "a@b"}, {"updated_at", "02/03/2030 04:05:06"}}).Value();
    EXPECT_EQ(Select(ann, "user_saves").Value().at(0)["updated_at"], "2030-02-03T04:05:06+00:00");
    // The same user again merges into the stored row, and a null that is sent replaces the address
    // instead of being skipped.
    const Json save = Upsert(ann, "user_saves", {{"user_id", ann.id}, {"gmail", nullptr}}).Value().at(0);
    EXPECT_EQ(save["gmail"], nullptr);
    // Here a null doesn't stay null: `created_at` comes back as the server's time.
    EXPECT_EQ(Insert(ann, "user_referrals", {{"user_id", ann.id}, {"created_at", nullptr}}).Value().at(0)["created_at"],
              "2030-01-07T09:00:00+00:00");
}

// A field of another JSON kind than its column's type is read as it would be by jsonb_populate_record.
TEST_F(Gateway, AWrittenValueIsReadForItsColumn) {
    // Each value is written to the column named beside it and then read back as text. An object
    // sent to a text column becomes its JSON text with the keys in jsonb's order, so b, a is
    // stored as a, b; an empty string stays empty and doesn't become null; a plain string in a
    // JSON column is stored as a JSON string, with its quotes.
    const struct {
        const char* column;
        Json value;
        const char* stored;
    } cases[] = {
        {"username", 5, "5"},
        {"username", true, "true"},
        {"username", {{"b", {1, 2}}, {"a", "x"}}, R"({"a": "x", "b": [1, 2]})"},
        {"username", "", ""},
        {"coin", "7", "7"},
        {"coin", INT64_MAX, "9223372036854775807"},
        {"global_data", "text", R"("text")"},
        {"global_data", {{"k", {1, nullptr}}}, R"({"k": [1, null]})"},
        {"global_data", nullptr, "null"},
    };
    for (const auto& [column, value, stored] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", column, value.dump()));
        // A failed write must stop the test, since the query below would otherwise read what an
        // earlier case left.
        ASSERT_TRUE(Upsert(ann, "user_sortable_data", {{"userid", ann.id}, {column, value}}).Ok());
        // No filter is needed, because every case writes to Ann's one row. `coalesce` shows a
        // database null and a JSON null alike, so the last case accepts either.
        EXPECT_EQ(Sql(fmt::format("select coalesce({}::text, 'null') from user_sortable_data", column)), stored);
    }
    EXPECT_EQ(Upsert(ann, "user_sortable_data", {{"userid", ann.id}, {"coin", "seven"}}).status, 400);
}

TEST_F(Gateway, UpsertMergesOnTheNamedColumns) {
    // Days 7, 7 and 8 with scores 1, 2 and 3: the second row matches the first on all four named
    // columns and replaces its score, while the third differs in the day and is added. That leaves
    // 2,3.
    for (const auto& [day, score] : {std::pair(7, 1), {7, 2}, {8, 3}}) {
        const Json row = {
            {"userid", ann.id}, {"day_of_year", day}, {"year", 2030}, {"league_number", 1}, {"mission1", score}};
        Upsert(ann, "UserDataWayMission", row, {"userid", "day_of_year", "year", "league_number"}).Value();
    }
    EXPECT_EQ(Sql(R"(select string_agg(mission1::text, ',' order by day_of_year) from "UserDataWayMission")"), "2,3");
}

TEST_F(Gateway, FunctionsOfEveryShapeAnswerInJson) {
    // The shapes are a void function, a quoted name with a reserved word as argument and a
    // default, a set of plain values, a table, and out parameters. Each is exposed by name before
    // it is called.
    Sql(R"(create function nothing() returns void language sql as $$ insert into users (id) values ('called') $$;
           create function "Echo"("from" text, times int default 1) returns text return repeat("from", times);
           create function numbers(p_list int[]) returns setof int language sql as $$ select unnest(p_list) $$;
           create function named(p_count int) returns table (answer int) language sql as $$ select generate_series(1, p_count) $$;
           create function pair(out a int, p_b jsonb, out b jsonb) language sql as $$ select 1, p_b $$;
           call private.expose_function('nothing'); call private.expose_function('"Echo"');
           call private.expose_function('numbers'); call private.expose_function('named');
           call private.expose_function('pair'))");
    // The reply follows the declared return type, not the number of rows: a table gives an array
    // even for one row or none, a set of integers gives a plain array, and out parameters give a
    // single object. Void and a null result both give null. Arguments are matched by name, so
    // their order is free, and "2" is accepted for an integer.
    const std::array<const char*, 3> cases[] = {
        {"nothing", "{}", "null"},
        {"Echo", R"({"from": "a"})", R"("a")"},
        {"Echo", R"({"times": "2", "from": "a"})", R"("aa")"},
        {"Echo", R"({"from": null})", "null"},
        {"numbers", R"({"p_list": [3, 4]})", "[3, 4]"},
        {"named", R"({"p_count": 1})", R"([{"answer": 1}])"},
        {"named", R"({"p_count": 0})", "[]"},
        {"pair", R"({"p_b": {"c": true}})", R"({"a": 1, "b": {"c": true}})"},
        {"get_server_time", "{}", R"("2030-01-07T09:00:00+00:00")"},
    };
    for (const auto& [function, arguments, answer] : cases) {
        EXPECT_EQ(Call(ann, function, Json::parse(arguments)).Value(), Json::parse(answer)) << function;
    }
    // The void function's reply is only null, so its row is what shows that it ran and was
    // committed.
    EXPECT_EQ(Sql("select id from users"), "called");
}

TEST_F(Gateway, BadRequestsAreRefusedAndChangeNothing) {
    // An unfinished body: both the object and its row are left open for the cases to close. Sent
    // as it is, it's invalid JSON.
    const std::string own = R"({"row": {"id": ")" + ann.id + '"';
    // The kind in the reply tells which stage refused. Bodies that are broken, too large or nested
    // too deeply fail as "request"; well-formed ones with an unknown column, operator, option or
    // value fail as "table". Tables and functions that aren't offered get 404, as if they didn't
    // exist, even `pg_authid`, which every PostgreSQL database has. The conflict case fails
    // because `username` has no unique constraint here.
    const struct {
        std::string path, body;
        int status;
        const char* kind;
    } cases[] = {
        {"", "{}", 404, "request"},
        {"/table/users", "{}", 404, "request"},
        {"/table/users/insert", own, 400, "request"},
        {"/table/users/insert", "[]", 400, "request"},
        {"/table/users/insert", own + R"(, "username": ")" + std::string(server::kMaxRequestBytes, 'x') + "\"}}", 413,
         "request"},
        {"/table/users/insert", own + R"(, "username": )" + std::string(99'999, '[') + std::string(99'999, ']') + "}}",
         400, "request"},
        {"/table/users/insert", own + R"(, "username": "\u0000"}})", 400, "table"},
        {"/table/users/insert", own + R"(, "id) values (1); --": 1}})", 400, "table"},
        {"/table/users/insert", R"({"row": {}})", 400, "table"},
        {"/table/users/upsert", own + R"(}, "on_conflict": ["username"]})", 400, "table"},
        {"/table/users/delete", "{}", 404, "table"},
        {"/table/accounts/select", "{}", 404, "table"},
        {"/table/private.accounts/select", "{}", 404, "table"},
        {"/table/pg_authid/select", "{}", 404, "table"},
        {"/table/\xff/select", "{}", 400, "table"},
        {"/table/configs/select", R"({"filter": []})", 400, "table"},
        {"/table/configs/select", R"({"limit": -1})", 400, "table"},
        {"/table/configs/select", R"({"order": {"column": "1; drop table users"}})", 400, "table"},
        {"/table/configs/select", R"({"filters": [{"column": "id", "op": "like", "value": 1}]})", 400, "table"},
        {"/table/configs/select", R"({"filters": [{"column": "id", "op": "eq", "value": "one"}]})", 400, "table"},
        {"/table/configs/select", R"({"filters": [7]})", 400, "table"},
        {"/function/set_config", "{}", 404, "function"},
        {"/function/open_request", "{}", 404, "function"},
        {"/function/get_server_time", R"({"p_zone": 1})", 400, "function"},
        {"/function/submit_score", "{}", 400, "function"},
        {"/auth/sign-in", R"({"email": 1})", 400, "account"},
    };
    for (const auto& [path, body, status, kind] : cases) {
        // Every case carries Ann's token, so none is refused merely for a missing sign-in.
        const server::Response response = gateway.Handle({"POST", path, "Bearer " + ann.token, "", body});
        EXPECT_EQ(response.status, status) << path << ' ' << body.substr(0, 100) << ' ' << response.body;
        EXPECT_EQ(Json::parse(response.body)["kind"], kind) << response.body;
    }
    // The refused inserts and upserts left no row behind.
    EXPECT_EQ(Sql("select count(*) from users"), "0");
}

TEST_F(Gateway, AFailureAtCommitIsReported) {
    // A deferred constraint is checked at commit, so Bob's insert succeeds as a statement and
    // fails only afterwards. The gateway must not answer before the commit has succeeded.
    Sql("alter table users add unique (username) deferrable initially deferred");
    Insert(ann, "users", {{"id", ann.id}, {"username", "same"}}).Value();
    EXPECT_EQ(Insert(bob, "users", {{"id", bob.id}, {"username", "same"}}).status, 409);
    // Without a username there is nothing to clash, since nulls don't collide under a unique
    // constraint; it also shows that requests still work after a failed commit.
    EXPECT_TRUE(Insert(bob, "users", {{"id", bob.id}}).Ok());
}

TEST_F(Gateway, AConfiguredClientKeyIsRequired) {
    // A second gateway on the same database, this one with a key. Neither request has a token, so
    // the key alone decides between 200 and 401.
    server::Gateway keyed({.database = database.Url(), .clientKey = "key"});
    EXPECT_EQ(keyed.Handle({.method = "POST", .path = "/function/get_server_time", .clientKey = "key"}).status, 200);
    EXPECT_EQ(keyed.Handle({.method = "POST", .path = "/function/get_server_time", .clientKey = "other"}).status, 401);
}

TEST_F(Gateway, StorageTakesPlainNamesOnly) {
    Sql(R"(insert into private.files (bucket, path, bytes) values ('tollbrisk', 'Png/a.png', '\x00ff00'))");
    const auto get = [this](const std::string& path) { return gateway.Handle({"GET", "/storage/tollbrisk/" + path}); };
    // The length is given because the content begins with a zero byte, at which a C string would
    // end.
    EXPECT_EQ(get("Png/a.png").body, std::string("\0\xff\0", 3));
    // These are well-formed but match no stored path. The one with ".." in the middle isn't
    // resolved to `Png/a.png`, though that file exists.
    for (const char* path : {"Png/b.png", "Png/../Png/a.png", "a.png"}) EXPECT_EQ(get(path).status, 404) << path;
    // These are refused for their form, with 400 instead of 404: a leading or final "..", an empty
    // file name, a percent sign or a backslash.
    for (const char* path : {"../a.png", "Png/..", "Png/", "Png/..%2Fa.png", "Png/..\\a.png"}) {
        EXPECT_EQ(get(path).status, 400) << path;
    }
}

}  // namespace
}  // namespace tests
