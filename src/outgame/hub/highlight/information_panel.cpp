/*
 * Fills the news list of one category and runs its cells. The panel joins the visible master
 * records with the friends' news from the server, sorts them by priority, and leaves a pending
 * scroll that a later frame carries out. Each cell draws its item and turns a tap on the banner
 * into a web page, an address or another screen. A cell whose item is new watches its own place
 * and, once in sight, takes the id out of the unread list in the save data and has the tabs' new
 * marks worked out again.
 */
#include "outgame/hub/highlight/information_panel.h"

#include "app/presentation/enume_ext.h"
#include "app/save/save.h"
#include "data/user_ex.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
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
#include "masterdata/records/vocabulary/information_ids.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/hub/highlight/highlight_view.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/home/sns_home_view.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns::Highlight {

using namespace MASTER_INFOMATION_ID;
using FriendType = structure::FriendInformation::Type;

namespace {

// The news team's own entries are signed with this picture.
constexpr const char* kTeamIcon = "Profile/Icon/icon_star";
// A new item counts as seen once its top is this near the bottom of the list.
constexpr float kSeenMargin = 10;

// Friend news carries only its kind; the colour, priority and banner come from the master record
// named here. A value outside the three kinds falls past the switch to 0.
int RecordIdOf(FriendType type) {
  switch (type) {
    case FriendType::CardGet: return ID_FRIEND_CARD_GET;
    case FriendType::CardReinforce: return ID_FRINED_CARD_REINFORCE;
    case FriendType::BattleRankUp: return ID_FRIEND_BATTLERANK_UP;
  }
  return 0;
}

std::string InfoText(const char* key) { return AcMasterDataText::GetText(TEXT_ID_INFOMATION(key)); }

// Empty for a friend's news of an unknown kind, which is left out.
std::optional<SNSInfoItem> FriendItem(const Ptr<structure::FriendInformation>& news) {
  const auto record = AcMasterDataInfomation::GetRecordById(RecordIdOf(news->type));
  // Items without a record must not get into the list, because the sort in
  // InfomationPanel::SetData reads the record's priority without a check.
  if (!record) return std::nullopt;
  SNSInfoItem item{.data = record, .friendInformation = news};
  item.auther = UserEx::Name(news->user);
  item.accountImagePath = UserEx::IconPath(news->user);
  const auto card = AcMasterDataCard::GetRecordById(news->cardId);
  // For an unknown card the name is empty, so "%card" simply vanishes from the message.
  const std::string cardName = card ? card->Name() : "";
  switch (news->type) {
    case FriendType::BattleRankUp:
      item.message = ReplaceAll(InfoText("TX_INFO_RANK_UP"), "%player", item.auther);
      break;
    case FriendType::CardReinforce:
    case FriendType::CardGet: {
      const char* key =
          news->type == FriendType::CardGet ? "TX_INFO_CARD_GET" : "TX_INFO_CARD_RERITY_UP";
      // A text of "%player got %card" with the names P1 and Fox becomes "P1 got Fox".
      item.message =
          ReplaceAll(ReplaceAll(InfoText(key), "%player", item.auther), "%card", cardName);
      break;
    }
  }
  return item;
}

// Presses a button of the home hub for the player, so that its own handler runs.
template <class Bundle>
void Press(Bundle (SNSButtonManager::*bundle)() const) {
  // Inactive objects are searched too, since the hub may be hidden while the news is showing.
  // Without a hub, a manager or a button, nothing happens.
  const SNSHomeView* home = FindComponent<SNSHomeView>(Inactive::Include);
  if (!home || !home->ButtonManager()) return;
  if (const Ref<UiButton> button = ((*home->ButtonManager()).*bundle)().m_Button) {
    button->Clicked().Emit();
  }
}

}  // namespace

// ---- the friend blocks

void SNSInfoComponent::FriendCardInformation::SetData(
    const Ptr<structure::FriendInformation>& news) {
  // SetData of the cell calls this for every item, also with null news. The root is switched off
  // for anything but a known card, so a reused cell does not keep the block of its previous item.
  const bool isCard =
      news && (news->type == FriendType::CardGet || news->type == FriendType::CardReinforce);
  const auto card = isCard ? AcMasterDataCard::GetRecordById(news->cardId) : nullptr;
  m_Root->SetActive(card != nullptr);
  if (!card) return;
  Windows::LoadedImage::Load(*m_Image, card->DeckImage());
  Windows::LoadedImage::Load(*m_ImageRarity, card->ImageRarity());
  Windows::LoadedImage::Load(*m_Rarity, card->ImageRarity());
  m_Name->SetText(card->Name());
  m_Level->SetText(std::to_string(news->cardLevel));
  const auto skill = AcMasterDataCardSkill::GetRecordById(card->skill_id);
  m_SkillName->SetText(skill ? skill->Name() : "");
}

void SNSInfoComponent::FriendCardInformation::Describe(Schema<FriendCardInformation>& schema) {
  schema.VARNEX_FIELD(m_Root).Required();
  schema.VARNEX_FIELD(m_Image).Required();
  schema.VARNEX_FIELD(m_ImageRarity).Required();
  schema.VARNEX_FIELD(m_Rarity).Required();
  schema.VARNEX_FIELD(m_Name).Required();
  schema.VARNEX_FIELD(m_Level).Required();
  schema.VARNEX_FIELD(m_SkillName).Required();
}

void SNSInfoComponent::FriendBattleRankInformation::SetData(
    const Ptr<structure::FriendInformation>& news) {
  // Works like the card block: any other kind, or no news at all, hides it.
  const bool isRank = news && news->type == FriendType::BattleRankUp;
  m_Root->SetActive(isRank);
  if (!isRank) return;
  Windows::LoadedImage::Load(*m_RankBefore, EnumeExt::RankPath(news->battleRankBefore));
  Windows::LoadedImage::Load(*m_RankAfter, EnumeExt::RankPath(news->battleRankAfter));
}

void SNSInfoComponent::FriendBattleRankInformation::Describe(
    Schema<FriendBattleRankInformation>& schema) {
  schema.VARNEX_FIELD(m_Root).Required();
  schema.VARNEX_FIELD(m_RankBefore).Required();
  schema.VARNEX_FIELD(m_RankAfter).Required();
}

// ---- the cell

void SNSInfoComponent::OnStart() {
  ListPanelCell::OnStart();
  if (!m_ScrollRect) m_ScrollRect = Ref(Object().GetComponentInParent<UiScrollView>());
  // This image is switched off for good by this code; banners are shown through m_ImageBannerWeb.
  m_ImageBanner->Object().SetActive(false);
  m_ButtonBannerWeb->Clicked().Subscribe(this, [this] { OnTapBanner(); });
}

void SNSInfoComponent::SetData(const SNSInfoItem& item) {
  m_TextName->SetText(item.auther);
  m_TextComment->SetText(item.message);
  // Only items with a record set a colour; without one the background keeps what it had.
  if (item.data) m_ImageBackground->SetColor(item.data->color);
  m_NewMark->SetActive(item.isNew);
  Windows::LoadedImage::Load(*m_ImageAccountIcon, item.accountImagePath);

  const std::string banner = item.data ? item.data->WebImagePath() : "";
  bool isClickable = false;
  m_ImageBannerWeb->Object().SetActive(!banner.empty());
  if (!banner.empty()) {
    // The object is on at once, but the image waits for its picture, so that a reused cell does
    // not show the old banner in the meantime.
    m_ImageBannerWeb->SetEnabled(false);
    if (WebTextureCache::IsValid()) {
      // The callbacks hold this reference and test it, because the picture may arrive after the
      // image is gone. A null picture and a failed load both end with the banner switched off.
      const Ref<UiImage> image = m_ImageBannerWeb;
      WebTextureCache::Instance()->LoadTextureAsObservable(banner).Subscribe(
          Disposables(),
          [image](const Ptr<Texture>& picture) {
            if (!image) return;
            if (!picture) return image->Object().SetActive(false);
            image->SetSprite(picture);
            image->SetEnabled(true);
          },
          [image](const StreamError&) {
            if (image) image->Object().SetActive(false);
          });
    }
    // With a banner, any link but LINK_NONE can be tapped. The check below then has the last word
    // for links that need an address.
    isClickable = item.data->LinkType() != LINK_NONE;
  }
  // Address links depend on the address alone. LINK_URL with an empty address cannot be tapped
  // even with a banner, and with an address it can be tapped even without one. LINK_SHOP, by
  // contrast, can be tapped only with a banner.
  if (item.data && (item.data->LinkType() == LINK_URL || item.data->LinkType() == LINK_WEBVIEW)) {
    isClickable = !item.data->URL().empty();
  }
  m_ButtonBannerWeb->SetInteractable(isClickable);
  m_FriendCardInfomation.SetData(item.friendInformation);
  m_FriendBattleRankInfomation.SetData(item.friendInformation);
}

void SNSInfoComponent::OnTapBanner() {
  if (!Item.data) return;
  const std::string url = Item.data->URL();
  const auto ok = [] { Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_OK00); };
  // The footer may not exist; the links that need it then play their sound and open nothing.
  FooterMenu* footer = FooterMenu::IsValid() ? FooterMenu::Instance().Get() : nullptr;
  switch (Item.data->LinkType()) {
    case LINK_URL:
      if (url.empty()) return;
      ok();
      // Only web addresses leave the game, and never through a shell.
      Device::OpenUrl(url);
      break;
    case LINK_WEBVIEW:
      if (url.empty()) return;
      ok();
      Windows::WebPageWindow().OpenBannerView(url);
      break;
    case LINK_BATTLE:
      ok();
      if (footer) footer->ShowBattleMenu(true, false, AcGameStatus::EMenuDestination::Top, false);
      break;
    // The card and hero cases differ in the second argument, the card and shop cases in the third.
    case LINK_CARDGACHA:
      ok();
      if (footer) footer->ShowGachaMenu(true, true, false);
      break;
    case LINK_HEROGACHA:
      ok();
      if (footer) footer->ShowGachaMenu(true, false, false);
      break;
    case LINK_SHOP:
      ok();
      if (footer) footer->ShowGachaMenu(true, true, true);
      break;
    // From here to LINK_JUBBO the hub's own button handlers do the work, and no sound is played
    // here.
    case LINK_HIGHLIGHT: Press(&SNSButtonManager::Highlight); break;
    case LINK_TIMELINE: Press(&SNSButtonManager::TimeLine); break;
    case LINK_MISSION: Press(&SNSButtonManager::Mission); break;
    case LINK_PRESENT: Press(&SNSButtonManager::RewardBox); break;
    case LINK_JUBBO: Press(&SNSButtonManager::Jubbo); break;
    case LINK_FRIEND: Common::OpenScreen(Common::FriendInvite{}); break;
    default: break;
  }
}

void SNSInfoComponent::OnUpdate() {
  // Once the item has been seen, the position is no longer worked out each frame.
  if (Item.isNew) MarkSeenWhenInSight();
}

void SNSInfoComponent::MarkSeenWhenInSight() {
  if (!m_ScrollRect) return;
  UiRect& viewport = m_ScrollRect->Viewport();
  const Rect cell = OwnRect().LocalRect();
  // The cell's top edge is carried over the screen into the viewport's space, where y grows
  // upwards. With the viewport's bottom at -300 the limit is -310: a top at -350 is still unseen,
  // one at -305 is seen. There is no upper limit, so a cell above the viewport counts as seen too.
  // If the conversion gives nothing, the next frame tries again.
  const std::optional<Vec2> top =
      viewport.ScreenToLocal(OwnRect().LocalToScreen({cell.x, cell.Max().y}));
  if (!top || top->y < viewport.LocalRect().Min().y - kSeenMargin) return;
  Item.isNew = false;
  m_NewMark->SetActive(false);
  // Loaded afresh, because other cells may have removed their ids since the list was filled.
  std::vector<int> unread = AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  // Saved only if the id was really there: {7, 9} becomes {9} when item 7 is seen.
  if (Item.data && std::erase(unread, Item.data->id) > 0) {
    AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, unread);
  }
  // Passes on what is left, so a tab loses its mark when its last unread item has been seen.
  if (m_tab) m_tab->UpdateNewMark(unread);
}

void SNSInfoComponent::Describe(Schema<SNSInfoComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(m_TextName).Required();
  schema.VARNEX_FIELD(m_TextComment).Required();
  schema.VARNEX_FIELD(m_ImageBackground).Required();
  schema.VARNEX_FIELD(m_ImageAccountIcon).Required();
  schema.VARNEX_FIELD(m_ImageBanner).Required();
  schema.VARNEX_FIELD(m_ButtonBanner);
  schema.VARNEX_FIELD(m_ImageBannerWeb).Required();
  schema.VARNEX_FIELD(m_ButtonBannerWeb).Required();
  schema.VARNEX_FIELD(m_FriendCardInfomation);
  schema.VARNEX_FIELD(m_FriendBattleRankInfomation);
  schema.VARNEX_FIELD(m_NewMark).Required();
  // Optional: without it the save data is still updated, but the tab's mark is not refreshed from
  // here.
  schema.VARNEX_FIELD(m_tab);
  // Optional, because OnStart looks among the parents. If none is found there either, items never
  // count as seen.
  schema.VARNEX_FIELD(m_ScrollRect);
}
VARNEX_COMPONENT(SNSInfoComponent);

// ---- the list

UiScrollView& InfomationPanel::Scroll() const { return *m_ScrollRect; }

void InfomationPanel::SetData(const message::ResGetHighlight& highlight,
                              const HighlightTabItem& tab) {
  const std::vector<int> unread = AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  std::vector<SNSInfoItem> items;
  for (const auto& record : AcMasterDataInfomation::GetVisibleListByCategory(tab.Category)) {
    items.push_back({.data = record,
                     .auther = record->Auther(),
                     .message = record->Message(),
                     .accountImagePath = kTeamIcon,
                     .isNew = std::ranges::find(unread, record->id) != unread.end()});
  }
  for (const Ptr<structure::FriendInformation>& news : highlight.friendInformation) {
    if (const std::optional<SNSInfoItem> item = FriendItem(news)) items.push_back(*item);
  }
  // Lower priority values come first, and equal ones keep their order, so master records precede
  // friends' news. Records A and B with 2 and 1 and a friend's news with 2 end up as B, A, news.
  std::ranges::stable_sort(items, {}, [](const SNSInfoItem& item) { return item.data->priority; });
  SetDataSource(std::move(items));
  UpdateItems();
  m_goNoData->SetActive(DataSource().empty());
  if (DataSource().empty()) return;
  // The index is taken after the sort, since it has to count the cells as they are shown.
  const auto firstNew = std::ranges::find_if(DataSource(), &SNSInfoItem::isNew);
  const int f =
      firstNew == DataSource().end() ? -1 : static_cast<int>(firstNew - DataSource().begin());
  // The list may be filled before its view shows, so the place is set in its first frame in sight
  // after the cells have been laid out.
  m_pendingScroll = PendingScroll{f, tab.ScrollPos, Time::FrameCount()};
}

void InfomationPanel::OnUpdate() {
  // A list filled in frame 100 is scrolled in frame 101 at the earliest.
  if (!m_pendingScroll || Time::FrameCount() <= m_pendingScroll->filledAt) return;
  // Cleared as it is taken, so the place is set once and later scrolling by the player is left
  // alone.
  const PendingScroll pending = *std::exchange(m_pendingScroll, std::nullopt);
  ScrollToUnread(pending.firstNew, pending.savedPosition);
}

void InfomationPanel::ScrollToUnread(int firstNew, float savedPosition) {
  // Covers both no new item (-1) and a new one in first place (0); the list then returns to the
  // tab's saved position, where 1 is the top.
  if (firstNew < 1) {
    m_ScrollRect->SetVerticalPosition(savedPosition);
    return;
  }
  // The cells that were just filled may not have their final sizes yet.
  m_ScrollRect->OwnRect().RebuildLayout();
  const auto* layout = m_ScrollRect->Content()->Object().GetComponent<UiLayout>();
  const float spacing = layout ? layout->Gap() : 0;
  // Adds up everything above the first new cell. With firstNew 2, heights 100 and 140 and a gap of
  // 10, the offset is 110 + 150 = 260, which is where the third cell begins. The loop also stops
  // at the number of cells, in case there are fewer than items.
  float offset = 0;
  const std::vector<Ref<SNSInfoComponent>> cells = Components();
  for (size_t index = 0; index < std::min<size_t>(firstNew, cells.size()); ++index) {
    offset += cells[index]->OwnRect().Height() + spacing;
  }
  // Near the end of the list the cell cannot reach the top: an offset of 260 with a maximum of 200
  // stops at 200.
  m_ScrollRect->SetOffset(std::clamp(offset, 0.f, m_ScrollRect->MaxOffset()));
}

void InfomationPanel::Describe(Schema<InfomationPanel>& schema) {
  schema.Extends<Common::ListPanelBase>();
  // Scroll() dereferences this without a check, and HighlightView reads the position to save
  // through it.
  schema.VARNEX_FIELD(m_ScrollRect).Required();
  schema.VARNEX_FIELD(m_goNoData).Required();
}
VARNEX_COMPONENT(InfomationPanel);

}  // namespace varnex::Main::Sns::Highlight
