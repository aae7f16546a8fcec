#include "outgame/battlemenu/match_buttons.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/arena/arena_match_tables.h"

namespace varnex::Main::Battle {

void EnjoyMatchButtonController::SetupProperty(
    const Ptr<const AcMasterDataArenaEnjoyMatchRecord>& record, bool isOpen) {
  if (button) button->SetInteractable(isOpen);
  if (closedObject) closedObject->SetActive(!isOpen);
}

void RankMatchButtonController::Describe(Schema<RankMatchButtonController>& schema) {
  schema.VARNEX_FIELD(button).Required();
}
VARNEX_COMPONENT(RankMatchButtonController);

void EnjoyMatchButtonController::Describe(Schema<EnjoyMatchButtonController>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(closedObject);
}
VARNEX_COMPONENT(EnjoyMatchButtonController);

}  // namespace varnex::Main::Battle
