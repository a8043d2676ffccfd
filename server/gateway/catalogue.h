#pragma once

#include <map>

#include "server/gateway/store.h"

namespace server {

/// A column of a table or a parameter of a function. `sql` and `type` are quoted by the database itself.
struct Attribute {
    std::string name;
    std::string sql;
    std::string type;
};

struct Column : Attribute {
    bool readable = false;
    bool inPrimaryKey = false;
    /// Not null, but with a default: a null that is sent asks for that default.
    bool filledIn = false;
};

struct Table {
    std::string name;
    std::string sql;
    std::vector<Column> columns;
    /// Whether its new rows go to the realtime channel.
    bool published = false;
    /// Whether a rule of its own may leave a row as it stands when asked to update it, writing nothing.
    bool mayLeaveRows = false;

    /// Refuses a name that the table does not have.
    const Column& ColumnNamed(const std::string& columnName) const;
};

struct Parameter : Attribute {
    bool optional = false;
};

struct Function {
    enum class Result { Nothing, Value, Values, Rows };

    std::string sql;
    std::vector<Parameter> parameters;
    Result result = Result::Value;
    /// Declared stable or immutable: it changes nothing, so it is counted against the limits without a write.
    bool onlyReads = false;
};

/// The tables and functions of the schema "public". Every name in the gateway's SQL comes from here, never from a
/// request. Entries are read again now and then, since another gateway may have migrated the database.
class Catalogue {
public:
    explicit Catalogue(Store& store) : store(store) {}

    /// Both refuse an unknown name.
    std::shared_ptr<const Table> TableNamed(const std::string& name);
    std::shared_ptr<const Function> FunctionNamed(const std::string& name);

private:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> value;
        std::chrono::steady_clock::time_point staleAt;
    };
    template <class T>
    using Entries = std::map<std::string, Entry<T>>;

    template <class T>
    std::shared_ptr<const T> Find(Entries<T>& entries, const std::string& name, T (*read)(Store&, const std::string&));

    Store& store;
    std::mutex mutex;
    Entries<Table> tables;
    Entries<Function> functions;
};

}  // namespace server
