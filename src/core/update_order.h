#pragma once

// The classes that must update before or after the rest, for Schema::UpdateOrder.
namespace varnex::UpdateOrder {

inline constexpr int kTimer = -500;
inline constexpr int kTransport = -400;
inline constexpr int kAi = -300;
inline constexpr int kHeroControl = -200;
inline constexpr int kHeroBody = -100;
// Displays of the battle's clock, which its manager steps among the rest.
inline constexpr int kClockDisplay = 100;

}  // namespace varnex::UpdateOrder
