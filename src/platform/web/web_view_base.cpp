/*
 * Opens a page in a viewer made on first use and keeps it hidden until it has loaded. Open sets
 * the flags, starts AwaitPage and then the load; the viewer's events change the flags, and
 * AwaitPage polls them to show the page or give up. Close merely drops the wish to see the page,
 * so a load under way runs on and ends hidden.
 */
#include "platform/web/web_view_base.h"

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/base/url.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/ui/observable_socket_ui.h"
#include "platform/platform_screens.h"
#include "platform/web/page_viewer.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocketUI;

// Fallbacks for the two figures that AwaitPage looks up, both in seconds from the start of the
// load.
constexpr float kDefaultTimeOutSeconds = 10;
constexpr float kDefaultIndicatorDelay = 0.5f;

// Empty for a page name that would leave the packed pages' folder.
std::string AddressOf(const std::string& url) {
  const std::string escaped = ReplaceAll(url, " ", "%20");
  if (!IsWebAddress(url))
    return IsSafeRelativePath(url) ? std::string(PageViewer::kPackedPages) + escaped : "";
  // The current second makes the address differ between most loads. It joins an existing query
  // with '&': an address ending in "?id=3" ends in "?id=3&time=42" at second 42, and one without a
  // query in "?time=42".
  return fmt::format("{}{}time={}", escaped, Contains(url, "?") ? '&' : '?',
                     DateTime::Now().Second());
}

}  // namespace

void AcWebViewBase::Describe(Schema<AcWebViewBase>& schema) {
  schema.Requires<UiRect>();
  schema.VARNEX_FIELD(m_url);
  schema.VARNEX_FIELD(m_isOpenOnStart);
}
VARNEX_COMPONENT(AcWebViewBase);

void AcWebViewBase::OnStart() {
  if (m_isOpenOnStart && !m_url.empty()) Open(m_url, false);
}

void AcWebViewBase::CreateViewer() {
  SceneObject& object = InstantiatePrefab("Common/Platform/PageViewer", &Object());
  object.SetName(Object().Name() + "WebViewObject");
  m_webViewObject = object.GetComponent<PageViewer>();
  // The lambdas call the virtual callbacks, so a derived class can step in before a message
  // reaches the events.
  m_webViewObject->messaged.Subscribe(this,
                                      [this](const std::string& text) { OnWebCallback(text); });
  m_webViewObject->failed.Subscribe(this,
                                    [this](const std::string& text) { OnWebErrorCallback(text); });
  m_webViewObject->loaded.Subscribe(this, [this] { OnWebLoadCallback(); });
}

void AcWebViewBase::Open(const std::string& url, bool clickToActivateBrowser) {
  const std::string address = AddressOf(url);
  if (address.empty()) return OnWebErrorCallback("refused page " + url);
  if (!m_webViewObject) CreateViewer();
  // Set before the routine and the load begin, since the waits and the viewer's callbacks read
  // these flags.
  m_isVisible = m_isLoading = true;
  m_isError = false;
  m_webViewObject->Object().SetActive(false);
  m_wait = RunRoutine(AwaitPage());
  m_webViewObject->SetClickToActivateBrowser(clickToActivateBrowser);
  m_webViewObject->LoadUrl(address);
}

Routine AcWebViewBase::AwaitPage() {
  const double start = Time::Real();
  const auto isOverAfter = [this, start](float seconds) {
    // Both waits count from the same `start`: with the defaults the indicator comes after 0.5
    // seconds and the end after 10, not 10.5.
    return Until([=, this] { return !m_isLoading || Time::Real() - start >= seconds; });
  };
  PlatformScreens::Get().setBlocking(true);
  // Also released if the view is reopened or destroyed meanwhile.
  Subscription block([] {
    ObservableSocketUI::Loading(false);
    PlatformScreens::Get().setBlocking(false);
  });
  co_await isOverAfter(TunableOr({"HOME_WEBVIEW_TIMEOUT", 2}, kDefaultIndicatorDelay));
  if (m_isLoading) ObservableSocketUI::Loading(true);
  co_await isOverAfter(TunableOr({"HOME_WEBVIEW_TIMEOUT", 1}, kDefaultTimeOutSeconds));
  block.Dispose();
  // Released before this point, so input is free whether the page is shown, was closed meanwhile
  // or has failed.
  if (!m_isLoading) co_return m_webViewObject->Object().SetActive(m_isVisible && !m_isError);
  onError.Emit("The operation has timed out.");
  PlatformScreens::Get()
      .showInformation(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
                       AcMasterDataText::GetText(TEXT_ID_MAIN("TX_WEBVIEW_ERROR_NETWORK")))
      .Subscribe(this);
}

void AcWebViewBase::Close() {
  m_isVisible = false;
  if (m_webViewObject) m_webViewObject->Object().SetActive(false);
}

void AcWebViewBase::SetMargine(float left, float right, float top, float bottom) {
  // On a screen of another shape than the device's the canvas grows past its reference size on one
  // side; the page keeps to the middle part, where it stands on the device.
  Vec2 excess(0);
  if (const UiCanvas* canvas = UiCanvas::Root(Object())) {
    // Half of the surplus lies on each side. With a reference width of 1000 and a canvas of 1200,
    // excess.x is 100, so a left margin of 10 becomes 110. A canvas smaller than its reference
    // counts as no surplus.
    excess =
        glm::max(UiRect::Of(canvas->Object()).Size() - canvas->ReferenceSize(), Vec2(0)) / 2.0f;
  }
  UiRect::Of(Object()).SetOffsets({excess.x + left, excess.y + bottom},
                                  {-(excess.x + right), -(excess.y + top)});
}

void AcWebViewBase::OnWebErrorCallback(const std::string& message) {
  m_isError = true;
  onError.Emit(message);
}

void AcWebViewBase::OnWebLoadCallback() {
  m_isLoading = false;
  // Tells listeners of a successful load through the same event as the page's own messages.
  if (!m_isError) OnWebCallback("ua=Varnex page viewer");
}

}  // namespace varnex
