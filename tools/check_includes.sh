#!/usr/bin/env bash
# Fails when an include points the wrong way: engine <- core <- hooks <- base game <- features <- app. Among the
# features, leagues <- sideleagues and leagues <- events <- social: nothing that every league shares reaches a side league.
# The engine and the rules also know nothing of Qt or SQL, and the server shares no code with the game.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# may_include "FOLDER..." PATTERN: the project's headers that those folders may include.
may_include() {
    local wrong
    wrong=$(grep -rsnE '^#include ("|<Q|<libpq)' $1 | grep -vE "#include (\"($2)/|${3:-\$^})" || true)
    [[ -z $wrong ]] || { sed 's/$/: error: this include points the wrong way/' <<<"$wrong"; status=1; }
}

base="slot|startup|village|store"
may_include "engine" "engine"
may_include "game/core" "engine|game/core"
may_include "game/hooks" "engine|game/(core|hooks)"
may_include "game/slot game/startup game/village game/store" "engine|game/(core|hooks|$base)"
may_include "game/leagues" "engine|game/(core|hooks|$base|leagues)"
may_include "game/sideleagues" "engine|game/(core|hooks|$base|leagues|sideleagues)"
may_include "game/events" "engine|game/(core|hooks|$base|leagues|events)"
may_include "game/social" "engine|game/(core|hooks|$base|leagues|events|social)"
may_include "server" "server" "<libpq"
exit $status
