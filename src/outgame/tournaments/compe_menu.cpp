#include "outgame/tournaments/compe_menu.h"

#include "engine/scene/schema.h"
#include "outgame/tournaments/create/compe_create_view.h"
#include "outgame/tournaments/list/compe_detail_view.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/list/compe_prize_winners_view.h"
#include "outgame/tournaments/room/compe_top_view.h"

namespace varnex::Main::Competition {
namespace {

void Show(Common::MainContentView& view, bool aIsStack) {
  if (aIsStack) {
    view.Show();
  } else {
    view.ShowNoStack();
  }
}

}  // namespace

void CompeMenuManager::ShowList(bool aIsStack) { Show(*Instance()->m_viewList, aIsStack); }

void CompeMenuManager::ShowTop(bool aIsStack, int aTargetCompeId,
                               common::CompeUserStatus aUserStatus, bool aIsMoveDirectly,
                               bool aIsReturnFromBattle) {
  const Ref<CompeTopView> view = Instance()->m_viewTop;
  if (!view) return;
  view->Ready(aTargetCompeId, aUserStatus, aIsMoveDirectly, aIsReturnFromBattle);
  Show(*view, aIsStack);
}

void CompeMenuManager::ShowDetail(bool aIsStack, const Ptr<CompeTopState>& aState) {
  CompeDetailView& view = *Instance()->m_viewDetail;
  view.Ready(aState);
  Show(view, aIsStack);
}

void CompeMenuManager::ShowPrizeWinners(
    bool aIsStack, const Ptr<message::ResGetCompetitionResult>& aResCompeResult,
    const Ptr<CompeTopState>& aState) {
  CompePrizeWinnersView& view = *Instance()->m_viewPrizeWinners;
  view.Ready(aResCompeResult, aState);
  Show(view, aIsStack);
}

void CompeMenuManager::ShowCreate(bool aIsStack, std::vector<Ptr<CompeInfoItem>> aCompeInfoList,
                                  Ptr<structure::MaintenanceData> aMaintenanceData) {
  CompeCreateView& view = *Instance()->m_viewCreate;
  view.Ready(std::move(aCompeInfoList), std::move(aMaintenanceData));
  Show(view, aIsStack);
}

namespace {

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
  schema.VARNEX_FIELD(m_viewTop);
  schema.VARNEX_FIELD(m_viewDetail).Required();
  schema.VARNEX_FIELD(m_viewCreate).Required();
  schema.VARNEX_FIELD(m_viewPrizeWinners).Required();
}
VARNEX_COMPONENT(CompeMenuManager);

}  // namespace varnex::Main::Competition
