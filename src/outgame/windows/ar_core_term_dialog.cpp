/*
 * Wires the two buttons of the terms window: the terms button opens the configured page and closes
 * without an answer, while agreeing closes with true, so a caller hears nothing from a mere look.
 */
#include "outgame/windows/ar_core_term_dialog.h"

#include "engine/base/settings.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"

namespace varnex {

void ARCoreTermDialog::Describe(Schema<ARCoreTermDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_ButtonTermARCore).Required();
  schema.VARNEX_FIELD(m_ButtonAgree).Required();
}
VARNEX_COMPONENT(ARCoreTermDialog);

void ARCoreTermDialog::OnWindowStart() {
  OnClick(m_ButtonTermARCore, [this] {
    Device::OpenUrl(Settings::Text("ar_privacy_url"));
    Close();
  });
  OnClick(m_ButtonAgree, [this] { CloseWith(true); });
}

}  // namespace varnex
