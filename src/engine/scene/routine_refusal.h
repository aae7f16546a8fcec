#pragma once

#include <string_view>

namespace varnex {

// The warning that a routine was refused, as it was started on an inactive object, begins with
// this. A road that meets it expected the routine to run, so the tests and the driver take it for
// an error; the game only warns.
inline constexpr std::string_view kRoutineRefusal = "no routine starts on the inactive object";

inline bool IsRoutineRefusal(std::string_view line) { return line.starts_with(kRoutineRefusal); }

}  // namespace varnex
