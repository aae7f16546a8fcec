#include "outgame/settings/config_menu_location.h"

#include "engine/device/device.h"
#include "engine/device/location.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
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
}

void AcConfigMenuContentLocation::Show() {
  const std::string position = LocationService::GivenPosition();
  m_inputPosition->SetTextSilently(position);
  const bool isOn = LocationService::IsEnabledByUser();
  m_txtState->SetText(MainText(isOn ? "TX_HOME_MENU_LOCATION_ON" : "TX_HOME_MENU_LOCATION_OFF"));
}

// What is not a position leaves the one in force as it was.
void AcConfigMenuContentLocation::Take(const std::string& typed) {
  if (!LocationService::GivePosition(typed)) {
    Device::ShowToast(MainText("TX_HOME_MENU_LOCATION_INVALID"));
  }
  Show();
}

}  // namespace varnex
