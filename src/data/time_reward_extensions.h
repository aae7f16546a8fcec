#pragma once

#include "engine/base/date_time.h"
#include "protocol/fwd.h"

namespace varnex::TimeReward_Extensions {

// When its wait began and ends. A chip that is not waiting has the earliest and the latest date.
DateTime StartDate(const structure::TimeReward& reward);
DateTime EndDate(const structure::TimeReward& reward);

}  // namespace varnex::TimeReward_Extensions
