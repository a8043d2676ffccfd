#include "server/gateway/store.h"

namespace server {

std::string Store::RunAsCaller(const std::string& userId, Statement statement, std::string lookUp) {
    const Statement statements[] = {
        {"select private.begin_request($1, $2, $3)", {userId, TimeSetting(), std::move(lookUp)}}, std::move(statement)};
    return FirstValue(pool.Transact(statements));
}

Rows Store::RunAsOperator(Statement statement) {
    const Statement statements[] = {{"select set_config('app.now', $1, true)", {TimeSetting()}}, std::move(statement)};
    return pool.Transact(statements);
}

std::string Store::TimeSetting() const {
    return ClockSetting(clock ? std::optional(clock()) : std::nullopt);
}

}  // namespace server
