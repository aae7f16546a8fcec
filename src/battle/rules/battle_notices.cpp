#include "battle/rules/battle_notices.h"

namespace varnex {

BattleNotices& Notices() {
  // Filled while the program starts and kept to its end, as the screens are linked in.
  static BattleNotices notices;
  return notices;
}

}  // namespace varnex
