#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/reactive/observe.h"
#include "outgame/tournaments/compe_utility.h"

namespace varnex::Main::Competition {

class CompeCreateView;
class CompeDetailView;
class CompeListView;
class CompePrizeWinnersView;
class CompeTopState;
class CompeTopView;
struct CompeInfoItem;

// Holds the tournament screens of the scene and is the one way to switch to them. Each switch hands
// the view its arguments first, then shows it stacked (back returns) or in place of the current.
class CompeMenuManager final : public Singleton<CompeMenuManager> {
 public:
  static void Describe(Schema<CompeMenuManager>& schema);
  Ref<CompeListView> ListView() const { return m_viewList; }
  Ref<CompeTopView> TopView() const { return m_viewTop; }

  static void ShowList(bool aIsStack);
  static void ShowDetail(bool aIsStack, const Ptr<CompeTopState>& aState);
  static void ShowCreate(bool aIsStack, std::vector<Ptr<CompeInfoItem>> aCompeInfoList,
                         Ptr<structure::MaintenanceData> aMaintenanceData);
  // For the developer's menu: each asks the room screen.
  static void DebugSetActiveTop(bool aEnable);
  static void DebugPlayStartEffect();
  static void DebugPlayResultEffect();
  static void DebugJoinCompe(common::CompetitionTeam aTeam);
  static void DebugEntryAudienceAnyone();
  static void DebugEntryAudienceRandom();
  static void DebugLeaveAudience();

  static void ShowPrizeWinners(bool aIsStack,
                               const Ptr<message::ResGetCompetitionResult>& aResCompeResult,
                               const Ptr<CompeTopState>& aState);

 private:
  Ref<CompeListView> m_viewList;
  Ref<CompeTopView> m_viewTop;
  Ref<CompeDetailView> m_viewDetail;
  Ref<CompeCreateView> m_viewCreate;
  Ref<CompePrizeWinnersView> m_viewPrizeWinners;
};

}  // namespace varnex::Main::Competition
