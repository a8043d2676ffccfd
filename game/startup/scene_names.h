#pragma once

namespace game {

// The scenes, in the order in which a start passes through them.
inline constexpr char BootScene[] = "boot";
inline constexpr char LoaderScene[] = "firstScene";
inline constexpr char MainScene[] = "main";

}  // namespace game
