/*
 * Fills the lists of followed players, followers and blocked players. The followed list is sorted
 * from the follow cache in memory, while the other two request pages from the server and append
 * them through AppendPage. Each view's BeforeDisplay loads what its rows need, fills the list,
 * then swaps between the list and its placeholder, and yields false if a load fails. Later pages
 * come through OnPageAdd, subscribed in OnStart. The views share the caches of ObservableUserData,
 * which supply the follow marks, the block filter and the block count.
 */
#include "outgame/community/users/user_lists.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/device/text_collation.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_events.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/message/follow.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::User {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

// The text and tables that all three views wait for before they count as ready to display.
Observable<> CommonLoads() {
  return Observe::WhenAllDone(
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
      ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataExItemIcon, AcMasterDataHero>());
}

// The follow mark is read from the cache when the row is made; it is a snapshot that later changes
// to the cache don't touch.
Ptr<ProfileItem> RowOf(const Ptr<structure::Profile>& profile) {
  return MakePtr<ProfileItem>(
      ProfileItem{.user = profile, .follow = ObservableUserData::IsFollow(profile->userId)});
}

// Shows the list, or the object that stands for an empty one.
void ShowListOrEmpty(ProfileList& list, SceneObject* empty) {
  // Call it after the rows are in, since it looks at the count of that moment. The placeholder may
  // be null; the list may not.
  const bool hasRows = list.ItemCount() > 0;
  if (empty) empty->SetActive(!hasRows);
  list.Object().SetActive(hasRows);
}

// Whether `a` comes before `b` in that order. Only the name order has no key of numbers.
bool Before(FollowOrder order, const structure::Profile& a, const structure::Profile& b) {
  // The comparisons are strict, so equal keys give false both ways, as a sort requires, and a
  // stable sort keeps such players in their earlier order.
  switch (order) {
    case FollowOrder::LoginDateTime_New: return a.lastLogin > b.lastLogin;
    case FollowOrder::LoginDateTime_Old: return a.lastLogin < b.lastLogin;
    case FollowOrder::BattleRank_High: return a.battleRank > b.battleRank;
    case FollowOrder::BattleRank_Low: return a.battleRank < b.battleRank;
    case FollowOrder::Syllabary:
      // Name takes a shared pointer, so both profiles are copied for each comparison.
      return Device::LessByCulture(ProfileExt::Name(MakePtr<structure::Profile>(a)),
                                   ProfileExt::Name(MakePtr<structure::Profile>(b)));
  }
  return false;
}

// Appends a page of profiles, leaving out those that `skip` names.
Observable<> AppendPage(ProfileList& list, std::vector<Ptr<structure::Profile>> profiles,
                        bool skipBlocked) {
  std::vector<Ptr<ProfileItem>> rows;
  for (const Ptr<structure::Profile>& profile : profiles) {
    if (!profile) continue;
    // A blocked player gets no row but is reported to the list as skipped: a page of 20 with 3
    // blocked adds 17 rows and 3 skips, which still accounts for 20.
    if (skipBlocked && ObservableUserData::IsBlock(profile->userId)) {
      list.AddSkipItemCount(1);
      continue;
    }
    rows.push_back(RowOf(profile));
  }
  list.DataSource().AddRange(rows);
  return Observe::Return();
}

}  // namespace

void FollowListView::OnStart() {
  MainContentView::OnStart();
  // The option labels come from the text table, so the dropdown is filled after that has loaded.
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN).CatchIgnore().Subscribe(this, [this] {
    setDropList();
  });
}

// The option index doubles as the enum value, so the options must be added in enum order. The loop
// takes Syllabary as the last value: an order added after it would get no option.
void FollowListView::setDropList() {
  std::vector<std::string> options;
  for (int order = 0; order <= static_cast<int>(Order::Syllabary); ++order) {
    options.push_back(FollowListView_Extensions::GetText(static_cast<Order>(order)));
  }
  m_DropdownFilter->SetOptions(std::move(options));
  // Silent, because a normal change would run the sort while the dropdown is still being set up.
  m_DropdownFilter->SetValueSilently(static_cast<int>(m_Order));
  // Clearing first keeps one handler however often this runs; it also removes handlers that others
  // have added.
  m_DropdownFilter->ValueChanged().Clear();
  m_DropdownFilter->ValueChanged().Subscribe(
      this, [this](int index) { OnValueChangedDropdownFilter(index); });
}

void FollowListView::OnValueChangedDropdownFilter(int index) {
  // Remembered so that a later display or a return to the view sorts the same way.
  m_Order = static_cast<Order>(index);
  SetData(m_Order);
}

// SetData reads the follow cache, so it waits for all the loads. An error becomes false instead of
// reaching the caller as an error.
Observable<bool> FollowListView::BeforeDisplay(MainContentView*) {
  return Observe::WhenAllDone(CommonLoads(), ObservableUserData::GetFollow(300.0),
                              ObservableUserData::GetFollowId(true),
                              ObservableUserData::GetFollowerId(true))
      .Select([this](Unit) {
        SetData(m_Order);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Nothing is fetched on the way back; the rows are rebuilt from the cache, so changes made to it
// in the meantime show up.
void FollowListView::BeforeDisplayOnBack(MainContentView*) { SetData(m_Order); }

void FollowListView::SetData(Order order) {
  // Sorts a separate vector of pointers, so the cache keeps its own order.
  std::vector<Ptr<structure::UserFollowProfile>> follows;
  for (const auto& entry : ObservableUserData::Follow().List()) {
    // Entries without a profile are left out here because the sort and the rows dereference it.
    if (entry && entry->profile) follows.push_back(entry);
  }
  // The order can come from a cast dropdown index. Outside the enum's range, the list is grouped
  // by favourite and otherwise keeps the cache order.
  const bool isKnown = order >= Order::LoginDateTime_New && order <= Order::Syllabary;
  std::ranges::stable_sort(follows, [order, isKnown](const auto& a, const auto& b) {
    // Favourites win over the chosen order: one who last logged in at 100 still stands before a
    // non-favourite at 500 under newest first.
    if (a->favoriteFlg != b->favoriteFlg) return a->favoriteFlg;
    return isKnown && Before(order, *a->profile, *b->profile);
  });
  std::vector<Ptr<ProfileItem>> rows;
  for (const auto& entry : follows) {
    // These entries come from the follow list itself, so the mark needs no lookup.
    rows.push_back(MakePtr<ProfileItem>(ProfileItem{.user = entry->profile, .follow = true}));
  }
  profileList->SetData(std::move(rows));
  ShowListOrEmpty(*profileList, imgToSearchUser.Get());
}

void FollowListView::Describe(Schema<FollowListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(profileList).Required();
  schema.VARNEX_FIELD(imgToSearchUser).Required();
  schema.VARNEX_FIELD(m_DropdownFilter).Required();
}
VARNEX_COMPONENT(FollowListView);

void FollowerListView::OnStart() {
  MainContentView::OnStart();
  profileList->OnPageAdd.Subscribe(this, [this](int page) {
    // Pages count from 0, and BeforeDisplay fetches page 0 itself. With a limit of 20, page 2 asks
    // for offset 40.
    const int size = profileList->PageItemlimit;
    ReqestFollower(page * size, size).CatchIgnore().Subscribe(this, [](Unit) {});
  });
}

// The offset counts the server's entries, not the rows shown, so skipped players must not be
// subtracted from it.
Observable<> FollowerListView::ReqestFollower(int offset, int limit) {
  return ObservableSocket::Request(message::ReqGetFollowerList{.offset = offset, .limit = limit})
      .SelectMany([list = Ref(profileList)](const Ptr<message::ResGetFollowerList>& answer) {
        return list ? AppendPage(*list, answer->profile, true) : Observe::Return();
      });
}

Observable<bool> FollowerListView::BeforeDisplay(MainContentView*) {
  // Emptied before the first page is requested, since AppendPage adds to what is there and a
  // second display would repeat the rows.
  profileList->Clear();
  // The rows draw a followed player's favourite from the follow profiles, which only the
  // following list loads otherwise: they come before the first page.
  return Observe::WhenAllDone(CommonLoads(), ObservableUserData::GetFollow(300.0),
                              ObservableUserData::GetFollowId(true),
                              ObservableUserData::GetFollowerId(true),
                              ObservableUserData::GetBlockId(true))
      .SelectMany([this](Unit) { return ReqestFollower(0, profileList->PageItemlimit); })
      .Select([this](Unit) {
        ShowListOrEmpty(*profileList, imgToSearchUser.Get());
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void FollowerListView::Describe(Schema<FollowerListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(profileList).Required();
  schema.VARNEX_FIELD(imgToSearchUser).Required();
}
VARNEX_COMPONENT(FollowerListView);

void BlockListView::OnStart() {
  MainContentView::OnStart();
  profileList->OnPageAdd.Subscribe(this, [this](int page) {
    const int size = profileList->PageItemlimit;
    ReqestBlock(page * size, size).CatchIgnore().Subscribe(this, [](Unit) {});
  });
  // Keeps the count in step when a player is blocked or unblocked while the view exists.
  MessageBroker::Default().Receive<Events::BlockListChanged>().Subscribe(
      this, [this] { UpdateBlockNun(); });
}

Observable<> BlockListView::ReqestBlock(int offset, int limit) {
  return ObservableSocket::Request(message::ReqGetBlockList{.offset = offset, .limit = limit})
      .SelectMany([list = Ref(profileList)](const Ptr<message::ResGetBlockList>& answer) {
        // Blocked players are the content of this list, so the filter is off; with it on, they
        // would be skipped.
        return list ? AppendPage(*list, answer->profile, false) : Observe::Return();
      });
}

Observable<bool> BlockListView::BeforeDisplay(MainContentView*) {
  profileList->Clear();
  return Observe::WhenAllDone(CommonLoads(), ObservableUserData::GetFollowId(true),
                              ObservableUserData::GetFollowerId(true),
                              ObservableUserData::GetBlockId(true),
                              ReqestBlock(0, profileList->PageItemlimit))
      .Select([this](Unit) {
        ShowListOrEmpty(*profileList, imgNoData.Get());
        // The limit is a tunable and is read at each display; the block event updates the count
        // beside it, not this text.
        txtBlockMax->SetText(std::to_string(ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 1}))));
        UpdateBlockNun();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void BlockListView::UpdateBlockNun() {
  // Counts the cached ids rather than the rows, so the number is complete before the later pages
  // have been fetched.
  txtBlockNum->SetText(std::to_string(ObservableUserData::BlockId().Count()));
}

void BlockListView::Describe(Schema<BlockListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(profileList).Required();
  schema.VARNEX_FIELD(imgNoData).Required();
  schema.VARNEX_FIELD(txtBlockNum).Required();
  schema.VARNEX_FIELD(txtBlockMax).Required();
}
VARNEX_COMPONENT(BlockListView);

}  // namespace varnex::Main::Community::User
