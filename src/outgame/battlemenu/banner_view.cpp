/*
 * Picks the fixed battle banner that matches the player's rank, loads its picture from the web and
 * follows its link on a tap. Setup stores the chosen record in m_Banner, and OnTap reads it later,
 * so a tap acts on the banner of the latest Setup. OnStart only prepares the objects; until Setup
 * finds a record there is nothing to open.
 */
#include "outgame/battlemenu/banner_view.h"

#include "data/observable_user_data.h"
#include "engine/base/url.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/records/vocabulary/information_ids.h"
#include "outgame/battlemenu/battle_menu_utility.h"
#include "outgame/home/main_control.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/mini_game_window.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle {
namespace {

namespace ID = MASTER_INFOMATION_ID;

}  // namespace

void BannerView::OnStart() {
  MainContentView::OnStart();
  // The picture is shown through m_ImageWeb, so this optional image stays out of sight.
  if (m_Image) m_Image->Object().SetActive(false);
  m_ButtonWeb->Clicked().Subscribe(this, [this] { OnTap(); });
}

void BannerView::Setup() {
  const auto& user = CacheData::ObservableUserData::User();
  // Without user data the lookup uses rank 0.
  m_Banner = AcMasterDataFixBanner::GetOneRecordByRank(
      ID::FIX_BANNER_BATTLE, user ? static_cast<int>(user->battleRank) : 0);
  // The root follows the lookup both ways: a later Setup that finds a record brings back a root
  // that an earlier one hid.
  m_Root->SetActive(m_Banner != nullptr);
  if (!m_Banner) return;
  BattleMenuUtility::LoadWebTexture(m_Banner->WebImagePath(), *m_ImageWeb, *m_LayoutBannerWeb);
  const int link = m_Banner->LinkType();
  // A mini game needs no address, while the two web links are tappable only with one. Other link
  // types leave the picture visible but the button off.
  m_ButtonWeb->SetInteractable(
      link == ID::LINK_MINIGAME ||
      ((link == ID::LINK_URL || link == ID::LINK_WEBVIEW) && !m_Banner->URL().empty()));
}

void BannerView::OnTap() {
  if (!m_Banner) return;
  const std::string url = m_Banner->URL();
  switch (m_Banner->LinkType()) {
    case ID::LINK_URL:
      // Only web addresses leave the game, and never through a shell.
      if (IsWebAddress(url)) Device::OpenUrl(url);
      break;
    case ID::LINK_WEBVIEW:
      if (IsWebAddress(url)) MainControl::Instance()->SimpleHtmlWindow()->OpenBannerView(url);
      break;
    case ID::LINK_MINIGAME:
      Windows::WindowsManager::Instance()->Show<Windows::MiniGameWindow>();
      break;
    default: break;
  }
}

void BannerView::Describe(Schema<BannerView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_Root).Required();
  schema.VARNEX_FIELD(m_Image);
  schema.VARNEX_FIELD(m_Button);
  schema.VARNEX_FIELD(m_ImageWeb).Required();
  schema.VARNEX_FIELD(m_ButtonWeb).Required();
  schema.VARNEX_FIELD(m_LayoutBannerWeb).Required();
}
VARNEX_COMPONENT(BannerView);

}  // namespace varnex::Main::Battle
