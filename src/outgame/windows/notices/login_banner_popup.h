#pragma once

#include "outgame/home/base_window.h"
#include "protocol/message/highlight.h"

namespace varnex {
class UiImage;
}

namespace varnex::Main::Windows {

using LoginPopups = std::vector<Ptr<message::ResGetHighlight::LoginPopupInfo>>;

// The announcements that pop up after login, one banner to a page. A tap opens a banner's web page.
class LoginBannerPopup final : public BaseWindow<LoginPopups> {
 public:
  static void Describe(Schema<LoginBannerPopup>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const LoginPopups& popups) override { SetBanner(); }
  void SetBanner();

  Ref<UiImage> imgBanner;
  Ref<UiButton> btnBanner;
  Ref<UiButton> btnNext;
  std::string webviewurl;
};

}  // namespace varnex::Main::Windows
