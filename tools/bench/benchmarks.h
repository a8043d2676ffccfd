#pragma once

#include <chrono>

// Each benchmark gives one figure, and tells the parts of a ratio on standard error. docs/testing.md has the targets.
namespace bench {

double GatewayVsPgbench();
double RankVsCount();
double Top1mVs10k();
double SocketsHeld();
double PlayersHeld();

double SimSpeedup();
double FrameP99Ms();
double RssVsEmptyWindow();
double StartOverheadS();

template <class Work>
double SecondsOf(Work work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace bench
