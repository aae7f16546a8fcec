#include "outgame/settings/config_menu_location.h"

#include "engine/device/location.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

}  // namespace

void AcConfigMenuContentLocation::Describe(Schema<AcConfigMenuContentLocation>& schema) {
  schema.VARNEX_FIELD(m_inputPosition).Required();
  schema.VARNEX_FIELD(m_txtState).Required();
}
VARNEX_COMPONENT(AcConfigMenuContentLocation);

void AcConfigMenuContentLocation::OnEnable() { Show(); }

void AcConfigMenuContentLocation::OnStart() {
  m_inputPosition->EditEnded().Subscribe(this, [this](const std::string& typed) { Take(typed); });
  // The settings menu stays open under the transfer's notice, whose row may give the position.
  LocationService::PositionGiven().Subscribe(this, [this] { Show(); });
}

void AcConfigMenuContentLocation::Show() {
  m_inputPosition->SetTextSilently(LocationService::GivenPosition());
  const bool isOn = LocationService::IsEnabledByUser();
  ShowState(MainText(isOn ? "TX_HOME_MENU_LOCATION_ON" : "TX_HOME_MENU_LOCATION_OFF"), false);
}

void AcConfigMenuContentLocation::ShowState(const std::string& text, bool isWrong) {
  if (!m_stateColor) m_stateColor = m_txtState->GetColor();
  m_txtState->SetText(text);
  m_txtState->SetColor(isWrong ? ThemeColor("red") : *m_stateColor);
}

// What is not a position stays in the field to be mended, and the position in force is kept.
void AcConfigMenuContentLocation::Take(const std::string& typed) {
  if (!LocationService::GivePosition(typed)) {
    ShowState(MainText("TX_HOME_MENU_LOCATION_INVALID"), true);
  }
}

}  // namespace varnex
