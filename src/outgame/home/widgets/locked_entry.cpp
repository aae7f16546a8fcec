#include "outgame/home/widgets/locked_entry.h"

#include "core/lc_utility_platform.h"
#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/text/text_table.h"

namespace varnex::Main::Common {

void LockedEntry::Describe(Schema<LockedEntry>& schema) { schema.VARNEX_FIELD(mark); }
VARNEX_COMPONENT(LockedEntry);

void LockedEntry::Lock(UiButton& button) {
  button.SetInteractable(false);
  SceneObject& object = button.Object();
  LockedEntry* entry = object.GetComponent<LockedEntry>();
  LockedEntry& locked = entry ? *entry : object.AddComponent<LockedEntry>();
  locked.m_isLocked = true;
  if (locked.mark) locked.mark->SetActive(true);
}

void LockedEntry::OnPointerClick(PointerEvent& event) {
  if (!m_isLocked) return;
  CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON).Subscribe(this, [] {
    LcUtility::ShowToastMessage(AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_NOT_YET")));
  });
}

}  // namespace varnex::Main::Common
