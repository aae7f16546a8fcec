#include "battle/actions/hero_action.h"

namespace varnex {

// TODO(battle/actions): the table of actions.
std::vector<Ptr<AcHeroAction>> AcHeroAction::Create(AcBattleHeroControl& control) { return {}; }

}  // namespace varnex
