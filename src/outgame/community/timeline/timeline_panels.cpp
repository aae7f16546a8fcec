/*
 * Runs the follow timeline and a guild's timeline on a common base that drops blocked authors and
 * asks for older pages at the end of the list. A load fetches texts, tables and block lists, then
 * requests a page, filters it, fills followList and tells m_timeLineView. lastUpdate tells a
 * loaded panel from a fresh one, m_lastTweetId is the offset of the next older page, and
 * m_isNoTweetOfPast stops paging. A failed page leaves the follow rows alone, while the guild
 * panel empties its list and returns to the follow timeline.
 */
#include "outgame/community/timeline/timeline_panels.h"

#include "app/save/save.h"
#include "app/ui/input_field_helpers.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/community/timeline/tweet_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/flowing_txt.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns::Follow {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

// Bounds the chain in FollowPanel::Request. Counted from 0, tryCount 4 is the fifth and last
// request.
constexpr int kMostRequestsForAPage = 5;
constexpr int kRecommendations = 3;

// Uses the server's clock, so a wrong clock on the device does not shift the saved check times.
int NowSeconds() { return Network::WebSocket::DateTimeExt::ToUnixTime(ServerDateTime::Now()); }

// A page of the timeline, and the most posts that it shows.
constexpr TunableFigure kTimelinePage{"HOME_TIMELINE_PARAM", 1};
// Once the list holds this many items, paging stops even if the server has older posts.
constexpr TunableFigure kTimelineLength{"HOME_TIMELINE_PARAM", 2};

// The window's fields are set before Show. PrentTweetId is put back to 0, so a value from an
// earlier use cannot carry over into a new post. A guildId of 0 goes with the general timeline.
void ShowTweetInput(ETimeLineType type, int guildId, Windows::TweetInput::Submit onPosted = {}) {
  auto* input = Windows::WindowsManager::Instance()->Get<Windows::TweetInput>();
  input->PrentTweetId = 0;
  input->GuildId = guildId;
  Windows::WindowsManager::Instance()->Show<Windows::TweetInput>(type, std::move(onPosted));
}

}  // namespace

// What both panels share.

UiScrollView& TimelinePanelBase::GetScrollRect() { return followList->ScrollView(); }

// Putting lastUpdate back to its minimum makes the next ReloadTweet load even without reload, and
// makes AddNewTweet ignore posts until then.
void TimelinePanelBase::ClearItems() {
  followList->Clear();
  lastUpdate = DateTime::Min();
}

// Blocking works both ways: a post is hidden if the player blocked its author or the author
// blocked the player.
bool TimelinePanelBase::IsKeptFrom(int userId) {
  return ObservableUserData::IsBlock(userId) || ObservableUserData::IsBlocked(userId);
}

// Works on the answers of both timelines, since both have these lists. It changes the answer in
// place, so anything that needs the unfiltered page, such as its length or first id, has to be
// read beforehand.
template <class Answer>
void TimelinePanelBase::DropBlocked(Answer& answer, bool withLounges) {
  // Null posts go in this pass as well, which the loop below relies on when it reads the replies
  // of each remaining post.
  std::erase_if(answer.tweetInfo,
                [](const auto& post) { return !post || IsKeptFrom(post->userId); });
  for (const auto& post : answer.tweetInfo) {
    std::erase_if(post->reply,
                  [](const auto& reply) { return !reply || IsKeptFrom(reply->userId); });
  }
  std::erase_if(answer.arenaRoom,
                [](const auto& room) { return !room || IsKeptFrom(room->userId); });
  std::erase_if(answer.customRoom,
                [](const auto& room) { return !room || IsKeptFrom(room->userId); });
  // Only the guild timeline asks for this; the follow timeline passes false and leaves chatRoom
  // untouched.
  if (withLounges) {
    std::erase_if(answer.chatRoom,
                  [](const auto& room) { return !room || IsKeptFrom(room->userId); });
  }
}

// Called once from each panel's OnStart; a second call would add another scroll subscription.
void TimelinePanelBase::Wire() {
  followList->ScrollView().Scrolled().Subscribe(this, [this] { FollowScroll(); });
}

// At the bottom of a scrolled list, the next older page.
void TimelinePanelBase::FollowScroll() {
  UiScrollView& scroll = followList->ScrollView();
  // One request runs at a time, and none is sent after the last page or without an offset. An
  // empty page sets m_lastTweetId to 0, which ends paging here too.
  if (m_isRequestingPastTweet || m_isNoTweetOfPast || m_lastTweetId <= 0) return;
  // Position 0 is the bottom of the list, so a value above it means there are still rows below.
  if (scroll.VerticalPosition() > 0 || followList->GetScrollValue() <= 1) return;
  // Set before the request, because scroll events keep coming while it runs, and because the
  // request's Finally clears the flag; set afterwards, it could stay true when a request ends at
  // once.
  m_isRequestingPastTweet = true;
  RequestOlderPage();
}

void TimelinePanelBase::ScrollToTop() {
  if (auto* toTop = Object().GetComponentInChildren<BtnScrollToTop>()) toTop->StartScrollToTop();
}

// The follow timeline.

void FollowPanel::OnCreate() {
  // Hidden until an answer shows that the timeline is empty.
  if (recommendList) recommendList->Object().SetActive(false);
}

void FollowPanel::OnStart() {
  m_TweetButton->Clicked().Subscribe(this, [] { ShowTweetInput(ETimeLineType::General, 0); });
  // A player followed from the suggestions brings their posts, where the timeline was empty.
  if (recommendList) recommendList->Followed.Subscribe(this, [this] { SetVisible(true); });
  Wire();
}

void FollowPanel::SetVisible(bool reload) {
  ReloadTweet(reload).Subscribe(this, [](Unit) {});
}

Observable<> FollowPanel::ReloadTweet(bool reload) {
  // A lastUpdate above the minimum means the list was loaded before, so returning to the tab sends
  // nothing unless reload is set.
  if (!reload && lastUpdate != DateTime::Min()) return Observe::Return();
  // Deferred, so the loads start when the result is subscribed to. The block lists have to arrive
  // before the page, because DropBlocked reads them, and the tag table before SetDropList builds
  // its options. Each step tests self again, as the panel may have gone during a wait.
  return Observe::Defer([self = Ref(this)]() -> Observable<> {
    return Observe::WhenAllDone(
               ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
               ObservableMasterData::Load<AcMasterDataReward, AcMasterDataCard, AcMasterDataHero,
                                          AcMasterDataExItemTweetTag, AcMasterDataNgword>(),
               ObservableUserData::GetFollowId(true), ObservableUserData::GetFollowerId(true),
               ObservableUserData::GetBlockedId(true), ObservableUserData::GetBlockId(true))
        .SelectMany([self](Unit) {
          return self ? self->_reqGetTweet(self->LastFilterId, 0) : Observe::Return();
        })
        .Do([self](Unit) {
          if (self) self->SetDropList();
        });
  });
}

Observable<Ptr<message::ResGetTweet>> FollowPanel::Request(message::ReqGetTweet request,
                                                           int tryCount) {
  const float pageSize = TunableOf(kTimelinePage);
  return ObservableSocket::Request(request).SelectMany(
      [self = Ref(this), request, tryCount,
       pageSize](const Ptr<message::ResGetTweet>& answer) mutable {
        // Counted before blocked posts are dropped. With a page size of 20, 20 received posts of
        // which 15 are blocked still make a full page, so paging goes on; counting the remaining 5
        // would end it too early.
        const int received = static_cast<int>(answer->tweetInfo.size());
        // The first post's id serves as the offset for older posts, so the page is read as oldest
        // first. It is taken before filtering: with ids 40 to 59 and post 40 blocked, the next
        // page starts from 40, not 41.
        const int64_t firstId = answer->tweetInfo.empty() ? 0 : answer->tweetInfo.front()->id;
        if (self) self->m_lastTweetId = firstId;
        // The follow timeline keeps the lounges' invitations of anyone.
        DropBlocked(*answer, false);
        // On the last try this returns before the short-page test, so m_isNoTweetOfPast stays as
        // it was and a later scroll may ask again.
        if (tryCount + 1 >= kMostRequestsForAPage || !self) return Observe::Return(answer);
        if (received < pageSize) {
          self->m_isNoTweetOfPast = true;
          return Observe::Return(answer);
        }
        // A full page with nothing left to show would look like an empty timeline, so the next
        // older page is asked for. Each answer of the chain is emitted in turn, and the caller's
        // Last keeps the final one.
        if (answer->tweetInfo.empty() && answer->arenaRoom.empty() && answer->customRoom.empty()) {
          request.offsetId = firstId;
          return Observe::Return(answer).Concat(self->Request(request, tryCount + 1));
        }
        return Observe::Return(answer);
      });
}

Observable<> FollowPanel::_reqGetTweet(int filter, int64_t aOffset) {
  return Observe::Defer([self = Ref(this), filter, aOffset]() -> Observable<> {
    const bool isFirst = aOffset < 1;
    // A new first page starts the paging again, for instance after a change of filter.
    if (isFirst) self->m_isNoTweetOfPast = false;
    // Only a positive filter is sent as a tag; the player's own posts and the favourites are asked
    // for through filterOption instead.
    message::ReqGetTweet request{.hashTag = filter > 0 ? filter : 0, .offsetId = aOffset};
    if (filter == FILTER_ID_ONLY_MY_TWEET)
      request.filterOption = message::ReqGetTweet::FilterOption::Myself;
    if (filter == FILTER_ID_FAVORITE) {
      request.filterOption = message::ReqGetTweet::FilterOption::FavoriteFollow;
    }
    // Request can emit several answers when pages were filtered away; Last lets only the final one
    // reach the list.
    return self->Request(request)
        .Last()
        .Do([self, isFirst](const Ptr<message::ResGetTweet>& answer) {
          if (!self) return;
          FollowList& list = *self->followList;
          list.LoadPanelData(answer->tweetInfo, answer->arenaRoom, answer->customRoom,
                             answer->chatRoom, isFirst);
          self->lastUpdate = ServerDateTime::Now();
          // Stops paging by the length of the whole list, where Request stops it by the length of
          // one page.
          if (list.ItemCount() >= TunableOf(kTimelineLength)) self->m_isNoTweetOfPast = true;
          if (self->recommendList) {
            const bool isEmpty = list.ItemCount() == 0;
            self->recommendList->Object().SetActive(isEmpty);
            if (isEmpty && !Common::MainViewArgs::Instance()->TimeLineViewMode) {
              self->recommendList->SetData(kRecommendations);
            } else if (isEmpty) {
              // Looking on, nobody is suggested; suggestions of an earlier visit go too.
              self->recommendList->SetDataSource({});
              self->recommendList->UpdateItems();
            }
          }
          AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateTimeLine, NowSeconds());
          if (self->m_timeLineView) self->m_timeLineView->UpdateFollowTab(*answer);
          // Only for a first page; after an older one, the jump would take the player away from
          // the place they had reached.
          if (isFirst) self->ScrollToTop();
        })
        .AsUnit()
        // A page that failed keeps the rows, and still lets the screen open and paging go on.
        .Catch([](const StreamError&) { return Observe::Return(); });
  });
}

void FollowPanel::RequestOlderPage() {
  // Uses the filter chosen last, so older rows match those already shown. Finally runs on success
  // and on failure, so the flag cannot stay set and block paging.
  _reqGetTweet(LastFilterId, m_lastTweetId)
      .Finally([self = Ref(this)] {
        if (self) self->m_isRequestingPastTweet = false;
      })
      .Subscribe(this, [](Unit) {});
}

void FollowPanel::SetDropList() {
  std::vector<std::string> options = {
      DEFAULT_FILTER, AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_TAG_ONLY_MY_TWEET")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_TAG_FAVORITE_FOLLOW"))};
  for (const auto& tag : AcMasterDataExItemTweetTag::GetFilterRecords()) {
    options.push_back(tag->ViewText());
  }
  // Cleared before the options change, so SetOptions cannot set off OnFilter through the old
  // subscription, and repeated loads do not pile up subscriptions.
  m_Dorpdown->ValueChanged().Clear();
  m_Dorpdown->SetOptions(std::move(options));
  m_Dorpdown->ValueChanged().Subscribe(this, [this](int index) { OnFilter(index); });
}

// Finds the filter by the option's text, because a position is not a tag id. Positions 0 to 2 are
// the fixed options, so index 4 is the second tag and gives that tag's id. The default text, an
// unknown text or an index out of range leaves 0, which means no filter. If two tags share a text,
// the first one wins.
void FollowPanel::OnFilter(int index) {
  const std::vector<std::string>& options = m_Dorpdown->Options();
  LastFilterId = 0;
  if (index >= 0 && index < std::ssize(options)) {
    const std::string& text = options[index];
    if (text == AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_TAG_ONLY_MY_TWEET"))) {
      LastFilterId = FILTER_ID_ONLY_MY_TWEET;
    } else if (text == AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_TAG_FAVORITE_FOLLOW"))) {
      LastFilterId = FILTER_ID_FAVORITE;
    } else {
      for (const auto& tag : AcMasterDataExItemTweetTag::GetFilterRecords()) {
        if (tag->ViewText() == text) {
          LastFilterId = tag->id;
          break;
        }
      }
    }
  }
  // Offset 0 asks for the newest page under the new filter; the stored m_lastTweetId belongs to
  // the old one.
  _reqGetTweet(LastFilterId, 0).Subscribe(this, [](Unit) {});
  DropDownExtensions::SetScrollPosition(*m_Dorpdown);
}

void FollowPanel::AddNewTweet(const structure::TweetInfo& tweet, bool isReply) {
  // A list that was never loaded takes no single post; its first load asks for the newest page
  // anyway.
  if (lastUpdate == DateTime::Min()) return;
  if (recommendList) recommendList->Object().SetActive(false);
  followList->AddNewTweet(tweet, isReply);
  AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateTimeLine, NowSeconds());
}

// The two overloads keep the width of the room id all the way down, so the type of the argument
// decides which overload of the list and of the view is called.
void FollowPanel::RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId) {
  followList->RemoveInviteItem(aTweetType, aRoomId);
  if (m_timeLineView) m_timeLineView->RemoveFollowInvite(aTweetType, aRoomId);
}

void FollowPanel::RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId) {
  followList->RemoveInviteItem(aTweetType, aRoomId);
  if (m_timeLineView) m_timeLineView->RemoveFollowInvite(aTweetType, aRoomId);
}

void FollowPanel::Describe(Schema<FollowPanel>& schema) {
  // Not required, like recommendList below, which is why the code tests both before use.
  schema.VARNEX_FIELD(m_timeLineView);
  schema.VARNEX_FIELD(followList).Required();
  schema.VARNEX_FIELD(recommendList);
  schema.VARNEX_FIELD(m_Dorpdown).Required();
  schema.VARNEX_FIELD(m_TweetButton).Required();
  schema.VARNEX_OPERATION(OnPullToRefresh);
}
VARNEX_COMPONENT(FollowPanel);

// A guild's timeline.

void GuildTimeLinePanel::OnStart() {
  // m_guild is read when the button is pressed, not when it is wired, so the post goes to the
  // guild shown at that moment. If the post fails, the panel goes back to the follow timeline.
  m_btnTweet->Clicked().Subscribe(this, [this] {
    if (!m_guild) return;
    ShowTweetInput(ETimeLineType::Guild, m_guild->guildId, [self = Ref(this)](const bool& posted) {
      if (self && !posted) self->FallBack();
    });
  });
  m_btnGuildInfo->Clicked().Subscribe(this, [this] {
    if (m_guild && Community::UserGuild::GuildMenuManager::IsValid()) {
      Community::UserGuild::GuildMenuManager::Instance()->ShowTop(true, m_guild, {});
    }
  });
  Wire();
}

// Hidden until SetHeader has a loaded guild to show.
void GuildTimeLinePanel::BeforeDisplay() { m_btnGuildInfo->Object().SetActive(false); }

// Draws the header again from m_guild without a request, as the screens opened above may have
// changed the guild.
void GuildTimeLinePanel::BeforeDisplayOnBack() { SetHeader(); }

void GuildTimeLinePanel::SetVisible(bool reload) {
  if (m_guild) ReloadTweet(m_guild->guildId, reload).Subscribe(this, [](Unit) {});
}

// The guild, or the main guild in place of one that the player has not fully joined. One that the
// player has nothing to do with is not shown at all.
Observable<> GuildTimeLinePanel::ReloadTweet(int aGuildId, bool reload) {
  // The result may be null, for a guild that is not among the player's own; the test below then
  // falls back without a request.
  Ptr<structure::Guild> guild = Community::UserGuild::GuildUtility::FindMyGuild(aGuildId);
  if (guild && guild->joinStatus != structure::Guild::JoinStatus::JOINED) {
    guild = nullptr;
    for (const auto& mine : ObservableUserData::User()->guildList) {
      if (mine && mine->isMainGuild) guild = mine;
    }
  }
  if (!guild) {
    FallBack();
    return Observe::Return();
  }
  // Worked out before m_guild is replaced. lastUpdate does not say which guild it belongs to: with
  // guild 7 loaded, asking for 7 again returns at once, while asking for 9 loads although
  // lastUpdate is set.
  const bool isOther = !m_guild || m_guild->guildId != guild->guildId;
  // Happens on the call itself, not on subscription, so the panel already works for the new guild
  // while its data loads.
  m_guild = guild;
  if (!reload && !isOther && lastUpdate != DateTime::Min()) return Observe::Return();
  // The rows need the tables, and what blocked or blocking players wrote must be known to drop it.
  return Observe::WhenAllDone(
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::Load<AcMasterDataReward, AcMasterDataCard, AcMasterDataHero,
                                        AcMasterDataExItemTweetTag, AcMasterDataNgword>(),
             ObservableUserData::GetBlockedId(true), ObservableUserData::GetBlockId(true))
      .SelectMany([guild](Unit) { return ObservableUserData::GetGuildInfo(guild); })
      .SelectMany([self = Ref(this)](const Ptr<structure::Guild>& loaded) -> Observable<> {
        if (!self) return Observe::Return();
        self->m_guild = loaded;
        self->SetHeader();
        return self->_reqGetTweet(0);
      })
      .Catch([self = Ref(this)](const StreamError&) {
        if (self) self->FallBack();
        return Observe::Return();
      });
}

// Back to the follow timeline: the guild is gone, or could not be read.
void GuildTimeLinePanel::FallBack() {
  // Cleared before the view is told, so buttons and SetVisible do nothing meanwhile. It also makes
  // the next ReloadTweet count its guild as another one and load it in full.
  m_guild = nullptr;
  if (m_timeLineView) m_timeLineView->FallBackToFollow();
}

// A page that failed empties the list; once the player has read why, the follow timeline shows.
Observable<> GuildTimeLinePanel::FailPage(const StreamError& error) {
  followList->LoadPanelData({}, {}, {}, {}, {}, m_guild ? m_guild->iconId : 0,
                            m_guild ? m_guild->rankGrade : 0, true, true);
  // Emits only when the dialog calls back, so after a failed older page m_isRequestingPastTweet
  // stays set and scrolling sends nothing while the dialog is open. The observer is completed
  // before FallBack, so the caller's Finally has run by the time the view changes.
  return Observe::Create<Unit>([self = Ref(this), error](const Observer<Unit>& observer) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(error, [self, observer] {
      observer.OnNext(kUnit);
      observer.OnCompleted();
      if (self) self->FallBack();
    });
  });
}

void GuildTimeLinePanel::SetHeader() {
  if (!m_guild) return;
  m_goGuildInfoRoot->SetActive(true);
  // Hidden while looking on at someone's timeline, so the guild screen cannot be opened from
  // there.
  m_btnGuildInfo->Object().SetActive(!Common::MainViewArgs::Instance()->TimeLineViewMode);
  m_guildIcon->SetData(
      Community::UserGuild::GuildIconItem(m_guild->iconId, false, m_guild->rankGrade));
  m_txtGuildName->SetText(Guild_Extensions::Name(m_guild));
  // The player is here, whatever its own record says of its last coming.
  const int me = ObservableUserData::User() ? ObservableUserData::User()->userId : 0;
  // Starts at 1 for the player and skips the player's own record below: with two other members
  // online the count is 3, whether or not that record says online.
  int online = 1;
  for (const auto& member : m_guild->members) {
    if (member && member->userId != me && ProfileExt::IsOnline(*member)) ++online;
  }
  m_txtOnlineMember->SetText(std::to_string(online));
  m_txtMemberLimit->SetText(std::to_string(Guild_Extensions::MemberNum(m_guild)));
  m_goMainTag->SetActive(m_guild->isMainGuild);
  const std::string notice = Guild_Extensions::Notice(m_guild);
  m_txtNotice->SetText(notice);
  // m_flowingNotice and m_goNotice are optional in Describe, so each is tested before use.
  if (m_flowingNotice) m_flowingNotice->SetTxt(notice);
  if (m_goNotice) m_goNotice->SetActive(!notice.empty());
}

Observable<> GuildTimeLinePanel::_reqGetTweet(int64_t aOffset) {
  // The guild may have gone back to the follow timeline meanwhile.
  if (!m_guild || m_guild->guildId < 1) return Observe::Return();
  // Copied now, because m_guild may change before the answer arrives; the check time and the tab
  // update then go to the guild that was asked for.
  const int guildId = m_guild->guildId;
  const bool isFirst = aOffset < 1;
  if (isFirst) m_isNoTweetOfPast = false;
  return ObservableSocket::Request(
             message::ReqGetGuildTweet{.offsetId = aOffset, .guildId = guildId})
      .Do([self = Ref(this), guildId, isFirst](const Ptr<message::ResGetGuildTweet>& answer) {
        // A FallBack during the request clears m_guild, and the late answer is then ignored.
        if (!self || !self->m_guild) return;
        const int received = static_cast<int>(answer->tweetInfo.size());
        // Guild posts page by seq, not by id. As in the follow timeline, it is read before
        // filtering, so a blocked first post still moves the offset.
        self->m_lastTweetId = answer->tweetInfo.empty() ? 0 : answer->tweetInfo.front()->seq;
        DropBlocked(*answer, true);
        // Uses the count from before DropBlocked, so hidden posts do not make a full page look
        // like the last one.
        const bool isLast = received < TunableOf(kTimelinePage);
        if (isLast) self->m_isNoTweetOfPast = true;
        FollowList& list = *self->followList;
        list.LoadPanelData(answer->tweetInfo, answer->arenaRoom, answer->customRoom,
                           answer->chatRoom, answer->userJoinInfo, self->m_guild->iconId,
                           self->m_guild->rankGrade, isFirst, isLast);
        self->lastUpdate = ServerDateTime::Now();
        if (list.ItemCount() >= TunableOf(kTimelineLength)) self->m_isNoTweetOfPast = true;
        // Judged by the rows in the list, not by the answer, so an empty older page does not bring
        // up the notice over existing rows.
        self->m_goNoTweet->SetActive(list.ItemCount() == 0);
        AcSave::SaveHomeLastCheckDateGuildTimeLine(guildId, NowSeconds());
        if (self->m_timeLineView) self->m_timeLineView->UpdateGuildTab(guildId, *answer);
        if (isFirst) self->ScrollToTop();
      })
      .AsUnit()
      .Catch([self = Ref(this)](const StreamError& error) {
        // Passes the error to FailPage, whose result completes normally, so subscribers see an
        // ended load and not an error.
        return self ? self->FailPage(error) : Observe::Return();
      });
}

void GuildTimeLinePanel::RequestOlderPage() {
  // No filter here, unlike the follow timeline; the offset alone picks the page.
  _reqGetTweet(m_lastTweetId)
      .Finally([self = Ref(this)] {
        if (self) self->m_isRequestingPastTweet = false;
      })
      .Subscribe(this, [](Unit) {});
}

void GuildTimeLinePanel::AddNewTweet(const structure::GuildTweetInfo& tweet, bool isReply) {
  if (lastUpdate == DateTime::Min()) return;
  // The new row ends the empty state, which is otherwise only judged again when a page arrives.
  m_goNoTweet->SetActive(false);
  followList->AddNewTweet(tweet, isReply);
  if (m_guild) AcSave::SaveHomeLastCheckDateGuildTimeLine(m_guild->guildId, NowSeconds());
}

void GuildTimeLinePanel::RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId) {
  followList->RemoveInviteItem(aTweetType, aRoomId);
  // The view needs the guild's id to find the right tab, so without a guild only the list is
  // changed.
  if (m_timeLineView && m_guild)
    m_timeLineView->RemoveGuildInvite(aTweetType, aRoomId, m_guild->guildId);
}

void GuildTimeLinePanel::RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId) {
  followList->RemoveInviteItem(aTweetType, aRoomId);
  if (m_timeLineView && m_guild)
    m_timeLineView->RemoveGuildInvite(aTweetType, aRoomId, m_guild->guildId);
}

// Fields without Required may be left unset; the code tests m_timeLineView, m_goNotice and
// m_flowingNotice for that reason, and uses the others untested.
void GuildTimeLinePanel::Describe(Schema<GuildTimeLinePanel>& schema) {
  schema.VARNEX_FIELD(m_timeLineView);
  schema.VARNEX_FIELD(followList).Required();
  schema.VARNEX_FIELD(m_goGuildInfoRoot).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_txtGuildName).Required();
  schema.VARNEX_FIELD(m_txtOnlineMember).Required();
  schema.VARNEX_FIELD(m_txtMemberLimit).Required();
  schema.VARNEX_FIELD(m_btnGuildInfo).Required();
  schema.VARNEX_FIELD(m_goMainTag).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_goNotice);
  schema.VARNEX_FIELD(m_flowingNotice);
  schema.VARNEX_FIELD(m_goNoTweet).Required();
  schema.VARNEX_FIELD(m_btnTweet).Required();
  schema.VARNEX_OPERATION(OnPullToRefresh);
}
VARNEX_COMPONENT(GuildTimeLinePanel);

}  // namespace varnex::Main::Sns::Follow
