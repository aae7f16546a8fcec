/*
 * Drives the tournament room into chosen states for the debug menu, so that its effects and
 * requests can be tried on demand. The result and official-detail operations overwrite the room
 * info held in the view's state, and that change stays after the call. The audience operations
 * send real requests to the server for the room on screen and ignore a failure.
 */
#include <algorithm>
#include <functional>

#include "data/observable_user_data.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/room/compe_top_countdown.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_result_effect.h"
#include "outgame/tournaments/room/compe_top_start_effect.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "outgame/tournaments/room/compe_top_widgets.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {

using namespace message;
using CacheData::ObservableUserData;
using common::CompetitionState;
using Network::WebSocket::ObservableSocket;

void CompeTopView::DebugSetActiveTop(bool active) {
  if (m_tabMenu) m_tabMenu->Object().SetActive(active);
  if (m_goFooterButtonRoot) m_goFooterButtonRoot->SetActive(active);
  // The phase decides what may be switched, so that turning the top back on does not bring up a
  // countdown in a finished room or the entry circle outside recruiting.
  const CompetitionState phase = m_state->Phase();
  if (phase != CompetitionState::STATE_FINISH) m_countdown->Object().SetActive(active);
  if (m_entryCircle && phase == CompetitionState::STATE_RECRUIT)
    m_entryCircle->Object().SetActive(active);
}

void CompeTopView::DebugPlayStartEffect() {
  if (m_startEffect) m_startEffect->Play(std::function<void()>{});
}

// Puts the held room into the finished phase with an empty result, without asking the server. The
// state is marked as Played before the effect is touched, and both widgets of the earlier phases
// are hidden even when there is no effect to show.
void CompeTopView::DebugShowResult(bool isViewed) {
  if (!m_state->IsValid()) return;
  m_state->RoomInfo()->competitionState = CompetitionState::STATE_FINISH;
  m_resCompeResult = MakePtr<ResGetCompetitionResult>();
  m_state->ResultEffec = ECompeTopResultEffect::Played;
  m_countdown->Object().SetActive(false);
  if (m_entryCircle) m_entryCircle->Object().SetActive(false);
  if (!m_resultEffect) return;
  // A viewed result goes straight to the state after the effect, while the other case runs the
  // effect itself.
  if (isViewed) return m_resultEffect->DebugSetPlayed();
  m_resultEffect->DebugPlay();
}

void CompeTopView::DebugPlayResultEffect() { DebugShowResult(false); }

void CompeTopView::DebugPlayViewedResultEffect() { DebugShowResult(true); }

void CompeTopView::DebugEntryAudienceAnyone() {
  // Without user data the id is 0, so the search takes the first member whose id is not 0.
  const int me = ObservableUserData::User() ? ObservableUserData::User()->userId : 0;
  const auto* members = m_state->Member();
  const auto other = members
                         ? std::ranges::find_if(
                               *members, [me](const auto& member) { return member->userId != me; })
                         : decltype(members->begin()){};
  // The null test must come first: without a member list the iterator is only a default one and
  // must not be compared.
  if (!members || other == members->end()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog("エラー", "自分以外の参加者がいません");
    return;
  }
  ObservableSocket::Request(ReqEntryCompeBattleAsAudience{.compeRoomId = m_targetCompeId,
                                                          .targetUserId = (*other)->userId})
      .Subscribe(this, {}, [](const StreamError&) {});
}

// Names no member: the target id is 0, where the operation above sends the id of the first other
// member.
void CompeTopView::DebugEntryAudienceRandom() {
  ObservableSocket::Request(
      ReqEntryCompeBattleAsAudience{.compeRoomId = m_targetCompeId, .targetUserId = 0})
      .Subscribe(this, {}, [](const StreamError&) {});
}

void CompeTopView::DebugLeaveAudience() {
  ObservableSocket::Request(ReqLeaveEntryCompeBattleAsAudience{.compeRoomId = m_targetCompeId})
      .Subscribe(this, {}, [](const StreamError&) {});
}

bool CompeTopView::DebugIsEntryState() const { return m_matchingManager->IsEntryState(); }

void CompeTopView::DebugShowOfficialDetail() {
  // An invalid state has no room info to write to, so nothing opens.
  if (!m_state->IsValid()) return;
  m_state->RoomInfo()->isOfficial = true;
  CompeMenuManager::ShowDetail(true, m_state);
}

}  // namespace varnex::Main::Competition
