/*
 * Lets the user pick whom to watch: one member, or the row that stands for any player. The choice
 * lives in the items' IsSelect flags and not in the toggles. A toggle changed by the user reports
 * to the list, which rewrites the flags and redraws the rows, and the rows then set their toggles
 * from the flags. SetData sorts the rows, while a later choice leaves their order alone.
 */
#include "outgame/tournaments/list/compe_watch_player_list.h"

#include "data/user_ex.h"
#include "engine/device/text_collation.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "outgame/tournaments/compe_utility.h"
#include "protocol/common/competition.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;
using Windows::LoadedImage;

}  // namespace

// Profile stays null and IsPlayer false, and these two mark the any-player row for drawing and for
// sorting.
CompeWatchPlayerItem::CompeWatchPlayerItem(bool aIsSelect) : IsSelect(aIsSelect) {}

CompeWatchPlayerItem::CompeWatchPlayerItem(const Ptr<common::CompeMemberProfile>& aMember,
                                           bool aIsSelect, int aCongestionIndex)
    : Profile(CompeMemberProfile_Extensions::ToProfile(aMember)),
      Team(aMember->team),
      IsPlayer(true),
      IsSelect(aIsSelect),
      CongestionIndex(aCongestionIndex) {}

void CompeWatchPlayerComponent::OnStart() {
  // The list may be set through the schema; otherwise the row looks for it among its parents.
  if (!m_watchPlayerList) m_watchPlayerList = Object().GetComponentInParent<CompeWatchPlayerList>();
  // Both toggles share one handler, since a row shows one of them at a time and the list learns
  // what was chosen from the row's own item.
  for (const Ref<UiToggle>& toggle : {m_tglSelectPlayer, m_tglSelectRandom}) {
    toggle->ValueChanged().Subscribe(this, [this](bool isOn) {
      if (m_watchPlayerList) m_watchPlayerList->OnSelectItem(*this, isOn);
    });
  }
}

void CompeWatchPlayerComponent::SetData(const CompeWatchPlayerItemPtr& item) {
  if (!item) return;
  m_goPlayerRoot->SetActive(item->IsPlayer);
  m_goRandomRoot->SetActive(!item->IsPlayer);
  if (!item->IsPlayer || !item->Profile) {
    // Set silently, because a change event would go back to OnSelectItem, which redraws the rows
    // and would end up here again.
    m_tglSelectRandom->SetIsOnSilently(item->IsSelect);
    return;
  }
  const Ptr<structure::Profile>& profile = item->Profile;
  LoadedImage::Load(*m_imgIcon, ProfileExt::IconPath(profile));
  LoadedImage::Load(*m_imgRank, ProfileExt::BattleRankPath(profile));
  Windows::WornHeroPicture::Load(*m_imgHero, profile);
  m_txtName->SetText(ProfileExt::Name(profile));
  m_txtLastLogin->SetText(DateTimeExt::Format09(ServerDateTime::FromUnixTime(profile->lastLogin)));
  // An index without a picture is skipped: with three pictures, 0 to 2 load one, while -1 or 3
  // leaves the image untouched.
  if (item->CongestionIndex >= 0 &&
      item->CongestionIndex < static_cast<int>(m_spriteCongestionList.size())) {
    LoadedImage::Load(*m_imgCongestion, m_spriteCongestionList[item->CongestionIndex]);
  }
  m_imgColor->SetColor(item->Team == common::CompetitionTeam::TEAM_BLUE ? m_colTeamBlue
                                                                        : m_colTeamRed);
  m_tglSelectPlayer->SetIsOnSilently(item->IsSelect);
}

void CompeWatchPlayerComponent::Describe(Schema<CompeWatchPlayerComponent>& schema) {
  schema.VARNEX_FIELD(m_watchPlayerList);
  schema.VARNEX_FIELD(m_goPlayerRoot).Required();
  schema.VARNEX_FIELD(m_tglSelectPlayer).Required();
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_txtLastLogin).Required();
  schema.VARNEX_FIELD(m_imgCongestion).Required();
  schema.VARNEX_FIELD(m_spriteCongestionList);
  schema.VARNEX_FIELD(m_imgColor).Required();
  schema.VARNEX_FIELD(m_colTeamBlue);
  schema.VARNEX_FIELD(m_colTeamRed);
  schema.VARNEX_FIELD(m_goRandomRoot).Required();
  schema.VARNEX_FIELD(m_tglSelectRandom).Required();
}
VARNEX_COMPONENT(CompeWatchPlayerComponent);

// The order of the tests matters. The chosen row is settled before missing profiles are looked at,
// so a chosen member comes ahead of the any-player row. Past those tests both profiles are known
// to exist, and the rest reads them freely.
int CompeWatchPlayerList::Compare(const CompeWatchPlayerItem& x, const CompeWatchPlayerItem& y) {
  if (!x.Profile && !y.Profile) return 0;
  if (x.IsSelect && y.IsSelect) return 0;
  if (x.IsSelect) return -1;
  if (y.IsSelect) return 1;
  if (!x.Profile) return -1;
  if (!y.Profile) return 1;
  // Taken as y minus x to put high ranks first: rank 12 against rank 9 gives 9 - 12 = -3, so the
  // 12 leads.
  const int byRank =
      static_cast<int>(y.Profile->battleRank) - static_cast<int>(x.Profile->battleRank);
  if (byRank != 0) return byRank;
  // The device's collation, which leaves the process's locale alone.
  const int byName =
      Device::CompareByCulture(ProfileExt::Name(x.Profile), ProfileExt::Name(y.Profile));
  if (byName != 0) return byName;
  // Members with equal rank and name still get a fixed order through their ids.
  return x.Profile->userId - y.Profile->userId;
}

void CompeWatchPlayerList::SetData(const std::vector<CompeWatchPlayerItemPtr>& items) {
  DataSource().BeginUpdate();
  DataSource().Assign(items);
  DataSource().Sort([](const CompeWatchPlayerItemPtr& x, const CompeWatchPlayerItemPtr& y) {
    return Compare(*x, *y) < 0;
  });
  DataSource().EndUpdate();
}

// Clears every flag before setting the one, so at most one row is chosen. Switching the chosen row
// off passes false and leaves none chosen. There is no sort here, so the tapped row does not jump
// to the top under the user's finger.
void CompeWatchPlayerList::OnSelectItem(const CompeWatchPlayerComponent& component, bool aIsOn) {
  DataSource().BeginUpdate();
  for (const CompeWatchPlayerItemPtr& item : DataSource()) item->IsSelect = false;
  if (component.Item) component.Item->IsSelect = aIsOn;
  DataSource().EndUpdate();
  // Redraws the rows so that the toggle of the earlier choice goes off too.
  UpdateItems();
}

void CompeWatchPlayerList::Describe(Schema<CompeWatchPlayerList>& schema) {
  schema.Extends<UiListViewBase>();
}
VARNEX_COMPONENT(CompeWatchPlayerList);

}  // namespace varnex::Main::Competition
