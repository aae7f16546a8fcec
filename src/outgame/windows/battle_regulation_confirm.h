#pragma once

#include <vector>

#include "data/observable_user_data.h"
#include "outgame/windows/base_window.h"
#include "protocol/common/regulation.h"

namespace varnex::Main::Windows {

struct BattleRegulationConfirmContext {
  bool isCustom = true;
  // Null shows every rule at its default.
  Ptr<common::BattleRegulationList> regulations;
  // The rules that the player's main deck or hero breaks.
  std::vector<common::BattleRegulation::RegulationType> ngTypes;
  CacheData::ObservableUserData::EBattleRegulationEditType type =
      CacheData::ObservableUserData::EBattleRegulationEditType::Custom;
  int stageId = 0;
  bool stageSelecteByRandom = false;
};

// The rules of a room, an arena or a tournament, with a caution on those that the player breaks.
// Callers show it only when the scene holds one.
// TODO(outgame/windows): the window, its rows and its line in the windows list.
class BattleRegulationConfirm final : public BaseWindow<BattleRegulationConfirmContext> {
 public:
  using OpenContext = BattleRegulationConfirmContext;
};

}  // namespace varnex::Main::Windows
