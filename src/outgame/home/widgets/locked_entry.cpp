/*
 * Marks menu buttons as locked and answers taps on them with a toast. The state sits in a
 * LockedEntry on the button's object, found or added by EntryOf. Lock records an empty reason and
 * LockUntil the given one, and OnPointerClick picks its message by that difference.
 */
#include "outgame/home/widgets/locked_entry.h"

#include "core/lc_utility_platform.h"
#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex::Main::Common {

void LockedEntry::Describe(Schema<LockedEntry>& schema) { schema.VARNEX_FIELD(mark); }
VARNEX_COMPONENT(LockedEntry);

LockedEntry& LockedEntry::EntryOf(UiButton& button) {
  SceneObject& object = button.Object();
  LockedEntry* entry = object.GetComponent<LockedEntry>();
  return entry ? *entry : object.AddComponent<LockedEntry>();
}

void LockedEntry::Lock(UiButton& button) {
  button.SetInteractable(false);
  LockedEntry& locked = EntryOf(button);
  locked.m_isLocked = true;
  locked.m_reason.clear();
  if (locked.mark) locked.mark->SetActive(true);
}

void LockedEntry::LockUntil(UiButton& button, bool locked, const std::string& reason) {
  // Locking needs a reason that is not empty: the check below takes an empty one for a lock made
  // by Lock, and later calls would not free the button.
  LockedEntry& entry = EntryOf(button);
  // An entry without its screen stays as it is.
  if (entry.m_isLocked && entry.m_reason.empty()) return;
  button.SetInteractable(!locked);
  entry.m_isLocked = locked;
  entry.m_reason = reason;
  if (!entry.mark) return;
  entry.mark->SetActive(locked);
  // Inactive labels are searched too, since the mark may just have been hidden.
  if (auto* label = entry.mark->GetComponentInChildren<UiText>(Inactive::Include)) {
    label->SetText(reason);
  }
}

void LockedEntry::OnPointerClick(PointerEvent& event) {
  if (!m_isLocked) return;
  if (!m_reason.empty()) return LcUtility::ShowToastMessage(m_reason);
  // The toast waits for the group of common texts, from which its message is read.
  CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON).Subscribe(this, [] {
    LcUtility::ShowToastMessage(AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_NOT_YET")));
  });
}

}  // namespace varnex::Main::Common
