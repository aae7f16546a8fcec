#pragma once

// The classes that must update before the rest, for Schema::UpdateOrder.
namespace varnex::UpdateOrder {

inline constexpr int kTimer = -500;
inline constexpr int kTransport = -400;
inline constexpr int kAi = -300;
inline constexpr int kHeroControl = -200;
inline constexpr int kHeroBody = -100;

}  // namespace varnex::UpdateOrder
