#pragma once

#include <set>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/tournaments/list/compe_info_list.h"

namespace varnex {
class UiButton;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {
struct CompeSearchResult;
}

namespace varnex::Main::Competition {

// The tournaments that the player may open, how many more may be joined, and the way to create
// one. Other screens keep it right through its update operations, so that coming back asks
// nothing of the server.
class CompeListView final : public Common::MainContentView,
                            public Common::IOpenedBy<Common::TournamentList> {
 public:
  static void Describe(Schema<CompeListView>& schema);

  void OnStart() override;
  bool UseMainArgs() override { return true; }
  void OpenBy(const Common::TournamentList& request) override {
    Common::ShowStacked(*this, request.isStack);
  }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

  void AddAndUpdate(const Ptr<common::CompetitionRoom>& aCompeRoom);
  void RemoveAndUpdate(int aCompeRoomId);
  void FinishAndUpdate(int aCompeRoomId);
  void ChangeJoinState(int aCompeRoomId, bool aIsJoin);
  void UpdateJoinedMemberNum(int aCompeRoomId, int aJoinedMemberNum);

  // Each tournament of the player's that did not take place has given back what its prizes cost.
  // While a room of another is open, its own are asked about when the list next shows, once the
  // room is left.
  void TakeRefunds(const std::vector<Ptr<common::CompetitionRoom>>& rooms);

  const std::vector<CompeInfoItemPtr>& CompeListForCreationCheck() const {
    return m_compeListForCreationCheck;
  }

 private:
  // A joined tournament has begun or has its results due since the list came: the server says
  // which of them did not take place.
  void RefreshAtANewPhase();
  bool HasJoinedPassed(DateTime CompeInfoItem::* moment, DateTime now) const;
  void ShowRooms(const std::vector<Ptr<common::CompetitionRoom>>& rooms);
  void TakeFullList(const std::vector<Ptr<common::CompetitionRoom>>& rooms,
                    const Ptr<structure::MaintenanceData>& maintenance);
  void OnSearched(const Windows::CompeSearchResult& result);
  void UpdateCreateButton();
  void UpdateJoinableCount();
  void UpdateEmptyMark();
  CompeInfoItemPtr FindItem(int aCompeRoomId);
  void Redraw();

  Ref<CompeInfoList> m_compeInfoList;
  Ref<UiScrollView> m_scrollRect;
  Ref<UiButton> m_btnSearch;
  Ref<UiButton> m_btnCreate;
  Ref<UiText> m_txtNumJoinable;
  Ref<UiText> m_txtCapacity;
  Ref<SceneObject> m_goNotCreated;
  Ptr<structure::MaintenanceData> m_maintenanceData;
  std::vector<CompeInfoItemPtr> m_compeListForCreationCheck;
  DateTime m_fetchedAt;
  bool m_isRefreshing = false;
  std::set<int> m_refundsTaken;
  std::vector<Ptr<common::CompetitionRoom>> m_refundsDue;
};

}  // namespace varnex::Main::Competition
