/*
 * Lets the player choose whom to watch in a tournament, and applies the choice when the window
 * closes. Opening copies the current choice and builds rows from the room's members and the
 * audience answer. Closing compares the selected row with that copy, writes a changed choice to
 * the shared watch info and, where the queue is affected, asks the matching manager to start or
 * stop watching. In that case the window closes only once the request has succeeded.
 */
#include "outgame/tournaments/room/compe_watch_select_player.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/tournaments/list/compe_watch_player_list.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition_battle.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {
namespace {

using Competition::CompeWatchPlayerItem;
using Competition::ECompeWatchState;

// Grades a player's audience from 0 to 2. The higher threshold is tested first, as a count that
// reaches it would normally reach the lower one too. With thresholds of 5 and 10, 7 viewers give 1
// and 10 give 2. A player missing from the list gets 0.
int CongestionOf(const message::ResGetCompeBattleAudience& audience, int userId) {
  for (const auto& entry : audience.audienceList) {
    if (!entry || entry->userId != userId) continue;
    if (entry->audienceCnt >= static_cast<int>(TunableOf({"COMPE_WATCH_PARAM", 4}))) return 2;
    return entry->audienceCnt >= static_cast<int>(TunableOf({"COMPE_WATCH_PARAM", 3})) ? 1 : 0;
  }
  return 0;
}

// The pointer belongs to the audience answer and is good only while that holds the entry. Null
// means that the player has no entry, which keeps them off the list.
const common::CompeBattleEntryInfo* EntryOf(const message::ResGetCompeBattleAudience& audience,
                                            int userId) {
  for (const auto& entry : audience.entryInfoList) {
    if (entry && entry->userId == userId) return entry.get();
  }
  return nullptr;
}

}  // namespace

std::vector<Ptr<CompeWatchPlayerItem>> CompeWatchSelectPlayer::BuildRows(
    const Competition::CompeTopState& state, const message::ResGetCompeBattleAudience& audience,
    DateTime now) {
  const Competition::CompeWatchInfo& chosen = *state.WatchInfo;
  // The id alone cannot tell: 0 is also the id that the first row stands for, so the state must
  // show that a choice was made.
  const bool hasChoice = chosen.State != ECompeWatchState::Unselected;
  // The first row has no member behind it and is present even when there is no member list.
  std::vector<Ptr<CompeWatchPlayerItem>> rows{
      MakePtr<CompeWatchPlayerItem>(hasChoice && chosen.UserId == 0)};
  if (!state.Member()) return rows;
  const TimeSpan recent =
      TimeSpan::FromMinutes(static_cast<int>(TunableOf({"COMPE_WATCH_PARAM", 2})));
  const Ptr<structure::User>& me = CacheData::ObservableUserData::User();
  for (const auto& member : *state.Member()) {
    // The player's own row is left out, as nobody is offered themselves to watch.
    if (!member || (me && member->userId == me->userId)) continue;
    const common::CompeBattleEntryInfo* entry = EntryOf(audience, member->userId);
    if (!entry) continue;
    const DateTime entered = Network::WebSocket::ServerDateTime::FromUnixTime(entry->lastEntryTime);
    // An entry exactly as old as the limit is already out: with 10 minutes, one made 9:59 ago is
    // listed and one made 10:00 ago is not.
    if (now - entered >= recent) continue;
    rows.push_back(MakePtr<CompeWatchPlayerItem>(member,
                                                 hasChoice && chosen.UserId == member->userId,
                                                 CongestionOf(audience, member->userId)));
  }
  return rows;
}

void CompeWatchSelectPlayer::OnWindowStart() {
  // A manager bound in the scene or found earlier is kept. If there is no room screen it stays
  // null, which Close allows for.
  if (m_matchingManager) return;
  if (Competition::CompeTopView* top = Competition::CompeTopView::Find()) {
    m_matchingManager = top->MatchingManager();
  }
}

void CompeWatchSelectPlayer::BeforeOpen() {
  m_state = item.State;
  m_audienceInfo = item.Audience;
  m_isApplying = false;
  if (!m_state || !m_audienceInfo) return;
  // Taken by value, since Close overwrites the shared info. The copy serves to detect a change and
  // to restore the choice when a request fails.
  m_beforeWatchInfo = *m_state->WatchInfo;
  // Rows are built only after the main texts have loaded; if loading fails, the list is not
  // refilled.
  CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN)
      .Subscribe(
          this,
          [this](Unit) {
            m_playerList->SetData(
                BuildRows(*m_state, *m_audienceInfo, Network::WebSocket::ServerDateTime::Now()));
          },
          [](const StreamError&) {});
}

void CompeWatchSelectPlayer::Close() {
  // While a request is running, a further close is ignored, so the same choice is not sent twice.
  if (m_isApplying || !IsShowing()) return;
  if (!m_state) return BaseWindow::Close();
  Competition::CompeWatchInfo chosen;
  for (const auto& row : m_playerList->DataSource()) {
    if (!row->IsSelect) continue;
    // If matching is already on display, the choice is marked as display only, and no watch
    // request follows below.
    const bool isMatching = m_matchingManager && m_matchingManager->IsDisplayMatching();
    chosen.State =
        isMatching ? ECompeWatchState::SelectedOnlyDisplay : ECompeWatchState::SelectedWait;
    // The row without a profile gives id 0, matching how BuildRows marks it. The first selected
    // row ends the search.
    chosen.UserId = row->Profile ? row->Profile->userId : 0;
    break;
  }
  // Both parts must match: going from one player to another keeps the state but is still a change.
  if (chosen.State == m_beforeWatchInfo.State && chosen.UserId == m_beforeWatchInfo.UserId) {
    return BaseWindow::Close();
  }
  *m_state->WatchInfo = chosen;
  // The choice is already stored at this point, so without a manager it is kept but nothing is
  // requested.
  if (!m_matchingManager) return BaseWindow::Close();
  if (chosen.State == ECompeWatchState::SelectedWait) {
    return CloseAfterRequest(m_matchingManager->Watch(0).AsUnit());
  }
  // Only a choice that was waiting in the queue needs a stop. Clearing a display-only choice just
  // closes the window.
  if (chosen.State == ECompeWatchState::Unselected &&
      m_beforeWatchInfo.State == ECompeWatchState::SelectedWait) {
    return CloseAfterRequest(m_matchingManager->Stop(false));
  }
  BaseWindow::Close();
}

// Holds the window open until the request ends. Take(1) completes after the first value, which is
// what leads to the close. On an error the previous choice is restored and the window stays open,
// so the player can try again.
void CompeWatchSelectPlayer::CloseAfterRequest(Observable<> request) {
  m_isApplying = true;
  request.Take(1).Subscribe(
      this, [](Unit) {},
      [this](const StreamError&) {
        m_isApplying = false;
        *m_state->WatchInfo = m_beforeWatchInfo;
      },
      [this] {
        m_isApplying = false;
        BaseWindow::Close();
      });
}

void CompeWatchSelectPlayer::Describe(Schema<CompeWatchSelectPlayer>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_matchingManager);
  // The list is used without a null check, hence required. The manager is not, because
  // OnWindowStart can take it from the room screen.
  schema.VARNEX_FIELD(m_playerList).Required();
}
VARNEX_COMPONENT(CompeWatchSelectPlayer);

}  // namespace varnex::Main::Windows
