#pragma once

/// The places of the offers' and festivals' icons in the column of events.
namespace game::IconOrder {

inline constexpr int festival = 50;
inline constexpr int timerOffer = 51;
inline constexpr int specialOffer = 52;
inline constexpr int accelerator = 53;
inline constexpr int purchaseWheel = 54;
inline constexpr int guarantee = 55;

}  // namespace game::IconOrder
