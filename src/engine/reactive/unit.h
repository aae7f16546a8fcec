#pragma once

namespace varnex {

// The value of an observable that only says that something happened.
struct Unit {
  bool operator==(const Unit&) const = default;
};

inline constexpr Unit kUnit;

}  // namespace varnex
