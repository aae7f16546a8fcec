/*
 * Runs the news screen: it loads the data, builds the category tabs, and shows either a list of
 * news items or a web page for the selected one. BeforeDisplay waits for the loads, has the tab
 * list built from the tunables, and then opens the selected tab through the same OnClickTab that a
 * tap uses. Scroll positions are kept by category, so a position has to be saved while
 * m_selectTabCategory still names the tab being left. The new marks come from comparing the unread
 * ids in the save data with the visible records. The strip of two tabs at the end works apart from
 * all this.
 */
#include "outgame/hub/highlight/highlight_view.h"

#include <regex>

#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/records/vocabulary/information_ids.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/web/html_window.h"
#include "outgame/hub/highlight/information_panel.h"
#include "outgame/hub/home/hub_rules.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/highlight.h"
#include "protocol/message/sign_in.h"

namespace varnex::Main::Sns::Highlight {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using namespace MASTER_INFOMATION_ID;

namespace {

// Init reads this many tunables, with second keys 1 to 6, and writes them out by hand. If this
// grew without a new entry there, the missing one would be 0 and its tab would be skipped.
constexpr int kTabCount = 6;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

UiScrollView* ScrollOf(const Ref<InfomationPanel>& panel) {
  return panel ? &panel->Scroll() : nullptr;
}

// The window belongs to MainControl, so this is null while there is no MainControl, and callers
// have to check.
Windows::InMenuHtmlWindow* InMenuPage() {
  return MainControl::IsValid() ? MainControl::Instance()->InMenuHtmlWindow().Get() : nullptr;
}

}  // namespace

// ---- the tab cell

void HighlightTabComponent::OnStart() {
  ListPanelCell::OnStart();
  // A view set in the scene is kept; otherwise one is looked up among the parents.
  if (!m_highlightView) m_highlightView = Ref(Object().GetComponentInParent<HighlightView>());
  m_btnTab->Clicked().Subscribe(this, [this] {
    if (m_highlightView) m_highlightView->OnClickTab(Item);
  });
}

void HighlightTabComponent::SetData(const HighlightTabItem& item) {
  m_txtTabName->SetText(item.Name);
  // The selected tab cannot be tapped, so a tap always asks for another tab.
  m_btnTab->SetInteractable(!item.IsSelected);
  m_goSelect->SetActive(item.IsSelected);
  m_goNew->SetActive(item.IsNew);
}

void HighlightTabComponent::Describe(Schema<HighlightTabComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(m_highlightView);
  schema.VARNEX_FIELD(m_btnTab).Required();
  schema.VARNEX_FIELD(m_txtTabName).Required();
  schema.VARNEX_FIELD(m_goSelect).Required();
  schema.VARNEX_FIELD(m_goNew).Required();
}
VARNEX_COMPONENT(HighlightTabComponent);

// ---- the tabs

std::optional<HighlightTabItem> HighlightTabList::Init(int selectCategory) {
  const std::array<float, kTabCount> params{
      TunableOf({"HOME_HIGHLIGHT_CATEGORY", 1}), TunableOf({"HOME_HIGHLIGHT_CATEGORY", 2}),
      TunableOf({"HOME_HIGHLIGHT_CATEGORY", 3}), TunableOf({"HOME_HIGHLIGHT_CATEGORY", 4}),
      TunableOf({"HOME_HIGHLIGHT_CATEGORY", 5}), TunableOf({"HOME_HIGHLIGHT_CATEGORY", 6})};
  std::vector<HighlightTabItem> tabs;
  for (int k = 0; k < kTabCount; ++k) {
    // The name follows the slot, not the category. If slot 1 holds 0 and slot 2 holds 5, the first
    // tab has category 5 and the text of TX_MAIN_HIGHLIGHT_TAB_02.
    const int category = ToInt(params[static_cast<size_t>(k)]);
    if (category == 0) continue;
    tabs.push_back({.Category = category,
                    .Name = MainText(fmt::format("TX_MAIN_HIGHLIGHT_TAB_{:02}", k + 1))});
  }
  // A category that has no tab, such as the initial 0, falls back to the first tab. With no tabs
  // at all begin() equals end(), and the check after it prevents a dereference.
  auto selected = std::ranges::find(tabs, selectCategory, &HighlightTabItem::Category);
  if (selected == tabs.end()) selected = tabs.begin();
  if (selected != tabs.end()) selected->IsSelected = true;

  const int webCategory = ToInt(TunableOf({"HOME_HIGHLIGHT_CATEGORY_TWITTER", 1}));
  // The tabs are built anew on every Init, so their positions have to come back from the map,
  // which outlives them.
  for (HighlightTabItem& tab : tabs) {
    if (const auto kept = m_dictCategoryToScrollPos.find(tab.Category);
        kept != m_dictCategoryToScrollPos.end()) {
      tab.ScrollPos = kept->second;
    }
    if (tab.Category != webCategory) continue;
    tab.IsWebView = true;
    tab.WebViewUrl = WebTabAddress();
    const auto banners = AcMasterDataFixBanner::GetVisibleRecords(FIX_BANNER_TWITTER);
    tab.WebBannerInfo = banners.empty() ? nullptr : banners.front();
  }
  std::optional<HighlightTabItem> result;
  // The copy has to be taken before the move below, because the iterator points into the vector.
  // It is also taken before the new marks are worked out, so IsNew is not yet set in the result.
  if (selected != tabs.end()) result = *selected;
  SetDataSource(std::move(tabs));
  // This works on the data source, so it has to follow SetDataSource.
  UpdateNewMark(AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight));
  return result;
}

bool HighlightTabList::MatchesAny(const std::string& patterns, const std::string& text) {
  for (const std::string& pattern : Split(patterns, ';')) {
    // An empty regular expression is found in every text, so without this a stray ";" would match
    // every device.
    if (pattern.empty()) continue;
    try {
      // The search is not anchored: with "ab;^cd", the text "xab" matches but "xcd" does not.
      if (std::regex_search(text, std::regex(pattern))) return true;
    } catch (const std::regex_error&) {
      // A pattern that the texts got wrong keeps nothing shut.
    }
  }
  return false;
}

std::string HighlightTabList::WebTabAddress() {
  // Worked out once and kept as long as this list lives, so a later change of the texts does not
  // alter the address.
  if (!twitterUrl) {
    const bool isLimited =
        MatchesAny(MainText("TX_MAIN_HIGHLIGHT_TWITTER_LIMIT_DEVICE"), Device::GetFacts().model);
    twitterUrl = MainText(isLimited ? "TX_MAIN_HIGHLIGHT_TWITTER_LIMIT_URL"
                                    : "TX_MAIN_HIGHLIGHT_TWITTER_URL");
  }
  return *twitterUrl;
}

void HighlightTabList::UpdateNewMark(const std::vector<int>& unreadIds) {
  const auto visible = AcMasterDataInfomation::GetVisibleList();
  for (HighlightTabItem& tab : DataSource()) {
    // One unread record is enough to mark a tab. Unread ids whose records are no longer visible
    // mark nothing.
    tab.IsNew = std::ranges::any_of(visible, [&](const auto& record) {
      return record->category == tab.Category &&
             std::ranges::find(unreadIds, record->id) != unreadIds.end();
    });
  }
  UpdateItems();
}

void HighlightTabList::SaveScrollPos(int category, float position) {
  // The position goes to two places: the live tab, which hands it on at the next tap, and the map,
  // which the next Init reads. A category without a tab is kept in the map alone.
  const auto tab = std::ranges::find(DataSource(), category, &HighlightTabItem::Category);
  if (tab != DataSource().end()) tab->ScrollPos = position;
  m_dictCategoryToScrollPos[category] = position;
}

void HighlightTabList::Select(int category) {
  for (HighlightTabItem& tab : DataSource()) tab.IsSelected = tab.Category == category;
  UpdateItems();
}

void HighlightTabList::Describe(Schema<HighlightTabList>& schema) {
  schema.Extends<Common::ListPanelBase>();
}
VARNEX_COMPONENT(HighlightTabList);

// ---- the web page

void HighlightWebView::OnStart() {
  UiComponent::OnStart();
  m_btnBanner->Clicked().Subscribe(this, [this] {
    // The record is read at the time of the tap, so the handler, subscribed once, follows the
    // latest Show.
    if (!m_fixBannerRecord) return;
    const int link = m_fixBannerRecord->LinkType();
    const std::string url = m_fixBannerRecord->URL();
    m_btnBanner->SetInteractable((link == LINK_URL || link == LINK_WEBVIEW) && !url.empty());
    if (url.empty()) return;
    if (link == LINK_WEBVIEW) Windows::WebPageWindow().OpenBannerView(url);
    // Only web addresses leave the game, and never through a shell.
    if (link == LINK_URL) Device::OpenUrl(url);
  });
}

void HighlightWebView::Show(const std::string& address,
                            const Ptr<const AcMasterDataFixBannerRecord>& banner) {
  m_fixBannerRecord = banner;
  Object().SetActive(true);
  if (Windows::InMenuHtmlWindow* page = InMenuPage()) {
    page->SetMargine(m_margineLeftRight.x, m_margineLeftRight.y, m_margineTopBottom.x,
                     m_margineTopBottom.y);
    page->Open(address, true);
  }
  // The picture stays hidden until the new one arrives, so the previous tab's banner is not seen.
  // If loading fails it remains hidden, while the page and the text still show.
  m_imgBanner->SetEnabled(false);
  m_txtBannerInfo->SetText(banner ? banner->InfoText() : "");
  if (!banner || !WebTextureCache::IsValid()) return;
  WebTextureCache::Instance()
      ->LoadTextureAsObservable(banner->WebImagePath())
      .CatchIgnore()
      .Subscribe(this, [this](const Ptr<Texture>& picture) {
        if (!picture) return;
        m_imgBanner->SetSprite(picture);
        m_imgBanner->SetEnabled(true);
        if (!m_layoutBanner) return;
        m_imgBanner->OwnRect().SetSize(MainUtility::GetPreserveAspect(
            m_layoutBanner->PreferredSize().x, m_layoutBanner->PreferredSize().y,
            static_cast<float>(picture->Width()), static_cast<float>(picture->Height())));
      });
}

void HighlightWebView::Hide() {
  Object().SetActive(false);
  // OnClickTab calls this for every ordinary tab, often with no page open, hence the check that
  // the window is active.
  if (Windows::InMenuHtmlWindow* page = InMenuPage(); page && page->Object().IsActive()) {
    page->Close();
  }
}

void HighlightWebView::Describe(Schema<HighlightWebView>& schema) {
  schema.VARNEX_FIELD(m_imgBanner).Required();
  schema.VARNEX_FIELD(m_btnBanner).Required();
  // Optional: without it the picture keeps the size that it already has.
  schema.VARNEX_FIELD(m_layoutBanner);
  schema.VARNEX_FIELD(m_txtBannerInfo).Required();
  schema.VARNEX_FIELD(m_margineLeftRight);
  schema.VARNEX_FIELD(m_margineTopBottom);
}
VARNEX_COMPONENT(HighlightWebView);

// ---- the view

void HighlightView::OnStart() {
  MainContentView::OnStart();
  m_WebViewPanel->Object().SetActive(false);
  // The page window is not part of this view, so leaving has to close it explicitly. The position
  // is saved here because no tab tap does it on the way out.
  OnViewBack.Subscribe(this, [this] {
    m_WebViewPanel->Hide();
    m_tabList->SaveScrollPos(m_selectTabCategory, ListPosition());
  });
}

float HighlightView::ListPosition() const {
  const UiScrollView* scroll = ScrollOf(m_InfomationPanel);
  return scroll ? scroll->VerticalPosition() : 1;
}

Observable<bool> HighlightView::BeforeDisplay(MainContentView*) {
  using enum TEXT_GROUP_INDEX;
  // Neither waited for nor used here, and a failure is ignored, so it cannot hold up the display.
  ObservableSocket::Request(message::ReqGetServerStatus{}).CatchIgnore().Subscribe(this);
  const std::vector loads{ObservableUserData::GetHighlight(true),
                          ObservableMasterData::Load<AcMasterDataExItemIcon, AcMasterDataCard,
                                                     AcMasterDataCardSkill, AcMasterDataAll>(),
                          ObservableMasterData::LoadText(CARD),
                          ObservableMasterData::LoadText(COMMON),
                          ObservableMasterData::LoadText(MAIN),
                          ObservableMasterData::LoadText(INFOMATION)};
  // The information records are requested only after all the other loads are done, and the tabs
  // are built last, since their names, banner and new marks read these tables.
  return Observe::WhenAllDone(loads)
      .SelectMany([](Unit) { return ObservableMasterData::LoadInformation(); })
      .Select([self = Ref(this)](Unit) {
        const std::optional<HighlightTabItem> tab =
            self->m_tabList->Init(self->m_selectTabCategory);
        // OnClickTab first saves the list's current position under the old category. The tab
        // passed here is a copy, so it still carries the position that Init restored.
        if (tab) self->OnClickTab(*tab);
        AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateHighlight,
                              HubRules::EncodeSavedDate(ServerDateTime::Now()));
        return true;
      });
}

void HighlightView::OnClickTab(const HighlightTabItem& tab) {
  // This has to come before the category changes. Going from tab 2 at 0.4 to tab 5 stores 0.4
  // under 2; a line later it would be stored under 5.
  m_tabList->SaveScrollPos(m_selectTabCategory, ListPosition());
  m_selectTabCategory = tab.Category;
  m_tabList->Select(tab.Category);
  if (tab.IsWebView) {
    m_WebViewPanel->Show(tab.WebViewUrl, tab.WebBannerInfo);
    m_InfomationPanel->Object().SetActive(false);
    return;
  }
  m_WebViewPanel->Hide();
  m_InfomationPanel->Object().SetActive(true);
  const Ptr<message::ResGetHighlight>& highlight = ObservableUserData::Highlight();
  // Without a response from the server an empty one is passed, so the master records are still
  // listed.
  m_InfomationPanel->SetData(highlight ? *highlight : message::ResGetHighlight(), tab);
}

void HighlightView::OnPullToRefresh() {
  // Sets the saved place to the top, so that the next Init hands out 1 instead of the old
  // position.
  m_tabList->SaveScrollPos(m_selectTabCategory, 1);
  Show();
}

void HighlightView::Describe(Schema<HighlightView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_InfomationPanel).Required();
  schema.VARNEX_FIELD(m_tabList).Required();
  schema.VARNEX_FIELD(m_WebViewPanel).Required();
  schema.VARNEX_OPERATION(OnPullToRefresh);
}
VARNEX_COMPONENT(HighlightView);

// ---- the older strip

void HighlightTab::HighlightTabItem::SetSelect(bool select) {
  SelectMark->SetActive(select);
  if (Contents) Contents->SetActive(select);
  // Emitted on every call, not only on a change: Select(0) raises OnActive for tab 0 and
  // OnInactive for tab 1, whatever was selected before.
  select ? OnActive.Emit() : OnInactive.Emit();
}

void HighlightTab::HighlightTabItem::SetLock(bool lock) {
  // A lock only stops taps; Select can still choose a locked tab.
  BtnTab->SetInteractable(!lock);
  LockMark->SetActive(lock);
}

void HighlightTab::HighlightTabItem::Describe(Schema<HighlightTabItem>& schema) {
  schema.VARNEX_FIELD(BtnTab).Required();
  schema.VARNEX_FIELD(SelectMark).Required();
  schema.VARNEX_FIELD(LockMark).Required();
  schema.VARNEX_FIELD(Contents);
  schema.VARNEX_FIELD(DefaultScrollPos);
  schema.VARNEX_FIELD(OnActive);
  schema.VARNEX_FIELD(OnInactive);
}

void HighlightTab::OnCreate() {
  for (size_t index = 0; index < m_tabs.size(); ++index) {
    m_tabs[index].BtnTab->Clicked().Subscribe(this, [this, index] {
      // The mark itself holds the selection, as no index is stored. Tapping the selected tab
      // neither plays the sound nor emits the events again.
      if (m_tabs[index].SelectMark->IsActiveSelf()) return;
      Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_TAP00);
      Select(static_cast<int>(index));
    });
  }
}

void HighlightTab::Select(int index) {
  for (size_t other = 0; other < m_tabs.size(); ++other) {
    // An index that fits no tab, such as -1 or 2, deselects both.
    m_tabs[other].SetSelect(static_cast<int>(other) == index);
  }
}

void HighlightTab::Describe(Schema<HighlightTab>& schema) {
  schema.VARNEX_FIELD(m_tabs).Required();
  schema.VARNEX_OPERATION(Init);
}
VARNEX_COMPONENT(HighlightTab);

}  // namespace varnex::Main::Sns::Highlight
