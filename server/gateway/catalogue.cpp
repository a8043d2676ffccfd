/*
 * Looks up the public tables and functions that requests name, and remembers what PostgreSQL's
 * catalogue says of them. Find serves an entry while it is fresh and otherwise reads it again
 * through ReadTable or ReadFunction, which turn rows of text into typed descriptions. Callers
 * share ownership of a description, so it stays valid for them after its entry is replaced. An
 * unknown name is refused and not remembered.
 */
#include "server/gateway/catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/gateway/refusal.h"

namespace server {
namespace {

// A change to the schema can stay unseen for this long.
constexpr std::chrono::seconds kEntryLifetime{30};

// Gives one row for each column, with the table's own facts repeated in the first three places;
// ReadTable reads by position. In tgtype, 17 is row (1) plus update (16), and 66 is before (2)
// plus instead of (64). So a trigger of 19 = 1 + 2 + 16 counts, and one of 17, which fires after
// the update, does not.
constexpr const char* kColumnsOfTable = R"(
    select format('public.%I', c.relname),
           exists (select from pg_trigger where tgrelid = c.oid and tgname = 'publish_inserts'),
           -- A trigger before or instead of an update of each row, which may leave the row as it stands.
           exists (select from pg_trigger t
                   where (t.tgrelid = c.oid or t.tgrelid in (select relid from pg_partition_tree(c.oid)))
                     and t.tgtype & 17 = 17 and t.tgtype & 66 <> 0),
           a.attname, quote_ident(a.attname), format_type(a.atttypid, null),
           has_column_privilege('tollbrisk_player', c.oid, a.attnum, 'select'),
           exists (select from pg_index where indrelid = c.oid and indisprimary and a.attnum = any (indkey)),
           a.attnotnull and (a.atthasdef or a.attidentity <> '')
    from pg_class c join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
    where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p', 'v') and c.relname = $1::text
    order by a.attnum)";

// proargmodes is null when all parameters are plain inputs. That reads as an empty text, and so as
// false.
constexpr const char* kFunction = R"(
    select oid, format('public.%I', proname), prorettype = 'void'::regtype, proretset,
           proargmodes && '{o,b,t}'::"char"[], pronargdefaults, provolatile <> 'v'
    from pg_proc where pronamespace = 'public'::regnamespace and prokind = 'f' and proname = $1::text)";

// A null mode means input, and output parameters are left out because callers do not pass them.
// proallargtypes is null for a function with inputs alone, so proargtypes stands in.
constexpr const char* kParametersOfFunction = R"(
    select a.name, quote_ident(a.name), format_type(a.type, null)
    from pg_proc p,
         unnest(p.proargnames, coalesce(p.proallargtypes, p.proargtypes::oid[]), p.proargmodes)
             with ordinality a (name, type, mode, place)
    where p.oid = $1 and coalesce(a.mode, 'i') in ('i', 'b')
    order by a.place)";

bool IsTrue(const std::string& value) {
    return value == "t";
}

Table ReadTable(Store& store, const std::string& name) {
    const Rows rows = store.RunAsOperator({kColumnsOfTable, {name}});
    if (rows.empty()) throw Refusal(Status::NotFound, fmt::format("unknown table \"{}\"", name));
    Table table{.name = name, .sql = rows[0][0], .published = IsTrue(rows[0][1]), .mayLeaveRows = IsTrue(rows[0][2])};
    for (const auto& row : rows) {
        table.columns.push_back({{row[3], row[4], row[5]}, IsTrue(row[6]), IsTrue(row[7]), IsTrue(row[8])});
    }
    return table;
}

// The order matters: void wins over the rest, and output columns count only for a function that
// returns a set.
Function::Result ResultOf(bool isVoid, bool isSet, bool namesColumns) {
    if (isVoid) return Function::Result::Nothing;
    if (!isSet) return Function::Result::Value;
    return namesColumns ? Function::Result::Rows : Function::Result::Values;
}

Function ReadFunction(Store& store, const std::string& name) {
    const Rows found = store.RunAsOperator({kFunction, {name}});
    if (found.empty()) throw Refusal(Status::NotFound, fmt::format("unknown function \"{}\"", name));
    // A request gives just the name, which cannot choose between overloads. This is a mistake in
    // the schema, so it is no Refusal to the client.
    if (found.size() > 1) throw std::runtime_error(fmt::format("the function {} is overloaded", name));
    const auto& facts = found[0];
    Function function{.sql = facts[1],
                      .result = ResultOf(IsTrue(facts[2]), IsTrue(facts[3]), IsTrue(facts[4])),
                      .onlyReads = IsTrue(facts[6])};

    const Rows rows = store.RunAsOperator({kParametersOfFunction, {facts[0]}});
    // PostgreSQL allows defaults only on the last inputs. With 3 parameters and 1 default, 2 are
    // required, so the one at index 2 is optional.
    const size_t required = rows.size() - std::stoul(facts[5]);
    for (const auto& row : rows) {
        function.parameters.push_back({{row[0], row[1], row[2]}, function.parameters.size() >= required});
    }
    return function;
}

}  // namespace

// The reference points into this table, so the caller must keep the table alive while using it.
const Column& Table::ColumnNamed(const std::string& columnName) const {
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    if (found == columns.end()) {
        throw Refusal(Status::BadRequest, fmt::format("unknown column \"{}\" of \"{}\"", columnName, name));
    }
    return *found;
}

template <class T>
std::shared_ptr<const T> Catalogue::Find(Entries<T>& entries, const std::string& name,
                                         T (*read)(Store&, const std::string&)) {
    // Taken before the read, so that a slow query shortens an entry's life rather than letting it
    // serve older facts.
    const auto now = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    if (const auto known = entries.find(name); known != entries.end() && now < known->second.staleAt) {
        return known->second.value;
    }
    // The query runs unlocked, so that known names are served meanwhile. Two threads may then read
    // the same name at once, and the later one replaces the entry. If the read throws, the entries
    // stay as they were.
    lock.unlock();
    const auto value = std::make_shared<const T>(read(store, name));
    lock.lock();
    entries[name] = {value, now + kEntryLifetime};
    return value;
}

std::shared_ptr<const Table> Catalogue::TableNamed(const std::string& name) {
    return Find(tables, name, ReadTable);
}

std::shared_ptr<const Function> Catalogue::FunctionNamed(const std::string& name) {
    return Find(functions, name, ReadFunction);
}

}  // namespace server
