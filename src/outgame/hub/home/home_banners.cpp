// SNSHomeView: the rotating banner strip, its links and the seasonal icons.

#include <algorithm>

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/lists/paginator.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/information_ids.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/web/html_window.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/sns_view_control.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/friend.h"

namespace varnex::Main::Sns {
namespace {

namespace Link = MASTER_INFOMATION_ID;
using Network::WebSocket::ObservableSocket;

// How long a page stays before the strip moves on by itself.
constexpr float kBannerSeconds = 5;

// Follows a link by emitting the click of the hub's own button, so the button's handlers do the
// work. A hidden or disabled button does nothing, just as for a tap.
void Press(const Ref<UiButton>& button) {
  if (button && button->Object().IsActive() && button->IsInteractable()) button->Clicked().Emit();
}

// A range test, so it holds only while the link ids from LINK_HIGHLIGHT to LINK_FRIEND stay
// contiguous and no other kind is numbered between them.
bool IsSilentLink(int linkType) {
  return linkType >= Link::LINK_HIGHLIGHT && linkType <= Link::LINK_FRIEND;
}

// The page's picture is the image of its child named Picture.
Ref<UiImage> FindPicture(SceneObject& page) {
  SceneObject* picture = page.FindChild("Picture");
  return picture ? picture->GetComponent<UiImage>() : nullptr;
}

}  // namespace

// Call this once per view: each call adds its own subscriptions, and two of them would both add
// the frame time and run the clock at double speed.
void SNSHomeView::StartBannerAutoScroll() {
  m_bannerElapsed = 0;
  Observe::EveryUpdate().Subscribe(this, [this](int) {
    m_bannerElapsed += Time::Delta();
    // The clock is not reset here but when the page change is reported, so a page that the player
    // turns by hand also gets its full five seconds.
    if (m_bannerElapsed > kBannerSeconds && m_Banner.m_ScrollRectPaginator) {
      m_Banner.m_ScrollRectPaginator->Next();
    }
  });
  if (!m_Banner.m_ScrollRectPaginator) return;
  Observe::FromEvent(m_Banner.m_ScrollRectPaginator->PageChanged())
      .DelayFrame(1)
      .Subscribe(this, [this](int) { m_bannerElapsed = 0; });
}

// Rebuilds the strip only when the set of visible banners has changed. With 1 and 2 built, a list
// of 1 and 3 fails the id test and a list of 1 alone fails the count. A record that changes under
// the same id, or a new order, does not cause a rebuild.
void SNSHomeView::UpdateBanner() {
  const AcMasterDataRotationBanner::List records = AcMasterDataRotationBanner::GetVisibleRecords();
  const auto isKnown = [this](const auto& record) {
    return std::ranges::any_of(m_RotationBannerRecords,
                               [&](const auto& built) { return built->id == record->id; });
  };
  // The flag lets the first call through even when there are no records; otherwise an empty list
  // would equal the empty starting list and the strip would not be hidden.
  if (m_hasBuiltBanners && records.size() == m_RotationBannerRecords.size() &&
      std::ranges::all_of(records, isKnown)) {
    return;
  }
  m_hasBuiltBanners = true;
  m_RotationBannerRecords = records;
  // Old pages go before new ones are built, since all of them share one root object.
  for (const Banner::Content& content : m_BannerContents) {
    if (content.m_ButtonWeb) Destroy(&content.m_ButtonWeb->Object());
  }
  m_BannerContents.clear();
  if (records.empty()) {
    SetVisibleBanner(false);
  } else {
    for (const auto& record : records) BuildBannerPage(*record);
    ShowSeasonalIcons();
    SetVisibleBanner(true);
  }
  // Arrows make sense from two pages up.
  const bool hasPages = m_BannerContents.size() > 1;
  if (m_Banner.m_ArrowLeft) m_Banner.m_ArrowLeft->SetActive(hasPages);
  if (m_Banner.m_ArrowRight) m_Banner.m_ArrowRight->SetActive(hasPages);
}

// Wires the click first and the picture second, so a page with no picture, no address or a failed
// download still follows its link.
void SNSHomeView::BuildBannerPage(const AcMasterDataRotationBannerRecord& record) {
  SceneObject& page = Instantiate(*m_Banner.m_BannerImageTemplate, m_Banner.m_BannerImageRoot);
  page.SetActive(true);
  Banner::Content content;
  content.m_ImageWeb = FindPicture(page);
  content.m_ButtonWeb = page.GetComponent<UiButton>();
  content.m_Layout = page.GetComponent<UiLayoutItem>();
  m_BannerContents.push_back(content);

  // The handlers hold their own copy of the record, so the link does not depend on the list that
  // UpdateBanner replaces.
  const auto shown = MakePtr<const AcMasterDataRotationBannerRecord>(record);
  content.m_ButtonWeb->Clicked().Subscribe(this, [this, shown] {
    // The tap is reported first and the link opens when that request completes. CatchIgnore turns
    // a failure into a plain completion, so the link opens even if the report does not get
    // through.
    ObservableSocket::Request(message::ReqMeasureRotationBanner{.bannerId = shown->id})
        .CatchIgnore()
        .DoOnCompleted([this, shown] { OpenBannerLink(*shown); })
        .Subscribe(this, [](const auto&) {});
  });

  const Ref<UiImage> picture = content.m_ImageWeb;
  const Ref<UiLayoutItem> layout = content.m_Layout;
  const std::string url = record.WebImagePath();
  if (!picture) return;
  // Stays hidden until the texture has arrived, so the template's own image is not seen meanwhile.
  picture->Object().SetActive(false);
  if (url.empty()) return;
  WebTextureCache::Instance()->LoadTextureAsObservable(url).CatchIgnore().Subscribe(
      this, [picture, layout](const Ptr<Texture>& texture) {
        // The download may end after a rebuild has destroyed this page, hence the test on the held
        // reference.
        if (!picture || !texture) return;
        picture->SetSprite(texture);
        picture->SetEnabled(true);
        picture->Object().SetActive(true);
        if (!layout) return;
        // Works from the layout item's preferred size and the texture's real size, so the picture
        // is sized only once both are known.
        const Vec2 size = MainUtility::GetPreserveAspect(
            layout->PreferredSize().x, layout->PreferredSize().y,
            static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        picture->OwnRect().SetSize(size);
      });
}

void SNSHomeView::ShowSeasonalIcons() {
  const Ref<SceneObject>& panel = m_Banner.m_SeasonalIconPanel;
  const auto season = AcMasterDataAll::GetById("HOME_BACKGROUND_SEASON");
  // The first parameter must be exactly 1 to switch the icons on; the second is how many to show.
  // A missing record hides the panel as well.
  if (!season || TunableParam(*season, 1) != 1.0f) {
    if (panel) panel->SetActive(false);
    return;
  }
  if (panel) panel->SetActive(true);
  const int count = ToInt(TunableParam(*season, 2));
  // Slots count from 0 and picture names from 1. With a count of 2 and four slots, the first two
  // load ui_season_homeicon01 and 02 and the others are hidden.
  for (int i = 0; i < std::ssize(m_Banner.m_SeasonalIcon); ++i) {
    UiImage& icon = *m_Banner.m_SeasonalIcon.at(static_cast<size_t>(i));
    icon.Object().SetActive(i < count);
    if (i < count) ShowSeasonalIcon(icon, i + 1);
  }
}

// An icon whose picture cannot be had is hidden rather than left an empty slot.
void SNSHomeView::ShowSeasonalIcon(UiImage& icon, int number) {
  // Shared by the two handlers below, which run after this method has returned. A failed load
  // reaches the completion handler without a picture, so the flag is still false there and the
  // icon is hidden.
  const auto arrived = MakePtr<bool>(false);
  const Ref<UiImage> target(icon);
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(
      fmt::format("Main/SNSViewRoot/ui_season_homeicon{:02}", number))
      .CatchIgnore()
      .Subscribe(
          &icon,
          [arrived, target](const Ptr<Texture>& picture) {
            *arrived = picture != nullptr;
            if (!target) return;
            if (picture) {
              target->SetSprite(picture);
              target->SetEnabled(true);
            }
            target->Object().SetActive(*arrived);
          },
          {},
          [arrived, target] {
            if (!*arrived && target) target->Object().SetActive(false);
          });
}

// Runs once the tap has been reported. It needs the footer menu to exist, whichever link is
// followed.
void SNSHomeView::OpenBannerLink(const AcMasterDataRotationBannerRecord& record) {
  const int linkType = record.LinkType();
  const std::string url = record.URL();
  const bool needsUrl = linkType == Link::LINK_URL || linkType == Link::LINK_WEBVIEW;
  // Leaves before the sound, so a web link without an address gives no response at all.
  if (needsUrl && url.empty()) return;
  if (!IsSilentLink(linkType)) Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_OK00);
  FooterMenu& footer = *FooterMenu::Instance();
  switch (linkType) {
    case Link::LINK_URL:
      // Only a web address opens, and never through a shell.
      Device::OpenUrl(url);
      break;
    case Link::LINK_WEBVIEW:
      MainControl::Instance()->SimpleHtmlWindow()->OpenBannerView(url);
      break;
    case Link::LINK_BATTLE:
      footer.ShowBattleMenu(true, false, AcGameStatus::EMenuDestination::Top, false);
      break;
    case Link::LINK_CARDGACHA: footer.ShowGachaMenu(true, true, false); break;
    case Link::LINK_HEROGACHA: footer.ShowGachaMenu(true, false, false); break;
    case Link::LINK_SHOP: footer.ShowGachaMenu(true, true, true); break;
    // From here to the present and jubbo links the matching hub button is pressed, so a banner has
    // no effect while that button is hidden or disabled.
    case Link::LINK_HIGHLIGHT: Press(m_ButtonManager->Highlight().m_Button); break;
    case Link::LINK_TIMELINE: Press(m_ButtonManager->TimeLine().m_Button); break;
    case Link::LINK_MISSION: Press(m_ButtonManager->Mission().m_Button); break;
    case Link::LINK_PRESENT: Press(m_ButtonManager->RewardBox().m_Button); break;
    case Link::LINK_JUBBO: Press(m_ButtonManager->Jubbo().m_Button); break;
    case Link::LINK_FRIEND: Common::OpenScreen(Common::FriendInvite{}); break;
    // An unknown link type does nothing beyond the sound played above.
    default: break;
  }
}

}  // namespace varnex::Main::Sns
