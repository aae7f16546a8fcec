/*
 * Declares a window whose item is the transfer context, passed on unchanged to whichever transfer
 * screen opens next.
 */
#pragma once

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"
#include "outgame/home/tab_routes.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

// Explains an account transfer, and leads on to the transfer form.
class AcConfigMenuTransferNotice final : public BaseWindow<varnex::TransferContext> {
 public:
  using TransferContext = varnex::TransferContext;

  static void Describe(Schema<AcConfigMenuTransferNotice>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void GoToForm();
  void ShowDetail();

  Ref<UiButton> m_btnOk;
  Ref<UiButton> m_btnDetail;
  Ref<UiText> m_txtDetail;
  // True when the item allows the location check and the map application can be opened; BeforeOpen
  // sets it.
  bool m_isEnableMapApplication = false;
};

}  // namespace varnex::Main::Windows
