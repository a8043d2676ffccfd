#pragma once

#include <array>
#include <map>
#include <string>

#include "tools/bench/mix.h"

namespace bench {

/// The times of the answers of one kind of request, and how many went wrong, since a crowd began.
struct Tally {
    static constexpr double bucketMs = 0.5;
    /// The last bucket holds every answer that took longer, and those that never came.
    static constexpr size_t buckets = 4'000;

    void Add(double ms);
    void Merge(const Tally& other);
    /// What came between an earlier tally of the same kind and this one.
    Tally Since(const Tally& earlier) const;
    /// The time that this share of the answers came within, at the resolution of the buckets.
    double PercentileMs(double share) const;

    int64_t count = 0;
    int64_t errors = 0;
    std::array<int64_t, buckets> times{};
};

/// By kind: the path of the request, "realtime" for opening the socket, or "prelude" for a player's whole start, from
/// joining until the prelude has been answered.
using Tallies = std::map<std::string, Tally>;
constexpr std::string_view kRealtime = "realtime";
constexpr std::string_view kPrelude = "prelude";

std::string ToLine(const Tallies& tallies);
Tallies FromLine(const std::string& line);

/// One process's share of the simulated players. Each reads "ID TOKEN" lines on its input, one a player that has signed
/// up, who then opens a realtime socket and plays the mix back from a random point on, looping, over one kept-alive
/// HTTP connection, against a gateway at `url`. Its connections leave from `source`, so that crowds do not share the
/// ephemeral ports of one address. Writes its tallies, a line a second, until its input closes.
int RunCrowd(const std::string& url, const std::string& source, const Mix& mix);

}  // namespace bench
