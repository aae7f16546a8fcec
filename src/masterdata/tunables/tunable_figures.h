#pragma once

#include "masterdata/records/tunable.h"

namespace varnex {

// The figure as the loaded tunables hold it: 0 while the table is not ready or lacks the key.
float TunableOf(TunableFigure figure);
// The same, with a fallback for a table that is not ready or lacks the key.
float TunableOr(TunableFigure figure, float fallback);

}  // namespace varnex
