/*
 * Prepares, filters and pages the list of lounges. Before the view shows, it loads its data,
 * leaves a lounge still held, fetches changed assets, builds the filter options and starts the
 * first fill. Refresh, filter and scrolling share one loading mark and a pair of page cursors: a
 * refresh resets the cursors and gathers pages up to a limit, scrolling adds one page at a time,
 * and the mark keeps two loads from overlapping. Topics are filtered here, page by page, while the
 * restriction to followed hosts is sent with the request.
 */
#include "lobby/ui/lounge/lounge_view.h"

#include "app/ui/input_field_helpers.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "lobby/ui/lounge/lounge_list.h"
#include "lobby/world/lobby_network_utility.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_utility.h"
#include "protocol/common/chat_room.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"

namespace varnex::Main::Sns::Lounge {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocket;

// The most lounges that a refresh gathers before it waits for the player to scroll.
int FirstLoadLimit() {
  const auto tunable = AcMasterDataAll::GetById("HOME_LOBBY_LIST_LIMIT_AT_FIRST");
  // FillList calls this inside its try block, so a missing row is logged and ends the fill before
  // a request is sent.
  if (!tunable) throw std::runtime_error("HOME_LOBBY_LIST_LIMIT_AT_FIRST is missing");
  return static_cast<int>(TunableParam(*tunable, 1));
}

}  // namespace

void LoungeView::Describe(Schema<LoungeView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_LoungeList).Required();
  schema.VARNEX_FIELD(m_FilterDropdown).Required();
  schema.VARNEX_FIELD(m_customListItemHeight);
  schema.VARNEX_FIELD(m_openTweenFrom);
  schema.VARNEX_FIELD(m_openTweenTo);
}

VARNEX_COMPONENT(LoungeView);

void LoungeView::OnStart() {
  MainContentView::OnStart();
  // The tween is optional. Where it exists, its end points are overwritten with this view's
  // fields.
  if (auto* slide = Object().GetComponent<AnchoredPositionTween>()) {
    slide->from = m_openTweenFrom;
    slide->to = m_openTweenTo;
  }
  m_LoungeList->onScrollUpdate = [this] { OnScrollUpdate(); };
  m_FilterDropdown->ValueChanged().Subscribe(this, [this](int index) { OnFilterChanged(index); });
}

Observable<bool> LoungeView::BeforeDisplay(MainContentView*) {
  // Deactivating the object during the preparation ends the stream early.
  return Observe::FromRoutine<bool>([this](Observer<bool> result) { return Prepare(result); })
      .TakeUntil(Observe::Deactivated(Object()));
}

Routine LoungeView::Prepare(Observer<bool> result) {
  try {
    // These loads run side by side, and all must be done before the steps below: the filter is
    // built from the lounge attributes and their texts.
    co_await Observe::WhenAllDone(
        ObservableMasterData::Load<AcMasterDataLoungeAttr, AcMasterDataLoungeStage>(),
        ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN), ObservableUserData::GetDeck(true));
    co_await LeaveHeldLounge();
    co_await MainUtility::DownloadAllChangedAssets();
  } catch (const std::exception& error) {
    LogWarning("The lounge list could not be prepared: {}", error.what());
    // A failed load, leave or download gives false, and the filter and the list stay as they were.
    result.Finish(false);
    co_return;
  }
  SetFilterDropdown();
  // The fill is started but not awaited, so the view may show while its first page is still on the
  // way.
  loadContents(true);
  result.Finish(true);
}

// The first lounge that the server still counts the player in is left; the cache stays.
Observable<Unit> LoungeView::LeaveHeldLounge() {
  const auto& joined = ObservableUserData::JoinedChatRoom();
  if (!joined) return Observe::Return(kUnit);
  for (const Ptr<common::ChatRoomInfo>& room : joined->joinedChatRoomList) {
    // Null entries and rooms with another status are passed over. The loop returns at the first
    // match, so one call leaves at most one lounge.
    if (!room || room->status != common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN) continue;
    // Copied, because the request is built later, after the server change, when the cached list
    // may have been replaced.
    const int64_t roomId = room->roomId;
    return AcLobbyNetworkUtility::ChangeChatServerIfNeeded(
               room->serverInfo ? room->serverInfo->serverId : 0)
        .SelectMany([roomId](Unit) {
          ObservableLobbySocket::SetSessionRoomId(roomId);
          return ObservableLobbySocket::Request(lobbymessage::ReqLeaveChatRoom{
              .roomId = roomId,
              .reason = common::LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE});
        })
        .AsUnit();
  }
  return Observe::Return(kUnit);
}

// Every attribute is an option, the filter-only ones too; the first is chosen.
void LoungeView::SetFilterDropdown() {
  m_FilterDropdownIdxMap.clear();
  std::vector<std::string> options;
  for (const auto& record : AcMasterDataLoungeAttr::GetAllRecords()) {
    // The dropdown reports positions, not ids. With attributes 0, 1 and 7 the map is 0 to 0, 1 to
    // 1 and 2 to 7, so choosing position 2 filters by attribute 7.
    m_FilterDropdownIdxMap[static_cast<int>(options.size())] = record->id;
    options.push_back(AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, record->label_text_id));
  }
  // Read before the value is reset below, which would hide that another filter was chosen.
  const bool wasOther = m_FilterDropdown->Value() != 0;
  m_FilterDropdown->SetOptions(std::move(options));
  m_FilterDropdown->SetValueSilently(0);
  // The silent reset does not report a change, so the handler is called by hand. While the fill
  // that it starts is running, the refresh that Prepare asks for next returns at the loading mark.
  if (wasOther) OnFilterChanged(0);
}

void LoungeView::OnFilterChanged(int index) {
  if (m_LoadingFlg) return;
  const auto found = m_FilterDropdownIdxMap.find(index);
  // A position without an entry falls back to the default filter, which lets all lounges through.
  m_CurrentFilterId = found == m_FilterDropdownIdxMap.end() ? FilterIdDefault : found->second;
  DropDownExtensions::SetScrollPosition(*m_FilterDropdown);
  loadContents(true);
}

bool LoungeView::PassesFilter(const common::ChatRoomInfo& info, int filterId) const {
  // Both reserved ids pass everything: the default sets no condition, and for followed hosts the
  // request already carries isFollowHostOnly. Any other id must equal the lounge's attribute, so
  // filter 7 keeps attribute 7 and drops 3.
  if (filterId == FilterIdDefault || filterId == FilterIdFollowingHost) return true;
  return info.attrId == filterId;
}

std::vector<Ptr<common::ChatRoomInfo>> LoungeView::Kept(const message::ResGetChatRoomList& page,
                                                        int filterId) const {
  std::vector<Ptr<common::ChatRoomInfo>> kept;
  for (const Ptr<common::ChatRoomInfo>& info : page.chatRoomList) {
    // Null entries are dropped here, so callers can append the result unchecked. It may be empty
    // although the page was not.
    if (info && PassesFilter(*info, filterId)) kept.push_back(info);
  }
  return kept;
}

void LoungeView::loadContents(bool isRefresh) {
  // A call during a load is dropped, not queued, whether it asks for a refresh or for the next
  // page.
  if (m_LoadingFlg) return;
  if (isRefresh) {
    m_ChatRoomInfoList.clear();
    m_NextRequestSeq = 0;
    m_NextRequstInvitedIndex = 0;
    m_LoadingFlg = true;
    // Fixed for the whole fill, so that all of its pages are asked for and filtered alike.
    const int filterId = m_CurrentFilterId;
    // Not a routine of the view's: the view is still hidden while it prepares.
    m_fill = Observe::FromRoutine([this, filterId] { return FillList(filterId); }).Subscribe();
    return;
  }
  // A negative cursor means that there are no further pages. A refresh gets past it by starting
  // again from 0.
  if (m_NextRequestSeq < 0) return;
  m_LoadingFlg = true;
  LoadNextPage();
}

// A failed page clears the loading mark, so that refresh, filter and paging work again; a page
// that moves neither cursor ends the loop rather than asking for itself again.
Routine LoungeView::FillList(int filterId) {
  try {
    m_LoadingFlg = true;
    const int limit = FirstLoadLimit();
    // The limit counts lounges that passed the filter and is tested between pages, so the total
    // can exceed it. With a limit of 30 and 12 kept per page, the count goes 12, 24, 36 and the
    // loop stops after the third page. A page that keeps nothing just leads to the next one.
    while (m_NextRequestSeq >= 0 && std::ssize(m_ChatRoomInfoList) < limit) {
      // Both cursors are copied before the wait, so that the answer can be compared with what was
      // asked.
      const int64_t sentSeq = m_NextRequestSeq;
      const int sentInvited = m_NextRequstInvitedIndex;
      const Ptr<message::ResGetChatRoomList> page = co_await ObservableSocket::Request(
          message::ReqGetChatRoomList{.requestSeq = sentSeq,
                                      .requestInvitedIndex = sentInvited,
                                      .isFollowHostOnly = filterId == FilterIdFollowingHost});
      const std::vector<Ptr<common::ChatRoomInfo>> kept = Kept(*page, filterId);
      m_ChatRoomInfoList.insert(m_ChatRoomInfoList.end(), kept.begin(), kept.end());
      if (sentSeq == 0) {
        m_LoungeList->SetData(kept, isTestMode);
      } else {
        m_LoungeList->AddData(kept, isTestMode);
      }
      m_NextRequestSeq = page->nextRequestSeq;
      m_NextRequstInvitedIndex = page->nextRequestInvitedIndex;
      if (m_NextRequestSeq == sentSeq && m_NextRequstInvitedIndex == sentInvited) break;
    }
  } catch (const std::exception& error) {
    LogWarning("A page of lounges could not be had: {}", error.what());
  }
  m_LoadingFlg = false;
}

// A page fetched by scrolling keeps the filter in force, the followed hosts' too. One that fails
// clears the loading mark as the fill does, so that the next scroll or refresh asks again.
void LoungeView::LoadNextPage() {
  // The caller has already set the loading mark, and both handlers below must clear it. The filter
  // is copied so that the answer is sifted by the one it was requested with.
  const int filterId = m_CurrentFilterId;
  m_nextPage =
      ObservableSocket::Request(
          message::ReqGetChatRoomList{.requestSeq = m_NextRequestSeq,
                                      .requestInvitedIndex = m_NextRequstInvitedIndex,
                                      .isFollowHostOnly = filterId == FilterIdFollowingHost})
          .Subscribe(
              [this, filterId](const Ptr<message::ResGetChatRoomList>& page) {
                const auto kept = Kept(*page, filterId);
                m_ChatRoomInfoList.insert(m_ChatRoomInfoList.end(), kept.begin(), kept.end());
                m_LoungeList->AddData(kept, isTestMode);
                // The cursors move on when the answer arrives, not when the request is sent, so
                // after a failure the same page is asked for again.
                m_NextRequestSeq = page->nextRequestSeq;
                m_NextRequstInvitedIndex = page->nextRequestInvitedIndex;
                m_LoadingFlg = false;
              },
              [this](const StreamError&) { m_LoadingFlg = false; });
}

// Less than a row below the sight loads the next page. A list that fits asks for none.
void LoungeView::OnScrollUpdate() {
  UiScrollView& scroll = m_LoungeList->ScrollView();
  const float hidden = scroll.MaxOffset();
  // Skips a list still resting at its top, and keeps the division below from meeting zero when
  // nothing is hidden.
  if (scroll.Offset() <= 1 || hidden <= 0) return;
  // The position runs down to 0 at the bottom, so one row's height is turned into a share of the
  // hidden length. With rows of 230 and 2300 hidden, loading starts at 0.1 or less. Repeated calls
  // while scrolling are harmless, since loadContents returns during a load or after the last page.
  if (scroll.VerticalPosition() <= m_customListItemHeight / hidden) loadContents(false);
}

void LoungeView::UpdatePasswordFlag(int64_t roomId, bool isPassword) {
  m_LoungeList->UpdatePasswordFlag(roomId, isPassword);
}

}  // namespace varnex::Main::Sns::Lounge
