/*
 * Shows the tournament list and keeps it in step with the server. Rooms arrive on display, on a
 * refresh when a joined tournament reaches its start or result, and from the search window, and
 * all of them pass through ShowRooms. An answer that holds the full list also goes to
 * TakeFullList, which renews the creation check list, the join count and the maintenance data, and
 * asks for refunds. The methods from AddAndUpdate on change one room in place without a request.
 */
#include "outgame/tournaments/list/compe_list_view.h"

#include <utility>

#include "common/tutorial_director.h"
#include "data/compe_records.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/list/compe_search.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "protocol/structure/server.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

// Null rooms are dropped here because dating, sorting and searching the rows dereference the room.
// The items share the room records of the answer.
std::vector<CompeInfoItemPtr> ItemsOf(const std::vector<Ptr<common::CompetitionRoom>>& rooms) {
  std::vector<CompeInfoItemPtr> items;
  for (const auto& room : rooms) {
    if (room) items.push_back(MakePtr<CompeInfoItem>(room));
  }
  return items;
}

void EraseRoom(std::vector<CompeInfoItemPtr>& items, int roomId) {
  std::erase_if(items, [roomId](const CompeInfoItemPtr& item) {
    return item->CompeRoomInfo->roomId == roomId;
  });
}

}  // namespace

void CompeListView::OnStart() {
  MainContentView::OnStart();
  m_btnSearch->Clicked().Subscribe(this, [this] {
    Windows::WindowsManager::Instance()->Show<Windows::CompeSearch>(
        [self = Ref(this)](const Windows::CompeSearchResult& result) {
          // The window may still answer after this view is gone, hence the reference and its test.
          if (self) self->OnSearched(result);
        });
  });
  m_btnSearch->Object().SetActive(false);
  m_btnCreate->Clicked().Subscribe(this, [this] {
    // The members are read at the press, so the window gets the latest full list and maintenance
    // data.
    CompeMenuManager::Instance()->ShowCreate(true, m_compeListForCreationCheck, m_maintenanceData);
  });
  OnViewGo.Subscribe(this, [this] {
    Tutorial()
        .play(structure::TutorialId::TUTORIAL_ID_HOME_COMPETITION, true, true)
        .Subscribe(this);
  });
  OnViewComplate.Subscribe(this, [] { HomeTransitionEffect::Instance()->HideEffect(); });
  m_goNotCreated->SetActive(false);
  Observe::Interval(1).Subscribe(this, [this](int) { RefreshAtANewPhase(); });
}

// Tells whether a joined, unreceived tournament reached the given date after the last fetch and up
// to now. With a fetch at 17:59:50, a start at 18:00:00 counts at 18:00:00. Once m_fetchedAt is
// 18:00:00 too, it no longer does, so one moment does not cause a second request.
bool CompeListView::HasJoinedPassed(DateTime CompeInfoItem::* moment, DateTime now) const {
  return std::ranges::any_of(m_compeInfoList->DataSource(), [&](const CompeInfoItemPtr& item) {
    const common::CompetitionRoom& room = *item->CompeRoomInfo;
    const bool isOpenToThePlayer =
        room.isJoined && room.userStatus != common::CompeUserStatus::STATUS_REWARD_RECEIVED;
    return isOpenToThePlayer && m_fetchedAt < (*item).*moment && (*item).*moment <= now;
  });
}

void CompeListView::RefreshAtANewPhase() {
  // One request runs at a time and none starts while the view is hidden. m_fetchedAt stays put
  // meanwhile, so a moment missed that way is noticed at a later tick.
  if (m_isRefreshing || !IsVisible()) return;
  const DateTime now = ServerDateTime::Now();
  if (!HasJoinedPassed(&CompeInfoItem::StartDate, now) &&
      !HasJoinedPassed(&CompeInfoItem::ResultDate, now))
    return;
  m_isRefreshing = true;
  ObservableSocket::Request(message::ReqGetCompetitionList{})
      .Subscribe(
          this,
          [this, now](const Ptr<message::ResGetCompetitionList>& answer) {
            m_isRefreshing = false;
            // The time from before the request is stored, not that of the answer. A moment that
            // passes during the wait is then still later than m_fetchedAt and brings another
            // refresh.
            m_fetchedAt = now;
            ShowRooms(answer->competitionRoomList);
            TakeFullList(answer->competitionRoomList, answer->maintenanceData);
          },
          [this, now](const StreamError&) {
            m_isRefreshing = false;
            // A failure moves the mark as well; otherwise the same moment would send a new request
            // every second. The next try comes with the next phase or display.
            m_fetchedAt = now;
          });
}

// Asks once for the refund of each called-off, unofficial tournament that the player owns. The
// lists passed in may overlap or repeat a room, since m_refundsTaken filters out those already
// asked for.
void CompeListView::TakeRefunds(const std::vector<Ptr<common::CompetitionRoom>>& rooms) {
  const int now = Network::WebSocket::DateTimeExt::ToUnixTime(ServerDateTime::Now());
  for (const Ptr<common::CompetitionRoom>& room : rooms) {
    if (!room || !CompetitionRoom_Extensions::IsOwner(room) || room->isOfficial) continue;
    if (!CompeUtility::IsCalledOff(*room, now) || m_refundsTaken.contains(room->roomId)) continue;
    // The server sends the pushes of the last tournament asked about: asked now, it would take
    // them away from the open room.
    const CompeTopView* view = CompeTopView::Find();
    if (view && view->OpenRoomId() != 0 && view->OpenRoomId() != room->roomId) {
      // Kept until the view is displayed or returned to, when the room may have been left.
      m_refundsDue.push_back(room);
      continue;
    }
    // Marked before the request, so that another list arriving during the wait does not ask twice.
    // An error takes the mark away, and a later list can try again.
    m_refundsTaken.insert(room->roomId);
    CompeUtility::FetchRefund(room->roomId)
        .Subscribe(
            this, [](Unit) {},
            [this, roomId = room->roomId](const StreamError&) { m_refundsTaken.erase(roomId); });
  }
}

Observable<bool> CompeListView::BeforeDisplay(MainContentView* preview) {
  // Held as a reference because the error dialog may close long after this call.
  const Ref<MainContentView> previous(preview);
  return ObservableMasterData::Load<AcMasterDataAll, AcMasterDataCompeReward, AcMasterDataReward,
                                    AcMasterDataChip, AcMasterDataCard, AcMasterDataNgword,
                                    AcMasterDataSeason>()
      .SelectMany([self = Ref(this), previous](Unit) {
        // This has to wait for the load, as it reads the switch record and the season table.
        self->UpdateCreateButton();
        return ObservableSocket::Request(message::ReqGetCompetitionList{})
            .Select([self, asked = ServerDateTime::Now()](
                        const Ptr<message::ResGetCompetitionList>& answer) {
              self->m_fetchedAt = asked;
              self->ShowRooms(answer->competitionRoomList);
              // A new display starts at the top, whereas the timed refresh leaves the scroll
              // position alone.
              self->m_compeInfoList->SetScrollValue(0);
              self->TakeFullList(answer->competitionRoomList, answer->maintenanceData);
              // The due list is emptied before the call because TakeRefunds may add to it again
              // while it goes through the rooms.
              self->TakeRefunds(std::exchange(self->m_refundsDue, {}));
              return true;
            })
            .Catch([previous](const StreamError& error) {
              return Observe::Create<bool>([error, previous](const Observer<bool>& observer) {
                // The error is passed on when the player closes the dialog, not before. If the
                // previous view is a top view of the footer, nothing more happens; otherwise the
                // effect is hidden here and the view goes back.
                OutgameDialogManager::Instance()->ShowInfomationDialog(error, [=] {
                  observer.OnError(error);
                  if (FooterMenu::Instance()->IsTopView(previous.Get())) return;
                  HomeTransitionEffect::Instance()->HideEffect();
                  Common::MainContentViewManager::Instance()->BackwardView();
                });
              });
            });
      });
}

// Coming back sends no list request. It brings the join count up to date and takes up the refunds
// that an open room had held back.
void CompeListView::BeforeDisplayOnBack(MainContentView* preview) {
  UpdateJoinableCount();
  TakeRefunds(std::exchange(m_refundsDue, {}));
}

void CompeListView::ShowRooms(const std::vector<Ptr<common::CompetitionRoom>>& rooms) {
  m_compeInfoList->SetData(ItemsOf(rooms), true);
  UpdateEmptyMark();
}

// Call ShowRooms with the same rooms first, since the check list is copied from the rows now
// shown. The copy shares its items with them, so a change to a room reaches both.
void CompeListView::TakeFullList(const std::vector<Ptr<common::CompetitionRoom>>& rooms,
                                 const Ptr<structure::MaintenanceData>& maintenance) {
  m_compeListForCreationCheck = m_compeInfoList->DataSource().Items();
  // The user data must learn of the joined rooms before the count below, which reads it.
  std::ranges::for_each(rooms, ObservableUserData::UpdateJoinCompe);
  UpdateJoinableCount();
  m_maintenanceData = maintenance;
  TakeRefunds(rooms);
}

void CompeListView::OnSearched(const Windows::CompeSearchResult& result) {
  ShowRooms(result.CompeRoomList);
  // A filtered result changes the rows alone. Taken as the full list, it would hide tournaments
  // from the creation check.
  if (!result.IsSearched) TakeFullList(result.CompeRoomList, result.MaintenanceData);
}

// An operation account may always create. For others a missing switch record or a third parameter
// above 0 forbids it. With both parameters at 0 it is also forbidden during a ranked season, and a
// fourth parameter of 1 lifts that last condition.
void CompeListView::UpdateCreateButton() {
  bool canCreate = ObservableUserData::IsOperationAccount();
  if (!canCreate) {
    const auto disableSwitch = AcMasterDataAll::GetById("COMPE_DISABLE_SWITCH");
    canCreate = disableSwitch && TunableParam(*disableSwitch, 3) <= 0;
    if (canCreate && TunableParam(*disableSwitch, 4) <= 0) {
      canCreate = !AcMasterDataSeason::GetCurrentRankedSeason();
    }
  }
  m_btnCreate->SetInteractable(canCreate);
}

void CompeListView::UpdateJoinableCount() {
  const int limit = static_cast<int>(TunableOf({"COMPE_JOIN_LIMIT", 1}));
  // With a limit of 3 and one joined, 2 is shown; with four joined, 0 and not -1.
  const int joinable = std::max(limit - ObservableUserData::GetNumJoinedCompe(), 0);
  m_txtCapacity->SetText(std::to_string(limit));
  m_txtNumJoinable->SetText(std::to_string(joinable));
}

void CompeListView::UpdateEmptyMark() {
  m_goNotCreated->SetActive(m_compeInfoList->DataSource().IsEmpty());
}

// Looks through the rows on show, so a room that a search left out gives null.
CompeInfoItemPtr CompeListView::FindItem(int aCompeRoomId) {
  for (const CompeInfoItemPtr& item : m_compeInfoList->DataSource()) {
    if (item->CompeRoomInfo->roomId == aCompeRoomId) return item;
  }
  return nullptr;
}

void CompeListView::Redraw() { m_compeInfoList->UpdateItems(); }

void CompeListView::AddAndUpdate(const Ptr<common::CompetitionRoom>& aCompeRoom) {
  if (!aCompeRoom) return;
  const auto item = MakePtr<CompeInfoItem>(aCompeRoom);
  m_compeInfoList->SetData({item}, false);
  UpdateEmptyMark();
  // The old entry goes first, so the check list holds the room once.
  EraseRoom(m_compeListForCreationCheck, aCompeRoom->roomId);
  m_compeListForCreationCheck.push_back(item);
}

void CompeListView::RemoveAndUpdate(int aCompeRoomId) {
  m_compeInfoList->RemoveData(aCompeRoomId);
  UpdateEmptyMark();
  // Done even if the room has no row, because the check list can hold more than a search result
  // shows.
  EraseRoom(m_compeListForCreationCheck, aCompeRoomId);
  UpdateJoinableCount();
}

void CompeListView::FinishAndUpdate(int aCompeRoomId) {
  const CompeInfoItemPtr item = FindItem(aCompeRoomId);
  if (!item) return;
  item->CompeRoomInfo->userStatus = common::CompeUserStatus::STATUS_REWARD_RECEIVED;
  Redraw();
  // The received status can lower the room's priority, for example from P03 to P06, so the rows
  // are sorted again.
  m_compeInfoList->SortList();
}

void CompeListView::ChangeJoinState(int aCompeRoomId, bool aIsJoin) {
  for (const CompeInfoItemPtr& item : m_compeInfoList->DataSource()) {
    // A room already in the wanted state is skipped, so repeated calls cost no redraw or sort.
    if (item->CompeRoomInfo->roomId != aCompeRoomId || item->CompeRoomInfo->isJoined == aIsJoin) {
      continue;
    }
    item->CompeRoomInfo->isJoined = aIsJoin;
    Redraw();
    m_compeInfoList->SortList();
    UpdateJoinableCount();
    // The loop must end here, because the sort has just reordered the rows that it walks through.
    return;
  }
}

void CompeListView::UpdateJoinedMemberNum(int aCompeRoomId, int aJoinedMemberNum) {
  const CompeInfoItemPtr item = FindItem(aCompeRoomId);
  if (!item) return;
  item->CompeRoomInfo->joinedUserNum = aJoinedMemberNum;
  // The member count plays no part in the order, so a redraw is enough.
  Redraw();
}

void CompeListView::Describe(Schema<CompeListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_compeInfoList).Required();
  schema.VARNEX_FIELD(m_scrollRect).Required();
  schema.VARNEX_FIELD(m_btnSearch).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_txtNumJoinable).Required();
  schema.VARNEX_FIELD(m_txtCapacity).Required();
  schema.VARNEX_FIELD(m_goNotCreated).Required();
}
VARNEX_COMPONENT(CompeListView);

}  // namespace varnex::Main::Competition
