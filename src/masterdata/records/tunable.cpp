#include "masterdata/records/tunable.h"

#include "engine/base/log.h"

namespace varnex {

float TunableParam(const TunableRow& row, int param) {
  switch (param) {
    case 1: return row.param1;
    case 2: return row.param2;
    case 3: return row.param3;
    case 4: return row.param4;
    case 5: return row.param5;
    case 6: return row.param6;
    default: LogWarning("invalid index."); return 0;
  }
}

}  // namespace varnex
