/*
 * Decides on opening whether the player can be offered a map application, and words the notice to
 * match. The same decision steers the detail button: to the map, or to a web page. The OK button
 * leads to the transfer screens.
 */
#include "outgame/windows/notices/config_menu_transfer_notice.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/window_support.h"
#include "platform/services/common_plugin.h"

namespace varnex::Main::Windows {

void AcConfigMenuTransferNotice::OnWindowStart() {
  OnClick(m_btnOk, [this] { GoToForm(); });
  OnClick(m_btnDetail, [this] { ShowDetail(); });
}

void AcConfigMenuTransferNotice::BeforeOpen() {
  const std::string map =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID"));
  // Kept in a member because ShowDetail must later follow the same choice as the text shown here.
  m_isEnableMapApplication =
      !item.IsDisableLocationCheck && AcCommonPlugin::CanOpenApplication(map);
  m_txtDetail->SetText(AcMasterDataText::GetText(
      m_isEnableMapApplication ? TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_CONFIRM_LOCATION")
                               : TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_DETAIL")));
}

void AcConfigMenuTransferNotice::GoToForm() {
  Common::ISettingsRoutes& settings = Common::SettingsTab();
  // A player who comes from sign-up goes straight to the input screen, others to the transfer
  // form.
  item.IsFromSignUp ? settings.OpenTransferInput(item) : settings.OpenTransferForm(item);
  Close();
}

void AcConfigMenuTransferNotice::ShowDetail() {
  if (!m_isEnableMapApplication) {
    return WebPageWindow().OpenTakeoverView(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_DETAIL_URL")));
  }
  Close();
  // The item is copied into the callback, since this window is already closed when the callback
  // opens the notice again with the same context.
  ShowLocationOnMap(this,
                    [context = item] { Manager().Show<AcConfigMenuTransferNotice>(context); });
}

void AcConfigMenuTransferNotice::Describe(Schema<AcConfigMenuTransferNotice>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnOk).Required();
  schema.VARNEX_FIELD(m_btnDetail).Required();
  schema.VARNEX_FIELD(m_txtDetail).Required();
}
VARNEX_COMPONENT(AcConfigMenuTransferNotice);

}  // namespace varnex::Main::Windows
