#pragma once

#include "server/database/connection.h"

namespace server {

/// A transaction that notifies commits only after every other one that notifies has flushed its commit, so the rows
/// that a request inserts into a table whose inserts are announced are handed to the gateway instead, which announces
/// them after the commit. When they can be handed over:
enum class Announcing {
    /// With its answer: a call's own statements have fired their triggers before it answers.
    WithAnswer,
    /// Only after the statement, whose triggers fire after its last row: a write of a table whose inserts are
    /// announced.
    AfterStatement,
    /// By the database itself, as it does for anyone else: a select, or a write of a table whose inserts are not
    /// announced. A trigger of such a table seldom inserts into one that is, and that row waits for no other.
    ByTheDatabase,
};

/// A request's own statement, which the store completes: `with` holds the common table expressions that it needs, if
/// any, and `answer` selects its answer from them, one row of one column.
struct Carried {
    std::string with;
    std::string answer;
    std::vector<std::string> parameters;
    Announcing announcing = Announcing::ByTheDatabase;

    /// The statement as it stands, giving its answer.
    Statement Plain() const;
};

}  // namespace server
