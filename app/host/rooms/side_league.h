#pragma once

#include "app/host/rooms.h"

namespace app {

/// Makes a member of the side-league frame. It comes after AddSideLeagues has made what the members share.
template <class Member>
void AddSideLeague(const Assembly& assembly, Feature feature) {
    auto& league = assembly.hub.Add<Member>();
    assembly.starts.Fill(feature, [&] { league.AwakeProcess(); });
}

}  // namespace app
