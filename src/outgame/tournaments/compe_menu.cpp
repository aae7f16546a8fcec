/*
 * Switches between the tournament screens through static calls that look up the singleton and its
 * views. A view that needs data gets it through Ready before ShowStacked brings it up, so it never
 * shows with the previous arguments. The debug calls take another path, through AskTop to the room
 * screen, and do nothing when there is none.
 */
#include "outgame/tournaments/compe_menu.h"

#include "engine/scene/schema.h"
#include "outgame/home/screen_requests.h"
#include "outgame/tournaments/create/compe_create_view.h"
#include "outgame/tournaments/list/compe_detail_view.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/list/compe_prize_winners_view.h"
#include "outgame/tournaments/room/compe_top_view.h"

namespace varnex::Main::Competition {

void CompeMenuManager::ShowList(bool aIsStack) {
  Common::ShowStacked(*Instance()->m_viewList, aIsStack);
}

void CompeMenuManager::ShowDetail(bool aIsStack, const Ptr<CompeTopState>& aState) {
  CompeDetailView& view = *Instance()->m_viewDetail;
  view.Ready(aState);
  Common::ShowStacked(view, aIsStack);
}

void CompeMenuManager::ShowPrizeWinners(
    bool aIsStack, const Ptr<message::ResGetCompetitionResult>& aResCompeResult,
    const Ptr<CompeTopState>& aState) {
  CompePrizeWinnersView& view = *Instance()->m_viewPrizeWinners;
  view.Ready(aResCompeResult, aState);
  Common::ShowStacked(view, aIsStack);
}

// The list and the maintenance data are taken by value and moved on into the view, so a caller
// that no longer needs them can move them in.
void CompeMenuManager::ShowCreate(bool aIsStack, std::vector<Ptr<CompeInfoItem>> aCompeInfoList,
                                  Ptr<structure::MaintenanceData> aMaintenanceData) {
  CompeCreateView& view = *Instance()->m_viewCreate;
  view.Ready(std::move(aCompeInfoList), std::move(aMaintenanceData));
  Common::ShowStacked(view, aIsStack);
}

namespace {

// Arguments is deduced from the method pointer and from the values passed, and the two must agree
// exactly. A bool goes with a method that takes bool, but one that takes const bool& would not
// compile.
template <class... Arguments>
void AskTop(void (CompeTopView::*operation)(Arguments...), Arguments... arguments) {
  if (const Ref<CompeTopView> top = CompeMenuManager::Instance()->TopView()) {
    ((*top).*operation)(arguments...);
  }
}

}  // namespace

void CompeMenuManager::DebugSetActiveTop(bool aEnable) {
  AskTop(&CompeTopView::DebugSetActiveTop, aEnable);
}
void CompeMenuManager::DebugPlayStartEffect() { AskTop(&CompeTopView::DebugPlayStartEffect); }
void CompeMenuManager::DebugPlayResultEffect() { AskTop(&CompeTopView::DebugPlayResultEffect); }
void CompeMenuManager::DebugJoinCompe(common::CompetitionTeam aTeam) {
  AskTop(&CompeTopView::DebugJoinCompe, aTeam);
}
void CompeMenuManager::DebugEntryAudienceAnyone() {
  AskTop(&CompeTopView::DebugEntryAudienceAnyone);
}
void CompeMenuManager::DebugEntryAudienceRandom() {
  AskTop(&CompeTopView::DebugEntryAudienceRandom);
}
void CompeMenuManager::DebugLeaveAudience() { AskTop(&CompeTopView::DebugLeaveAudience); }

void CompeMenuManager::Describe(Schema<CompeMenuManager>& schema) {
  schema.VARNEX_FIELD(m_viewList).Required();
  // The one view that is not Required, which is why AskTop tests it while the Show methods use
  // theirs directly.
  schema.VARNEX_FIELD(m_viewTop);
  schema.VARNEX_FIELD(m_viewDetail).Required();
  schema.VARNEX_FIELD(m_viewCreate).Required();
  schema.VARNEX_FIELD(m_viewPrizeWinners).Required();
}
VARNEX_COMPONENT(CompeMenuManager);

}  // namespace varnex::Main::Competition
