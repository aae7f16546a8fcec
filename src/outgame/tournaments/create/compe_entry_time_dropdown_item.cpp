/*
 * Colours a row of the start-delay list and switches its two images once, when the row starts, so
 * the label must already hold its text by then.
 */
#include "outgame/tournaments/create/compe_entry_time_dropdown_item.h"

#include <optional>

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/create/compe_create_view.h"
#include "outgame/tournaments/create/compe_entry_time.h"

namespace varnex::Main::Competition {
// The list builds its rows from their labels alone, so a row finds its option again by its label.
void CompeEntryTimeDropdownItem::OnStart() {
  // The form is not a required field, so an unset one is searched for among the parents. A row
  // with no form above it, or with an unknown label, is left unchanged.
  if (!m_compeCreateView) m_compeCreateView = Object().GetComponentInParent<CompeCreateView>();
  if (!m_compeCreateView) return;
  const std::optional<EntryTimeInfo> info = m_compeCreateView->GetEntryTimeInfo(m_txtTitle->Text());
  if (!info) return;
  m_txtTitle->SetColor(EntryTimeColor(info->CanEntry));
  m_goImageOn->SetActive(info->CanEntry);
  m_goImageOff->SetActive(!info->CanEntry);
}

void CompeEntryTimeDropdownItem::Describe(Schema<CompeEntryTimeDropdownItem>& schema) {
  schema.VARNEX_FIELD(m_compeCreateView);
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_goImageOn).Required();
  schema.VARNEX_FIELD(m_goImageOff).Required();
}
VARNEX_COMPONENT(CompeEntryTimeDropdownItem);

}  // namespace varnex::Main::Competition
