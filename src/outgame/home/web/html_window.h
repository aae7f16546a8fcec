#pragma once

#include <string>

#include "assets/ui/tween_list.h"
#include "engine/base/event.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace varnex {
class AcWebViewBase;
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// Shows a web page over the screens, independently of the window manager. An address, and a
// message from the page, may hold "{WEBVIEW_URL}".
class HtmlWindow : public Component {
 public:
  static void Describe(Schema<HtmlWindow>& schema);

  // True from the opening of any such window to the next closing of one.
  static Observable<bool> VisibilityAsReactiveProperty();
  static bool IsAnyVisible();

  void Open(const std::string& url, bool isClickToActivateBrowser);
  void Close();
  // A message that is a web address opens in the browser; any other is ignored.
  void FromJavaScript(const std::string& message);

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { m_block = {}; }
  void OnDestroy() override;

  Event<> OnOpen;
  Event<> OnClose;

 protected:
  Ref<AcWebViewBase> webView;

 private:
  void PlayTweens(bool close);
  Routine Tweening(bool close);
  void Hide();

  Ref<UiButton> btnClose;
  // Says that the page could not be loaded, where it would stand.
  Ref<SceneObject> failedNotice;
  bool IsPlayTweenOnOpen = true;
  bool IsPlayTweenOnClose = true;
  TweenList tweeners;
  bool m_isShowing = false;
  Subscription m_block;
};

// A page inside a menu screen, which sets its margins before opening it.
class InMenuHtmlWindow final : public HtmlWindow {
 public:
  void SetMargine(float left, float right, float top, float bottom);
};

// A full-screen page under an icon and a title, which come from a numbered entry.
class SimpleHtmlWindow final : public HtmlWindow {
 public:
  static constexpr int HERO_ILLUSTRATION_INDEX = 0;
  static constexpr int TERM_OF_SERVICE_INDEX = 6;
  static constexpr int CUSTOMER_VIEW = 8;
  static constexpr int CARD_GACHA_INDEX = 11;
  static constexpr int HERO_GACHA_INDEX = 12;
  static constexpr int PURCHASE_INDEX = 13;
  static constexpr int CARD_LIST_INDEX = 14;
  static constexpr int SIMPLE_BANNER_INDEX = 15;
  static constexpr int TAKEOVER_INDEX = 16;

  struct UrlInfo {
    static void Describe(Schema<UrlInfo>& schema);

    std::string url;
    Ptr<Texture> headerIcon;
    // The key of a common text.
    std::string titleIndex;
  };

  static void Describe(Schema<SimpleHtmlWindow>& schema);

  // Fills in "{HERO_NAME}".
  void Open(int idx);
  // These fill in "{GACHA_ID}" and "{PATTERN}".
  void OpenGachaView(int index, int gachaId, int pattern);
  void OpenCardGachaView(int id, int pattern) { OpenGachaView(CARD_GACHA_INDEX, id, pattern); }
  void OpenHeroGachaView(int id, int pattern) { OpenGachaView(HERO_GACHA_INDEX, id, pattern); }

  // These leave the address in their entry.
  void OpenHeroIllustrationView(std::string url) { Store(HERO_ILLUSTRATION_INDEX, std::move(url)); }
  void OpenCustomerView(std::string url) { Store(CUSTOMER_VIEW, std::move(url)); }
  void OpenHeroPurchaseView(std::string url) { Store(PURCHASE_INDEX, std::move(url)); }
  void OpenBannerView(std::string url) { Store(SIMPLE_BANNER_INDEX, std::move(url)); }
  void OpenTakeoverView(std::string url) { Store(TAKEOVER_INDEX, std::move(url)); }
  // These do not.
  void OpenCardGachaInfoView(const std::string& url) { OpenUnder(CARD_GACHA_INDEX, url); }
  void OpenHeroGachaInfoView(const std::string& url) { OpenUnder(HERO_GACHA_INDEX, url); }

 private:
  void Store(int index, std::string url);
  void OpenUnder(int index, const std::string& url);

  Ref<UiImage> imgIcon;
  Ref<UiText> txtTitle;
  std::vector<UrlInfo> urlInfo;
};

// The scene's full-screen page.
SimpleHtmlWindow& WebPageWindow();

}  // namespace varnex::Main::Windows
