/*
 * Grows a text line held by a singleton, through static functions that return early without an
 * instance. SetVisible(true) fetches the mark, so it has to come before AddProgress; until then
 * the mark is empty and the text stays as it is.
 */
#include "common/matching_progress.h"

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {

void AcMatchingProgress::Describe(Schema<AcMatchingProgress>& schema) {
  schema.VARNEX_FIELD(m_txtProgress).Required();
}
VARNEX_COMPONENT(AcMatchingProgress);

void AcMatchingProgress::OnCreate() {
  Singleton::OnCreate();
  m_txtProgress->SetText("");
  Object().SetActive(false);
}

void AcMatchingProgress::SetVisible(bool visible) {
  if (!IsValid()) return;
  AcMatchingProgress& self = *Instance();
  self.Object().SetActive(visible);
  // Hiding keeps both the mark and the text, so a fresh line needs Clear as well.
  if (visible)
    self.m_progressChar = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_PROGRESS_CHAR"));
}

void AcMatchingProgress::Clear() {
  if (IsValid()) Instance()->m_txtProgress->SetText("");
}

void AcMatchingProgress::AddProgress() {
  if (!IsValid()) return;
  const UiText& text = *Instance()->m_txtProgress;
  Instance()->m_txtProgress->SetText(text.Text() + Instance()->m_progressChar);
}

std::string AcMatchingProgress::Text() {
  return IsValid() ? std::string(Instance()->m_txtProgress->Text()) : std::string();
}

}  // namespace varnex
