/*
 * Pages through the login banners by using up the window's own item: each page shows the front
 * entry and then removes it.
 */
#include "outgame/windows/notices/login_banner_popup.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Windows {

void LoginBannerPopup::OnWindowStart() {
  OnClick(btnBanner, [this] { WebPageWindow().OpenBannerView(webviewurl); });
  // Emitting OnOpen again makes its subscribers treat each further page like a fresh opening.
  OnClick(btnNext, [this] {
    OnOpen.Emit();
    SetBanner();
  });
}

void LoginBannerPopup::SetBanner() {
  // Tested before the erase, so the size still counts the page about to be shown: with 3 banners
  // the sizes are 3, 2 and 1, and the last page offers no next one.
  OfferNextOrClose(btnNext, item.size() > 1);
  if (item.empty()) return;
  LoadedImage::Download(*imgBanner, item.front()->bannerUrl);
  // Copied out because the erase below drops the entry, while a tap needs the address later.
  webviewurl = item.front()->webViewUrl;
  btnBanner->SetInteractable(!webviewurl.empty());
  item.erase(item.begin());
}

void LoginBannerPopup::Describe(Schema<LoginBannerPopup>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(btnBanner).Required();
  schema.VARNEX_FIELD(btnNext).Required();
}
VARNEX_COMPONENT(LoginBannerPopup);

}  // namespace varnex::Main::Windows
