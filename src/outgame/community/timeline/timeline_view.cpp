/*
 * Runs the timeline screen: a row of tabs, one for followed players and one per guild slot, over
 * two panels of which one is shown at a time. m_targetGuildId drives it all, with 0 meaning the
 * follow timeline. Opening loads the master data, then builds the tabs, then shows the panel of
 * the target, and a tap on a tab changes the target and reloads its panel. Badges are computed
 * from the shared highlight summary and lounge data, so the update and remove methods change that
 * data first and then recompute the tab concerned.
 */
#include "outgame/community/timeline/timeline_view.h"

#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/locked_entry.h"
#include "outgame/home/widgets/sns_pull_to_refresh.h"
#include "protocol/common/chat_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/highlight.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns::Follow {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using TabType = TimeLineTabItem::ETimeLineTabType;
using structure::RoomInfo;

constexpr int kTournamentRoom = 2;

// Hands out the shared summary itself, not a copy: the update and remove methods edit its lists in
// place. It can be null, so callers test it before use.
const Ptr<message::ResGetHighlight>& Highlight() { return ObservableUserData::Highlight(); }

// Without user data the answer is no, so tournament rooms then raise no badge.
bool MayCountTournaments() {
  const auto& user = ObservableUserData::User();
  return user &&
         static_cast<int>(user->mostBattleRank) >= ToInt(TunableOf(Tunables::kCompeLowestRank));
}

// A guildId of 0 asks for the rooms of the follow timeline. The tournament check applies to the
// arena list alone: a room whose type is 2 counts there only for a player of sufficient rank,
// while in the custom list the type is not looked at.
bool HasRoomOf(const std::vector<Ptr<RoomInfo>>& rooms, int guildId, bool isArenaList) {
  return std::ranges::any_of(rooms, [&](const Ptr<RoomInfo>& room) {
    if (!room || room->guildId != guildId) return false;
    return !isArenaList || room->roomType != kTournamentRoom || MayCountTournaments();
  });
}

// Lounge invitations come from the joined-lounge data and not from the highlight summary, so this
// badge can be set even while there is no summary.
bool HasLoungeInvitation(int guildId) {
  const auto& lounges = ObservableUserData::JoinedChatRoom();
  return lounges && std::ranges::any_of(lounges->invitedInfoList, [guildId](const auto& invited) {
           return invited && invited->inviteGuildId == guildId;
         });
}

// Swaps one owner's rooms and leaves the others in place. With rooms of guilds 0, 5 and 0 and a
// guildId of 0, only the room of guild 5 stays, followed by the fresh ones. Null entries are
// dropped on the way. The fresh list must be a different vector, since the first one is changed
// before the copy.
void ReplaceRoomsOf(std::vector<Ptr<RoomInfo>>& rooms, int guildId,
                    const std::vector<Ptr<RoomInfo>>& fresh) {
  std::erase_if(rooms, [guildId](const auto& room) { return !room || room->guildId == guildId; });
  rooms.insert(rooms.end(), fresh.begin(), fresh.end());
}

// A guild that is not found among the player's own counts as not main.
bool IsMainGuild(int guildId) {
  const Ptr<structure::Guild> guild = Community::UserGuild::GuildUtility::FindMyGuild(guildId);
  return guild && guild->isMainGuild;
}

}  // namespace

void TimeLineTab::OnStart() {
  // Item is read when the tap comes and not captured here, so the tap opens the tab that the cell
  // holds at that moment. The handler is empty because the panels do the work and the result
  // carries nothing.
  m_btnTab->Clicked().Subscribe(this, [this] {
    if (m_timeLineView) m_timeLineView->OnClickTabAsObservable(Item).Subscribe(this, [](Unit) {});
  });
}

void TimeLineTab::SetData(const TimeLineTabItem& item) {
  // The followed players' tab holds a word, where a guild's holds a short name of a few letters;
  // a slot without a guild has no caption and takes only its lock's room, so that the empty
  // slots read as what is still to join rather than as guilds of one name.
  constexpr float kFollowTabShares = 2;
  // The lock only matters for guild tabs. With two joined guilds and one empty slot the shares are
  // 2, 1, 1 and 0, so the follow tab takes half of the total of 4.
  const float shares = item.type == TabType::Private ? kFollowTabShares : item.isLocked ? 0 : 1;
  Object().GetOrAddComponent<UiLayoutItem>().SetGrow(shares);
  // A guild slot without a guild says at a tap what it is for.
  Common::LockedEntry::LockUntil(
      *m_btnTab, item.isLocked,
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TIMELINE_GUILD_TAB_LOCKED")));
  // The selected tab takes no tap either, so tapping it does not reload the timeline already on
  // screen.
  m_btnTab->SetInteractable(!item.isSelected && !item.isLocked);
  m_txtTabName->SetText(item.name);
  m_goSelect->SetActive(item.isSelected);
  m_goNew->SetActive(item.isNew);
  m_goInvite->SetActive(item.isInvite);
  // Battle invitations win over lounge ones, so the two marks never show together.
  m_goInviteLounge->SetActive(item.isInviteLounge && !item.isInvite);
  m_goLock->SetActive(item.isLocked);
  m_goMain->SetActive(item.guild && item.guild->isMainGuild);
}

void TimeLineTab::Describe(Schema<TimeLineTab>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(m_timeLineView).Required();
  schema.VARNEX_FIELD(m_btnTab).Required();
  schema.VARNEX_FIELD(m_txtTabName).Required();
  schema.VARNEX_FIELD(m_goSelect).Required();
  schema.VARNEX_FIELD(m_goNew).Required();
  schema.VARNEX_FIELD(m_goInvite).Required();
  schema.VARNEX_FIELD(m_goInviteLounge).Required();
  schema.VARNEX_FIELD(m_goLock).Required();
  schema.VARNEX_FIELD(m_goMain).Required();
}
VARNEX_COMPONENT(TimeLineTab);
VARNEX_COMPONENT(TimeLineTabList);

// The mode is stored before the view opens, so that whatever runs during the opening already finds
// it.
void TimeLineView::Show(bool aIsViewMode) {
  Common::MainViewArgs::Instance()->TimeLineViewMode = aIsViewMode;
  MainContentView::Show();
}

void TimeLineView::ShowNoStack(bool aIsViewMode) {
  Common::MainViewArgs::Instance()->TimeLineViewMode = aIsViewMode;
  MainContentView::ShowNoStack();
}

// Only notes the target and redraws nothing. Call it before showing the view, because
// BeforeDisplay picks the panel from this id. A null guild selects the follow timeline.
void TimeLineView::ReadyGuildTimeLine(const Ptr<structure::Guild>& aTargetGuild) {
  m_targetGuildId = aTargetGuild ? aTargetGuild->guildId : 0;
}

void TimeLineView::OnStart() {
  MainContentView::OnStart();
  // Leaving the view clears both the target and the mode, otherwise the next plain opening would
  // start on the guild seen last.
  OnViewBack.Subscribe(this, [this] {
    m_targetGuildId = 0;
    Common::MainViewArgs::Instance()->TimeLineViewMode = false;
  });
}

// Both panels stay hidden until the chain has reached the one to show. The texts must be loaded
// before _createTab, which reads the follow tab's caption from them. The guild list is fetched
// again only when no guild is targeted; with a target the tabs use the list already held.
Observable<bool> TimeLineView::BeforeDisplay(MainContentView*) {
  m_guildPanel->BeforeDisplay();
  m_privatePanel->Object().SetActive(false);
  m_guildPanel->Object().SetActive(false);
  return Observe::WhenAllDone(
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::Load<AcMasterDataSeason, AcMasterDataArenaEnjoyMatch,
                                        AcMasterDataCustomRule, AcMasterDataArenaCustomRule>())
      .SelectMany([self = Ref(this)](Unit) { return self->_createTab(self->m_targetGuildId == 0); })
      .SelectMany([self = Ref(this)](Unit) {
        // The target is read when this step runs, not when the chain is put together.
        return self->m_targetGuildId != 0 ? self->_showGuildTweet(self->m_targetGuildId)
                                          : self->_showFollowTweet();
      })
      .Select([](Unit) { return true; });
}

void TimeLineView::BeforeDisplayOnBack(MainContentView*) {
  // The targeted guild may no longer be among the player's own on return. Its panel would then
  // have nothing to show, so the view falls back before touching tabs or panel.
  if (m_targetGuildId != 0 && !Community::UserGuild::GuildUtility::FindMyGuild(m_targetGuildId)) {
    return FallBackToFollow();
  }
  // The tabs are rebuilt from data already held, which refreshes captions, badges and locks
  // without a request. An error here is swallowed, so the view stays usable with its former tabs.
  _createTab(false).CatchIgnore().Subscribe(this, [](Unit) {});
  m_guildPanel->BeforeDisplayOnBack();
}

// The target is cleared first, since the new display reads it. The current mode is passed back in
// so that the fallback does not change it.
void TimeLineView::FallBackToFollow() {
  m_targetGuildId = 0;
  ShowNoStack(Common::MainViewArgs::Instance()->TimeLineViewMode);
}

// Builds one follow tab plus one tab per slot the player may fill, and replaces the whole tab
// list. guildList is read inside the lambda, so that a requested reload has delivered before the
// tabs are made.
Observable<> TimeLineView::_createTab(bool aIsReloadGuildList) {
  const Observable<> reload =
      aIsReloadGuildList ? ObservableUserData::GetGuildList() : Observe::Return();
  return reload.Last().Select([self = Ref(this)](Unit) {
    std::vector<TimeLineTabItem> items;
    const int slots = Community::UserGuild::GuildUtility::GuildJoinLimit();
    TimeLineTabItem follow{.tabIndex = 0};
    self->_updateFollowTab(follow);
    items.push_back(follow);
    const auto& guilds = ObservableUserData::User()->guildList;
    // The cursor runs on across slots, so each guild fills at most one and gaps close up. With
    // three slots and guilds A joined, B not joined, C joined, slot 1 gets A, slot 2 gets C and
    // slot 3 stays locked. Joined guilds beyond the limit get no tab.
    size_t cursor = 0;
    for (int slot = 1; slot <= slots; ++slot) {
      TimeLineTabItem tab{.type = TabType::Guild, .tabIndex = slot, .isLocked = true};
      while (cursor < guilds.size()) {
        const Ptr<structure::Guild>& guild = guilds[cursor++];
        if (guild && guild->joinStatus == structure::Guild::JoinStatus::JOINED) {
          tab.isLocked = false;
          self->_updateGuildTab(tab, guild);
          break;
        }
      }
      items.push_back(tab);
    }
    self->m_tabList->SetDataSource(std::move(items));
    self->Redraw();
    return kUnit;
  });
}

// Also runs on tabs already in the list, so every badge is reset before it is worked out again.
void TimeLineView::_updateFollowTab(TimeLineTabItem& item) const {
  item.type = TabType::Private;
  item.name = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_FOLLOW"));
  item.isNew = false;
  item.isInvite = false;
  item.isSelected = m_targetGuildId == 0;
  if (const auto& summary = Highlight()) {
    item.isInvite =
        HasRoomOf(summary->arenaRoom, 0, true) || HasRoomOf(summary->customRoom, 0, false);
  }
  item.isInviteLounge = HasLoungeInvitation(0);
  // A battle invitation takes precedence over the new mark, whereas a lounge invitation does not
  // suppress it.
  if (item.isInvite || !Highlight()) return;
  int newest = INT_MIN;
  bool any = false;
  for (const auto& post : Highlight()->tweetInfo) {
    if (!post) continue;
    any = true;
    newest = std::max(newest, post->date);
    for (const auto& reply : post->reply) {
      if (reply) newest = std::max(newest, reply->date);
    }
  }
  // The newest date counts replies too: a post of 100 with a reply of 140 is new against a last
  // check of 120. Without a saved check the default is INT_MIN, so nearly any post counts as new.
  item.isNew =
      any && AcSave::LoadHomeValue<int>(ESaveId::HomeLastCheckDateTimeLine, INT_MIN) < newest;
}

// Expects a non-null guild. The last check is saved per guild, so reading one guild's timeline
// leaves the marks of the others alone.
void TimeLineView::_updateGuildTab(TimeLineTabItem& item,
                                   const Ptr<structure::Guild>& guild) const {
  item.guild = guild;
  item.name = Guild_Extensions::ShortName(guild);
  item.isSelected = guild->guildId == m_targetGuildId;
  item.isNew = false;
  const auto& summary = Highlight();
  if (summary) {
    item.isInvite = HasRoomOf(summary->arenaRoom, guild->guildId, true) ||
                    HasRoomOf(summary->customRoom, guild->guildId, false);
    if (!item.isInvite) {
      const int seen = AcSave::LoadHomeLastCheckDateGuildTimeLine(guild->guildId);
      for (const auto& post : summary->guildTweetInfo) {
        if (!post || post->guildId != guild->guildId) continue;
        if (post->date > seen) item.isNew = true;
        for (const auto& reply : post->reply) {
          // A fresh reply marks an old post's tab: with a last check of 500, a post of 480
          // answered at 510 still counts as new.
          if (reply && reply->date > seen) item.isNew = true;
        }
      }
    }
  }
  item.isInviteLounge = HasLoungeInvitation(guild->guildId);
}

// The selection moves and is drawn at once, before the panel's reload has finished. Badges are
// left as they were.
Observable<> TimeLineView::OnClickTabAsObservable(const TimeLineTabItem& aTabItem) {
  for (TimeLineTabItem& item : m_tabList->DataSource())
    item.isSelected = item.tabIndex == aTabItem.tabIndex;
  Redraw();
  if (aTabItem.type == TabType::Guild && aTabItem.guild)
    return _showGuildTweet(aTabItem.guild->guildId);
  return _showFollowTweet();
}

Observable<> TimeLineView::_showFollowTweet() {
  // Must be set before _updatePullToRefresh, which chooses the gesture from the target.
  m_targetGuildId = 0;
  m_privatePanel->Object().SetActive(true);
  m_guildPanel->Object().SetActive(false);
  _updatePullToRefresh();
  return m_privatePanel->ReloadTweet(true);
}

Observable<> TimeLineView::_showGuildTweet(int aGuildId) {
  m_targetGuildId = aGuildId;
  m_privatePanel->Object().SetActive(false);
  m_guildPanel->Object().SetActive(true);
  _updatePullToRefresh();
  return m_guildPanel->ReloadTweet(aGuildId, true);
}

// Both are switched off before one is switched on, so the two are never enabled together. Either
// reference may be unset, hence the tests.
void TimeLineView::_updatePullToRefresh() {
  if (m_privatePullToRefresh) m_privatePullToRefresh->SetEnabled(false);
  if (m_guildPullToRefresh) m_guildPullToRefresh->SetEnabled(false);
  if (m_targetGuildId == 0 && m_privatePullToRefresh) m_privatePullToRefresh->SetEnabled(true);
  if (m_targetGuildId != 0 && m_guildPullToRefresh) m_guildPullToRefresh->SetEnabled(true);
}

void TimeLineView::Redraw() { m_tabList->UpdateItems(); }

// Writes the answer into the shared summary so that the badge is computed from what the panel now
// shows. Rooms are replaced only for guild 0, because the same lists also hold guild invitations.
// Without a summary only the tab is recomputed.
void TimeLineView::UpdateFollowTab(const message::ResGetTweet& aResGetTweet) {
  if (const auto& summary = Highlight()) {
    ReplaceRoomsOf(summary->arenaRoom, 0, aResGetTweet.arenaRoom);
    ReplaceRoomsOf(summary->customRoom, 0, aResGetTweet.customRoom);
    summary->tweetInfo = aResGetTweet.tweetInfo;
  }
  RefreshFollowTab();
}

void TimeLineView::RefreshFollowTab() {
  for (TimeLineTabItem& item : m_tabList->DataSource()) {
    if (item.type == TabType::Private) {
      _updateFollowTab(item);
      Redraw();
      // _createTab makes exactly one follow tab, so the search can stop here.
      return;
    }
  }
}

void TimeLineView::UpdateGuildTab(int aGuildId,
                                  const message::ResGetGuildTweet& aResGetGuildTweet) {
  if (const auto& summary = Highlight()) {
    // For any other guild the room lists stay untouched, while its posts are still replaced below.
    if (IsMainGuild(aGuildId)) {
      ReplaceRoomsOf(summary->arenaRoom, aGuildId, aResGetGuildTweet.arenaRoom);
      ReplaceRoomsOf(summary->customRoom, aGuildId, aResGetGuildTweet.customRoom);
    }
    // The summary keeps the posts of several guilds in one list, so only this guild's are
    // exchanged.
    std::erase_if(summary->guildTweetInfo,
                  [aGuildId](const auto& post) { return !post || post->guildId == aGuildId; });
    summary->guildTweetInfo.insert(summary->guildTweetInfo.end(),
                                   aResGetGuildTweet.tweetInfo.begin(),
                                   aResGetGuildTweet.tweetInfo.end());
  }
  RefreshGuildTab(aGuildId);
}

void TimeLineView::RefreshGuildTab(int guildId) {
  for (TimeLineTabItem& item : m_tabList->DataSource()) {
    // Locked slots have no guild and are passed over. A guild without a tab changes nothing.
    if (item.guild && item.guild->guildId == guildId) {
      _updateGuildTab(item, item.guild);
      Redraw();
      return;
    }
  }
}

// Callers must have checked that the summary exists. Arena and tournament invitations share one
// list, and any type without a list is ignored. Both ids must match: removing room 77 for guild 0
// keeps an invitation to room 77 that came through guild 5.
void TimeLineView::RemoveRooms(ETweetType type, int roomId, int guildId) {
  const auto& summary = Highlight();
  std::vector<Ptr<RoomInfo>>* rooms = nullptr;
  if (type == ETweetType::InviteArena || type == ETweetType::InviteCompe)
    rooms = &summary->arenaRoom;
  if (type == ETweetType::InviteCustom) rooms = &summary->customRoom;
  if (!rooms) return;
  std::erase_if(*rooms, [&](const auto& room) {
    return room && room->guildId == guildId && room->roomId == roomId;
  });
}

void TimeLineView::RemoveFollowInvite(ETweetType aTweetType, int32_t aRoomId) {
  if (!Highlight()) return;
  RemoveRooms(aTweetType, aRoomId, 0);
  RefreshFollowTab();
}

void TimeLineView::RemoveFollowInvite(ETweetType aTweetType, int64_t aRoomId) {
  const auto& lounges = ObservableUserData::JoinedChatRoom();
  if (aTweetType != ETweetType::InviteChatRoom || !Highlight() || !lounges) return;
  std::erase_if(lounges->joinedChatRoomList, [aRoomId](const auto& room) {
    return room && room->invitedFlg && room->roomId == aRoomId;
  });
  RefreshFollowTab();
}

// For a guild that is not the main one neither the lists nor the tab change.
void TimeLineView::RemoveGuildInvite(ETweetType aTweetType, int32_t aRoomId, int aGuildId) {
  if (!Highlight() || !IsMainGuild(aGuildId)) return;
  RemoveRooms(aTweetType, aRoomId, aGuildId);
  RefreshGuildTab(aGuildId);
}

void TimeLineView::RemoveGuildInvite(ETweetType aTweetType, int64_t aRoomId, int aGuildId) {
  const auto& lounges = ObservableUserData::JoinedChatRoom();
  if (aTweetType != ETweetType::InviteChatRoom || !Highlight() || !lounges ||
      !IsMainGuild(aGuildId)) {
    return;
  }
  std::erase_if(lounges->joinedChatRoomList, [aRoomId](const auto& room) {
    return room && room->invitedFlg && room->roomId == aRoomId;
  });
  RefreshGuildTab(aGuildId);
}

// The two pull-to-refresh fields are the only ones not marked as required, which is why
// _updatePullToRefresh tests them before use.
void TimeLineView::Describe(Schema<TimeLineView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_privatePullToRefresh);
  schema.VARNEX_FIELD(m_guildPullToRefresh);
  schema.VARNEX_FIELD(m_privatePanel).Required();
  schema.VARNEX_FIELD(m_guildPanel).Required();
  schema.VARNEX_FIELD(m_tabList).Required();
}
VARNEX_COMPONENT(TimeLineView);

}  // namespace varnex::Main::Sns::Follow
