/*
 * Shows web pages over the screens, with opening and closing tweens, and tells the rest of the
 * program whether one is up. Open loads the address and raises a visibility flag that all windows
 * share; Close lowers it at once, while the page itself goes in Hide, after the closing tweens if
 * they play. During tweens the content views are blocked through a subscription held in m_block.
 * SimpleHtmlWindow adds a title, an icon and placeholders from numbered entries, and ends in the
 * same Open.
 */
#include "outgame/home/web/html_window.h"

#include "engine/anim/tween/tween.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "masterdata/text/web_addresses.h"
#include "outgame/home/base_window.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "platform/web/web_view_base.h"

namespace varnex::Main::Windows {
namespace {

// One flag for all windows, not a count: with two open, closing either sets it to false.
struct WebPages {
  ReactiveProperty<bool> visibility{false};
};

// The block lasts as long as the returned subscription, so clearing the holder lifts it. The
// manager is held by a Ref and tested on release, as it may be gone by then. Without a manager the
// result is empty.
Subscription BlockViews() {
  if (!Common::MainContentViewManager::IsValid()) return {};
  const Ref views = Common::MainContentViewManager::Instance();
  views->SetBlocking(true);
  return Subscription([views] {
    if (views) views->SetBlocking(false);
  });
}

// The terms are shown before any texts have been downloaded.
std::string TitleOf(const std::string& key) {
  if (key == "TX_COMMON_WEBVIEW_USE_RULE") {
    return SystemTextMaster::GetText(SystemTextMaster::SystemTextId::TX_USE_RULE);
  }
  // An entry without a key gets the general notice title.
  return AcMasterDataText::GetText(key.empty() ? TEXT_ID_COMMON("TX_COMMON_WEBVIEW_NOTICE")
                                               : TEXT_ID_COMMON(key));
}

// The hero is the one that MainViewArgs names for confirmation. If the table has no such hero, the
// address keeps its placeholder.
std::string WithHeroName(const std::string& url) {
  constexpr std::string_view kHeroName = "{HERO_NAME}";
  if (!Contains(url, kHeroName)) return url;
  const auto hero = AcMasterDataHero::GetById(Common::MainViewArgs::Instance()->ConfirmHeroId);
  return hero ? ReplaceAll(url, kHeroName, hero->NameShortcut()) : url;
}

}  // namespace

Observable<bool> HtmlWindow::VisibilityAsReactiveProperty() {
  return Global<WebPages>().visibility.AsObservable();
}

bool HtmlWindow::IsAnyVisible() { return Global<WebPages>().visibility.Value(); }

// The tweens are switched off here so that they wait for PlayTweens.
void HtmlWindow::OnCreate() {
  for (Tween* tween : Object().GetComponents<Tween>()) tweeners.emplace_back(tween);
  AcGameUtility::SetIsEnableTweenList(tweeners, false);
}

void HtmlWindow::OnStart() {
  if (btnClose) btnClose->Clicked().Subscribe(this, [this] { Close(); });
  webView->OnJavaScript().Subscribe(this,
                                    [this](const std::string& text) { FromJavaScript(text); });
  webView->OnError().Subscribe(this, [this](const std::string&) {
    // An error may arrive after the window has closed, when the notice is no longer wanted.
    if (failedNotice && m_isShowing) failedNotice->SetActive(true);
  });
  // Open may have been called before the start; hiding without this check would take away the page
  // just opened.
  if (!m_isShowing) Object().SetActive(false);
}

// A window destroyed while open never reaches Close, and the flag would stay true and hold off
// battle invitations.
void HtmlWindow::OnDestroy() {
  if (m_isShowing) Global<WebPages>().visibility.SetValue(false);
}

void HtmlWindow::Open(const std::string& url, bool isClickToActivateBrowser) {
  m_isShowing = true;
  Object().SetActive(true);
  // Closing tweens may still be running. Their routine would end in Hide and take down the page
  // being opened; once stopped, it no longer reaches its own release of the block, so the next
  // line does that.
  StopAllRoutines();
  m_block = {};
  if (failedNotice) failedNotice->SetActive(false);
  webView->Open(WebAddresses::Resolve(url), isClickToActivateBrowser);
  OnOpen.Emit();
  if (IsPlayTweenOnOpen) PlayTweens(false);
  Global<WebPages>().visibility.SetValue(true);
}

void HtmlWindow::Close() {
  // Cleared before OnClose is emitted, so a second Close, even from a handler of that event, does
  // nothing.
  if (!std::exchange(m_isShowing, false)) return;
  OnClose.Emit();
  // An inactive window has no tweens to show and is hidden directly.
  IsPlayTweenOnClose&& Object().IsActive() ? PlayTweens(true) : Hide();
  Global<WebPages>().visibility.SetValue(false);
}

void HtmlWindow::PlayTweens(bool close) {
  StopAllRoutines();
  AcGameUtility::PlayTweenListBegining(tweeners, !close);
  StartRoutine(Tweening(close));
}

// Only the closing run ends in Hide; after the opening run the page stays and the views are merely
// freed.
Routine HtmlWindow::Tweening(bool close) {
  m_block = BlockViews();
  co_await WaitForTweens(tweeners);
  m_block = {};
  if (close) Hide();
}

void HtmlWindow::Hide() {
  webView->Close();
  Object().SetActive(false);
}

void HtmlWindow::FromJavaScript(const std::string& message) {
  Device::OpenUrl(WebAddresses::Resolve(message));
}

void HtmlWindow::Describe(Schema<HtmlWindow>& schema) {
  // Required, so the code uses it unchecked; the close button and the failure notice may be
  // missing and are tested before use.
  schema.VARNEX_FIELD(webView).Required();
  schema.VARNEX_FIELD(btnClose);
  schema.VARNEX_FIELD(failedNotice);
  schema.VARNEX_FIELD(OnOpen);
  schema.VARNEX_FIELD(OnClose);
  schema.VARNEX_FIELD(IsPlayTweenOnOpen);
  schema.VARNEX_FIELD(IsPlayTweenOnClose);
  schema.VARNEX_OPERATION(Close);
}
VARNEX_COMPONENT(HtmlWindow);

void InMenuHtmlWindow::SetMargine(float left, float right, float top, float bottom) {
  webView->SetMargine(left, right, top, bottom);
}
VARNEX_COMPONENT(InMenuHtmlWindow);

void SimpleHtmlWindow::Open(int idx) { OpenUnder(idx, urlInfo.at(idx).url); }

// Works on a copy, so the entry keeps its placeholders for the next call. With gachaId 12 and
// pattern 3, "{GACHA_ID}/{PATTERN}" becomes "12/3".
void SimpleHtmlWindow::OpenGachaView(int index, int gachaId, int pattern) {
  const std::string url = ReplaceAll(urlInfo.at(index).url, "{GACHA_ID}", std::to_string(gachaId));
  OpenUnder(index, ReplaceAll(url, "{PATTERN}", std::to_string(pattern)));
}

// The new address replaces the entry's own, so a later Open with the same index shows it again. An
// index outside the list throws.
void SimpleHtmlWindow::Store(int index, std::string url) {
  urlInfo.at(index).url = std::move(url);
  Open(index);
}

// The title and icon come from the entry, the address from the caller. The hero's name is filled
// in here, so it works for each way of opening.
void SimpleHtmlWindow::OpenUnder(int index, const std::string& url) {
  txtTitle->SetText(TitleOf(urlInfo.at(index).titleIndex));
  imgIcon->SetSprite(urlInfo.at(index).headerIcon);
  HtmlWindow::Open(WithHeroName(url), false);
}

void SimpleHtmlWindow::UrlInfo::Describe(Schema<UrlInfo>& schema) {
  schema.VARNEX_FIELD(url);
  schema.VARNEX_FIELD(headerIcon);
  schema.VARNEX_FIELD(titleIndex);
}

void SimpleHtmlWindow::Describe(Schema<SimpleHtmlWindow>& schema) {
  schema.Extends<HtmlWindow>();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(txtTitle).Required();
  schema.VARNEX_FIELD(urlInfo).Required();
  schema.VARNEX_OPERATION(Open);
}
VARNEX_COMPONENT(SimpleHtmlWindow);

// Inactive objects are included because the window deactivates itself whenever no page is shown.
// The scene must contain one, as the result is dereferenced unchecked.
SimpleHtmlWindow& WebPageWindow() {
  return *Ref(FindComponent<SimpleHtmlWindow>(Inactive::Include));
}

}  // namespace varnex::Main::Windows
