/*
 * Shows battle rankings through a row, a list of rows, a shared tabbed view and two views built on
 * it, one with sharing and one with a choice of season span. BeforeDisplay loads master data,
 * texts and follow ids, then runs Prepared; when OnViewComplate fires, Fetch sends the requests
 * for the tab in currentButton, and it runs again on a tab change. Answers end in ShowTop,
 * ShowAroundMe, ShowFollows or ShowUnranked, which fill rankingList and the notice for a page
 * without rows. The follow ids have to be there before the first Fetch, because RankingList::Show
 * reads them for each line.
 */
#include "outgame/battlemenu/rankings/ranking_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "outgame/windows/invite_battle_room.h"
#include "protocol/message/friend.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Ranking {
namespace {

// The season ranking lists only players who have been at rank S1.
bool HasReachedS1() {
  // Without a loaded user this is false, so ShowUnranked then picks the S1 text.
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  return user && user->mostBattleRank >= structure::BattleRank::BATTLE_RANK_S1;
}

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

// Tab values are positions in btnTab. RankingView::Fetch treats any other position as the list of
// followed players, and RankingSeasonView::Fetch tests for the same two positions as literals, so
// reordering the buttons means changing both.
constexpr int kTopTab = 0;
constexpr int kAroundTab = 1;
constexpr int kHalfPage = RankingViewBase::LIMIT_RANKING_LIST / 2;
// The row below the player's own is brought into sight, so that the own row is not the last.
constexpr int kRowsBelowOwn = 2;

// Returns 0 when no user is loaded; RankingList::Show therefore refuses 0 as a match for the own
// row.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

}  // namespace

// Fetches the player's deck first, since the window's context is built from it. The follow state
// is read when the answer arrives, not at the click, and the callback gets its opposite: a player
// who was not followed then is reported as followed.
void ToFollowWindow(Owner& owner, int userId, std::function<void(bool followed)> followed) {
  Windows::RequestFriendDeck(userId, true, Windows::FriendDeckEntry::First)
      .Subscribe(&owner, [followed](const Ptr<structure::FriendDeckInfo>& deck) {
        auto& windows = *Windows::WindowsManager::Instance();
        // Without a registered follow window there is nothing to show, and the callback is never
        // run.
        if (!windows.Get<Windows::FollowWindow>()) return;
        const bool isFollow = deck->profile && ObservableUserData::IsFollow(deck->profile->userId);
        auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(isFollow), deck->profile);
        context->isForciblyGetLatestInfo = true;
        windows.Show<Windows::FollowWindow>(context, [followed, isFollow](const auto&) {
          if (followed) followed(!isFollow);
        });
      });
}

void RankingComponent::OnStart() {
  // Subscribed once per row object. The handler reads Item at the click, so it acts on whatever
  // line the row holds at that moment. The own row and lines without a profile are ignored.
  btnFollow->Clicked().Subscribe(this, [this] {
    if (Item.isOwn || !Item.rankingInfo || !Item.rankingInfo->profile) return;
    ToFollowWindow(*this, Item.rankingInfo->profile->userId,
                   [this](bool followed) { Item.isFollow = followed; });
  });
}

// Draws one line on a row that may have shown another before. Everything that differs between
// variants is switched off or emptied first; otherwise a row that goes from rank 1 to rank 12
// would keep its old root and icon visible.
void RankingComponent::SetData(const RankingItem& item) {
  for (const Ref<SceneObject>& root : roots) root->SetActive(false);
  for (const Ref<UiImage>& icon : imgRanks) Windows::LoadedImage::Clear(*icon);
  for (const Ref<UiText>& points : txtPoints) points->SetText("");
  for (const Ref<SceneObject>& own : objOwns) own->SetActive(false);
  const structure::RankingInfo& line = *item.rankingInfo;
  // Ranks 1 to 3 have layouts of their own at index 0 to 2, so rank 2 takes index 1. Any other
  // value, 0 included, takes the last layout, the one for which the rank is written as a number.
  const int variant = line.ranking >= 1 && line.ranking <= 3 ? line.ranking - 1 : kVariants - 1;
  if (variant == kVariants - 1) txtRanking->SetText(std::to_string(line.ranking));
  roots.at(variant)->SetActive(true);
  txtNames.at(variant)->SetText(line.profile ? line.profile->name : "");
  // imgRanks is optional and may be shorter than the other lists, hence the size check here where
  // the others use at().
  if (variant < std::ssize(imgRanks) && line.profile) {
    Windows::LoadedImage::Load(*imgRanks[variant], ProfileExt::BattleRankPath(line.profile));
  }
  objOwns.at(variant)->SetActive(item.isOwn);
  txtPoints.at(variant)->SetText(std::to_string(line.point));
  btnFollow->SetInteractable(!item.isOwn);
}

void RankingComponent::Describe(Schema<RankingComponent>& schema) {
  schema.VARNEX_FIELD(roots).Required();
  schema.VARNEX_FIELD(txtNames).Required();
  schema.VARNEX_FIELD(imgRanks);
  schema.VARNEX_FIELD(txtPoints).Required();
  schema.VARNEX_FIELD(objOwns).Required();
  schema.VARNEX_FIELD(txtRanking).Required();
  schema.VARNEX_FIELD(btnFollow).Required();
  schema.VARNEX_FIELD(rowHeight);
}
VARNEX_COMPONENT(RankingComponent);

// Builds the items from the server's lines and replaces the whole content of the list. Every line
// must be non-null, but its profile may be missing.
void RankingList::Show(const std::vector<Ptr<structure::RankingInfo>>& lines) {
  std::vector<RankingItem> items;
  for (const Ptr<structure::RankingInfo>& line : lines) {
    const int userId = line->profile ? line->profile->userId : 0;
    // A line without a profile has id 0, and so does a player who is not loaded; without the test
    // for 0 the two would match and mark a stranger's line as the own one.
    items.push_back({.rankingInfo = line,
                     .isOwn = userId != 0 && userId == OwnUserId(),
                     .isFollow = ObservableUserData::IsFollow(userId),
                     .isFollower = ObservableUserData::IsFollower(userId)});
  }
  // The sort is stable, so players who share a rank stay in the order received: ranks 3, 1, 1
  // become 1, 1, 3 with both firsts as they came. A rank of 0 would land on top, which is why
  // ShowFollows removes such lines beforehand.
  std::ranges::stable_sort(items, {},
                           [](const RankingItem& item) { return item.rankingInfo->ranking; });
  // Ends a scroll still in motion, so that it does not carry on over the new rows.
  ScrollView().StopMovement();
  SetNewItems(std::move(items));
}

void RankingList::ScrollToRow(int index) {
  // An index past the end is ignored, which also covers row 0 of an empty list. Negative indexes
  // are not checked.
  if (index < ItemCount()) ScrollTo(index);
}
VARNEX_COMPONENT(RankingList);

void RankingViewBase::OnStart() {
  MainContentView::OnStart();
  for (int index = 0; index < std::ssize(btnTab); ++index) {
    // The index is captured by value, as each button needs its own position after the loop has
    // ended.
    btnTab[index]->Clicked().Subscribe(this, [this, index] { SelectTab(index); });
  }
  // The first request waits for this signal, by which time BeforeDisplay has loaded the season
  // table that Fetch looks up.
  OnViewComplate.Subscribe(this, [this] { Fetch(); });
  imgNoRanking->SetActive(false);
}

Observable<bool> RankingViewBase::BeforeDisplay(MainContentView* preview) {
  // Prepared runs only after all four loads are done, so an override may use the texts. A
  // StreamError from a load or from Prepared turns into the answer false.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataSeason, AcMasterDataExItemTweetTag,
                                        AcMasterDataNgword>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableUserData::GetFollowId(true), ObservableUserData::GetFollowerId(true))
      .SelectMany([this](Unit) { return Prepared(); })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// The step that a derived view may replace. An override has to call UpdateTabs itself, as
// RankingSeasonView does.
Observable<bool> RankingViewBase::Prepared() {
  UpdateTabs();
  return Observe::Return(true);
}

void RankingViewBase::SelectTab(int index) {
  // Has to be set before Fetch, which chooses its request by this value.
  currentButton = index;
  Fetch();
  UpdateTabs();
}

void RankingViewBase::UpdateTabs() {
  for (int index = 0; index < std::ssize(btnTab); ++index) {
    // The selected tab cannot be pressed, so a second tap does not repeat the request. The markers
    // in tabSelected are optional and may be fewer than the buttons.
    btnTab[index]->SetInteractable(index != currentButton);
    if (index < std::ssize(tabSelected)) tabSelected[index]->SetActive(index == currentButton);
  }
}

// Gives the offset of a page with the player near its middle, held at 0 for players near the top.
// With a half page of 50, a rankValue of 30 gives 0 and one of 120 gives 70.
int RankingViewBase::AroundOffset(int rankValue) {
  return rankValue < kHalfPage ? 0 : rankValue - kHalfPage;
}

void RankingViewBase::ShowEmpty() {
  rankingList->Clear();
  ShowNobodyRanked(true);
  UpdateTabs();
}

void RankingViewBase::ShowTop(const std::vector<Ptr<structure::RankingInfo>>& lines,
                              bool mayListThePlayer) {
  // The list is filled first, because the notice and the scroll below both depend on its item
  // count.
  rankingList->Show(lines);
  ShowNobodyRanked(rankingList->ItemCount() == 0, mayListThePlayer);
  if (rankingList->ItemCount() > 0) rankingList->ScrollToRow(0);
  UpdateTabs();
}

// An empty list says so, rather than leave a blank page; to a player whose rank battles do not
// count yet, it says what would let them in.
void RankingViewBase::ShowNobodyRanked(bool isEmpty, bool mayListThePlayer) {
  imgNoRanking->SetActive(isEmpty);
  if (!isEmpty) return;
  const bool toldWhy = mayListThePlayer && !HasReachedS1();
  txtNoEntry->SetText(
      MainText(toldWhy ? TEXT_ID_MAIN("TX_MAIN_S1_JOIN") : TEXT_ID_MAIN("TX_MAIN_RANKING_EMPTY")));
}

void RankingViewBase::ShowAroundMe(const std::vector<Ptr<structure::RankingInfo>>& lines,
                                   bool scrollToTopFirst) {
  imgNoRanking->SetActive(false);
  rankingList->Show(lines);
  UpdateTabs();
  // The own row is looked up in the list's items and not in the lines passed in, since Show has
  // sorted them and only the items carry isOwn. If the player is not among them, the page stays
  // without a scroll.
  const auto& items = rankingList->DataSource().Items();
  const auto own = std::ranges::find(items, true, &RankingItem::isOwn);
  if (own == items.end()) return;
  const int position = static_cast<int>(own - items.begin());
  if (scrollToTopFirst) rankingList->ScrollToRow(0);
  // With 10 rows and the own row at 4, this scrolls to 6. With the own row at 8, row 10 does not
  // exist, so it scrolls to 8 itself.
  rankingList->ScrollToRow(position + kRowsBelowOwn < std::ssize(items) ? position + kRowsBelowOwn
                                                                        : position);
}

// Takes the lines by value because it removes those with ranking 0, the mark of a player without a
// rank. Ranks 0, 5, 2 end up as 2, 5. Passing false keeps the S1 hint away, as that speaks of the
// player's own rank and not of those followed.
void RankingViewBase::ShowFollows(std::vector<Ptr<structure::RankingInfo>> lines) {
  std::erase_if(lines, [](const auto& line) { return line->ranking == 0; });
  ShowTop(lines, false);
}

// Tells an unranked player why: not in this season yet, or not yet at the rank that counts.
void RankingViewBase::ShowUnranked() {
  imgNoRanking->SetActive(true);
  rankingList->Clear();
  txtNoEntry->SetText(MainText(HasReachedS1() ? TEXT_ID_MAIN("TX_MAIN_NOT_ENTRY_SEASON_BATTLE")
                                              : TEXT_ID_MAIN("TX_MAIN_S1_JOIN")));
  UpdateTabs();
}

Observable<bool> RankingViewBase::OnBackButton(MainContentView* preview) {
  // Empties the list before the base class handles the way back, so the old rows are gone when the
  // view is opened again.
  rankingList->Clear();
  return MainContentView::OnBackButton(preview);
}

void RankingViewBase::Describe(Schema<RankingViewBase>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(rankingList).Required();
  schema.VARNEX_FIELD(btnTab).Required();
  schema.VARNEX_FIELD(tabSelected);
  schema.VARNEX_FIELD(imgNoRanking).Required();
  schema.VARNEX_FIELD(txtNoEntry).Required();
}

void RankingView::OnStart() {
  RankingViewBase::OnStart();
  // Both share buttons build their text at the click, from the rank that the latest Fetch stored.
  // This one opens its window even when the text is empty, while the device share does nothing
  // then.
  btnShareTimeline->Clicked().Subscribe(this, [this] {
    Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
    if (!windows.Get<Windows::InviteBattleRoom>()) return;
    windows.Show<Windows::InviteBattleRoom>(Windows::InviteBattleRoom::Item{
        .TweetType = Sns::ETweetType::Tweet, .Message = ShareText(), .ArenaId = 0});
  });
  btnShareDevice->Clicked().Subscribe(this, [this] {
    const std::string text = ShareText();
    if (!text.empty()) Device::Share(text);
  });
}

// Returns an empty string without a current season or while the own rank is 0, which is also the
// case for an unranked player.
std::string RankingView::ShareText() const {
  const auto season = AcMasterDataSeason::GetCurrentSeason();
  if (!season || currentOwnRanking == 0) return "";
  const std::string pattern =
      MainText(season->state == SeasonPhase::RANKED ? TEXT_ID_MAIN("TX_RANKING_OFF_SEASON")
                                                    : TEXT_ID_MAIN("TX_RANKING_ON_SEASON"));
  // The pattern comes from the text table, so a mismatch with the argument shows up only at run
  // time; the raw pattern is then shared in place of the finished sentence.
  try {
    return Format(pattern, currentOwnRanking);
  } catch (const FormatError&) {
    return pattern;
  }
}

// Asks for the own rank first on every tab, since sharing needs it even where the list does not.
// The list request is sent from that answer, so if the first request fails, no list is requested
// and the page stays as it was.
void RankingView::Fetch() {
  const auto season = AcMasterDataSeason::GetCurrentSeason();
  if (!season) return ShowEmpty();
  const int seasonId = season->season->id;
  ObservableSocket::Request(
      message::ReqGetBattleRanking{.season_id = seasonId, .user_id = OwnUserId()})
      .CatchIgnore()
      .Subscribe(this, [this, seasonId](const Ptr<message::ResGetBattleRanking>& own) {
        // A missing rankingInfo counts as unranked. Both values are overwritten each time, so a
        // rank from an earlier answer does not linger.
        currentOwnRanking = own->rankingInfo ? own->rankingInfo->ranking : 0;
        currentOwnRankValue = own->rankingInfo ? own->rankingInfo->rankValue : 0;
        // The tab is read when the answer arrives, so a change made during the wait decides which
        // list is requested.
        if (currentButton == kTopTab) {
          ObservableSocket::Request(message::ReqGetBattleRankingList{.season_id = seasonId,
                                                                     .offset = 0,
                                                                     .limit = LIMIT_RANKING_LIST})
              .CatchIgnore()
              .Subscribe(this, [this](const auto& answer) { ShowTop(answer->rankingInfo); });
        } else if (currentButton == kAroundTab) {
          if (currentOwnRanking == 0) return ShowUnranked();
          ObservableSocket::Request(
              message::ReqGetBattleRankingList{.season_id = seasonId,
                                               .offset = AroundOffset(currentOwnRankValue),
                                               .limit = LIMIT_RANKING_LIST})
              .CatchIgnore()
              .Subscribe(this,
                         [this](const auto& answer) { ShowAroundMe(answer->rankingInfo, true); });
        } else {
          ObservableSocket::Request(
              message::ReqGetFriendBattleRankingList{.season_id = seasonId, .is_follower = false})
              .CatchIgnore()
              .Subscribe(this, [this](const auto& answer) { ShowFollows(answer->rankingInfo); });
        }
      });
}

void RankingView::Describe(Schema<RankingView>& schema) {
  schema.Extends<RankingViewBase>();
  schema.VARNEX_FIELD(btnShareTimeline).Required();
  schema.VARNEX_FIELD(btnShareDevice).Required();
}
VARNEX_COMPONENT(RankingView);

}  // namespace varnex::Main::Battle::Ranking

namespace varnex::Main::Battle::RankingSeason {
namespace {

using Network::WebSocket::ObservableSocket;
using Type = common::RankingParamType;

// The order must follow the values of RankingParamType from kFirstSpan on, because a position in
// the dropdown is turned into the type by addition: position 2, the LAST6 text, becomes kFirstSpan
// + 2.
constexpr std::array<TextKey, RankingSeasonView::DROP_DOWN_SIZE> kSpanTexts{
    TEXT_ID_MAIN("TX_MAIN_RANKING_SEASON_ALL"), TEXT_ID_MAIN("TX_MAIN_RANKING_SEASON_LAST3"),
    TEXT_ID_MAIN("TX_MAIN_RANKING_SEASON_LAST6"), TEXT_ID_MAIN("TX_MAIN_RANKING_SEASON_LAST12")};
constexpr int kFirstSpan = static_cast<int>(Type::RANKING_PARAM_TYPE_SEASON_ALL);

}  // namespace

void RankingSeasonView::OnStart() {
  RankingViewBase::OnStart();
  dropDownRankingParamType->ValueChanged().Subscribe(this, [this](int index) {
    currentRankingParamType = static_cast<Type>(index + kFirstSpan);
    Fetch();
  });
}

Observable<bool> RankingSeasonView::Prepared() {
  // Filled on the first display only, so later displays keep the span the player chose. This
  // cannot be done in OnStart, as the texts are loaded by BeforeDisplay. The value is set silently
  // so that it does not count as a choice and start a Fetch.
  if (dropDownRankingParamType->Options().empty()) {
    std::vector<std::string> options;
    for (const TextKey key : kSpanTexts) options.push_back(AcMasterDataText::GetText(key));
    dropDownRankingParamType->SetOptions(std::move(options));
    dropDownRankingParamType->SetValueSilently(0);
  }
  UpdateTabs();
  return Observe::Return(true);
}

// Unlike RankingView, this view asks for the own rank only on the second tab, where the offset
// depends on it; nothing here keeps the rank for later use.
void RankingSeasonView::Fetch() {
  const auto season = AcMasterDataSeason::GetCurrentSeason();
  if (!season) return ShowEmpty();
  const int seasonId = season->season->id;
  // Copied so that the own rank and the page around it are requested for the same span, even if
  // the dropdown changes between the two requests.
  const Type span = currentRankingParamType;
  if (currentButton == 0) {
    ObservableSocket::Request(
        message::ReqGetBattleRankingList{
            .season_id = seasonId, .offset = 0, .limit = LIMIT_RANKING_LIST, .rankParamType = span})
        .CatchIgnore()
        .Subscribe(this, [this](const auto& answer) { ShowTop(answer->rankingInfo); });
  } else if (currentButton == 1) {
    const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
    ObservableSocket::Request(message::ReqGetBattleRanking{.season_id = seasonId,
                                                           .user_id = user ? user->userId : 0,
                                                           .rankParamType = span})
        .CatchIgnore()
        .Subscribe(this, [this, seasonId, span](const Ptr<message::ResGetBattleRanking>& own) {
          if (!own->rankingInfo || own->rankingInfo->ranking == 0) return ShowUnranked();
          ObservableSocket::Request(
              message::ReqGetBattleRankingList{.season_id = seasonId,
                                               .offset = AroundOffset(own->rankingInfo->rankValue),
                                               .limit = LIMIT_RANKING_LIST,
                                               .rankParamType = span})
              .CatchIgnore()
              .Subscribe(this,
                         [this](const auto& answer) { ShowAroundMe(answer->rankingInfo, false); });
        });
  } else {
    ObservableSocket::Request(message::ReqGetFriendBattleRankingList{.season_id = seasonId,
                                                                     .is_follower = false,
                                                                     .rankParamType = span})
        .CatchIgnore()
        .Subscribe(this, [this](const auto& answer) { ShowFollows(answer->rankingInfo); });
  }
}

void RankingSeasonView::Describe(Schema<RankingSeasonView>& schema) {
  schema.Extends<Ranking::RankingViewBase>();
  schema.VARNEX_FIELD(dropDownRankingParamType).Required();
}
VARNEX_COMPONENT(RankingSeasonView);

}  // namespace varnex::Main::Battle::RankingSeason
