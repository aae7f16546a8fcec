/*
 * Fills three linked screens: the ranking of guilds, one guild's results season by season, and one
 * guild's members in one season. A row that leads to the next screen stores ids in that view with
 * Ready and then calls Show, so they are in place when BeforeDisplay builds its request. The view
 * passes the answer to its list's SetRankingData, which makes row items for the row component to
 * draw in SetData. In the guild and member rankings separators are list items too, without a
 * record, so code tests for them before it reads one.
 */
#include "outgame/battlemenu/guilds/guild_rankings.h"

#include "app/presentation/enume_ext.h"
#include "core/text/text_extensions.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/base/format.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/rankings/ranking_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/message/guild_ranking.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_ranking.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Community::UserGuild::GuildIconItem;
using Network::WebSocket::ObservableSocket;

// Gives 0 while there is no user object, so callers can compare or send a plain int without a null
// test.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

// Returned by value: a caller's vector keeps its length and order even if the user data changes
// afterwards.
std::vector<Ptr<structure::Guild>> OwnGuilds() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->guildList : std::vector<Ptr<structure::Guild>>{};
}

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Values below 1 count as nothing to show: 0 and -1 give "-", 12 gives "12".
std::string CountOrDash(int value) { return value < 1 ? "-" : std::to_string(value); }

// An id without a season record gives false, so such a season is drawn as not open.
bool IsOpenSeason(int seasonId) {
  const auto season = AcMasterDataSeason::GetRecordById(seasonId);
  return season && season->IsInSeason(AcMasterDataSeason::GetCurrentSeason());
}

// Hides every grade's element, then shows that of the grade with its place.
void ShowGradeElement(const std::vector<Ref<SceneObject>>& roots,
                      const std::vector<Ref<UiText>>& texts, int grade, int ranking) {
  ShowGrade(roots, grade);
  // The texts need a bound of their own, as their list may be shorter than roots. std::ssize is
  // signed, so a grade of -1 fails the test instead of becoming a huge index. The grade is the
  // index here: grade 3 writes to texts[3], without the shift by one that GuildRankingComponent
  // applies.
  if (grade >= 0 && grade < std::ssize(texts)) texts[grade]->SetText(CountOrDash(ranking));
}

}  // namespace

// Also serves to hide everything: with five roots, grade 2 leaves just roots[2] on, while -1 or 5
// matches no index and turns all five off.
void ShowGrade(const std::vector<Ref<SceneObject>>& roots, int grade) {
  for (int index = 0; index < std::ssize(roots); ++index) roots[index]->SetActive(index == grade);
}

}  // namespace varnex::Main::Battle

namespace varnex::Main::Battle::GuildPersonalRanking {

using Row = GuildPersonalRankingItem;

// The handler reads Item when the click comes, so one subscription is enough even if the row is
// given other data later.
void GuildPersonalRankingComponent::OnStart() {
  toFollowButton->Clicked().Subscribe(this, [this] {
    // Separators have no RankingInfo, so this test must come before the user ids are compared.
    if (Item.Type != Row::ItemType::Ranking || !Item.RankingInfo) return;
    if (Item.RankingInfo->userId == OwnUserId()) return;
    Ranking::ToFollowWindow(*this, Item.RankingInfo->userId);
  });
}

// One widget plays all three kinds of row. Each call sets all three roots, so nothing stays
// visible from a different kind drawn before.
void GuildPersonalRankingComponent::SetData(const Row& item) {
  rankingRoot->SetActive(item.Type == Row::ItemType::Ranking);
  firstSeparator->SetActive(item.Type == Row::ItemType::FirstSeparator);
  middleSeparator->SetActive(item.Type == Row::ItemType::MiddleSeparator);
  toFollowButton->SetInteractable(item.Type == Row::ItemType::Ranking);
  // Separators must leave here: their RankingInfo is null and the code below dereferences it.
  if (item.IsSeparator()) {
    (item.Type == Row::ItemType::FirstSeparator ? firstSeparatorMessage : middleSeparatorMessage)
        ->SetText(item.SeparatorMessage);
    return;
  }
  const structure::GuildPersonalRankingInfo& member = *item.RankingInfo;
  // Member icons are shown for the current season only. For another season they are hidden and no
  // image is loaded.
  userIcon->Object().SetActive(item.IsCurrentSeason);
  rankIcon->Object().SetActive(item.IsCurrentSeason);
  if (item.IsCurrentSeason) {
    Windows::LoadedImage::Load(*userIcon, AcMasterDataExItemIcon::Path(member.iconNo));
    Windows::LoadedImage::Load(*rankIcon, EnumeExt::RankPath(member.battleRank));
  }
  userName->SetText(String_Extensions::ApplyNgword(member.userName));
  battlePoint->SetText(std::to_string(member.battlePoint));
  positionImage->SetActive(member.userId == OwnUserId());
}

void GuildPersonalRankingComponent::Describe(Schema<GuildPersonalRankingComponent>& schema) {
  schema.VARNEX_FIELD(rankingRoot).Required();
  schema.VARNEX_FIELD(userIcon).Required();
  schema.VARNEX_FIELD(rankIcon).Required();
  schema.VARNEX_FIELD(userName).Required();
  schema.VARNEX_FIELD(battlePoint).Required();
  schema.VARNEX_FIELD(toFollowButton).Required();
  schema.VARNEX_FIELD(positionImage).Required();
  schema.VARNEX_FIELD(firstSeparator).Required();
  schema.VARNEX_FIELD(firstSeparatorMessage).Required();
  schema.VARNEX_FIELD(middleSeparator).Required();
  schema.VARNEX_FIELD(middleSeparatorMessage).Required();
}
VARNEX_COMPONENT(GuildPersonalRankingComponent);

// Turns each inclusive rank range into a number of places: rank_start 11 and rank_end 20 give a
// TargetRange of 10. The start itself is dropped, so SetRankingData depends on the rows coming in
// rank order without gaps. The table must be loaded first, which the view's BeforeDisplay does.
std::vector<GuildPersonalRankingList::ScoreTable>
GuildPersonalRankingList::ScoreTable::CreateFromSeasonGuildScore() {
  std::vector<ScoreTable> bands;
  for (const auto& row : AcMasterDataSeasonGuildScore::GetAll()) {
    bands.push_back({.TargetRange = row->rank_end - row->rank_start + 1, .PointRate = row->rate});
  }
  return bands;
}

// Walks bands and members together, with position as the number of places used up. Bands of 10, 10
// and 30 with 25 members give a first separator, members 0 to 9, a middle separator, members 10 to
// 19, another middle separator and members 20 to 24. Members are not sorted here, so the order
// they arrive in decides their band.
void GuildPersonalRankingList::SetRankingData(
    bool isCurrentSeason, const std::vector<Ptr<structure::GuildPersonalRankingInfo>>& members,
    bool isHideMember) {
  std::vector<Row> items;
  size_t position = 0;
  const std::string pattern = MainText(TEXT_ID_MAIN("TX_MAIN_GUILD_PERSONAL_RANKING_SEPARATOR"));
  for (const ScoreTable& band : ScoreTable::CreateFromSeasonGuildScore()) {
    // Stops before a band that no member reaches, which would otherwise leave a separator with
    // nothing under it. With no members at all, no items are made.
    if (position >= members.size()) break;
    // Starts as the raw pattern, so a text that Format rejects still yields a label and the list
    // is built all the same.
    std::string label = pattern;
    try {
      label = Format(pattern, FormatValue(band.PointRate));
    } catch (const FormatError&) {
    }
    items.push_back(
        {.Type = position == 0 ? Row::ItemType::FirstSeparator : Row::ItemType::MiddleSeparator,
         .SeparatorMessage = label});
    // The first condition cuts the last band short: at position 20 with a band of 30 and 25
    // members, it ends at 25, not 50.
    for (size_t at = position; at < members.size() && at < position + band.TargetRange; ++at) {
      items.push_back({.RankingInfo = members[at], .IsCurrentSeason = isCurrentSeason});
    }
    // Moves on by the width of the band, not by the rows added. In the example above position
    // becomes 50, and a further band meets the break.
    position += std::max(band.TargetRange, 0);
  }
  listNoneObject->SetActive(members.empty());
  SetNewItems(std::move(items));
  // Without members there is no row to scroll to, and the message needs a text instead.
  // isHideMember picks which one, so an unpublished member list reads differently from a season
  // without entries.
  if (!members.empty()) {
    ScrollTo(0);
  } else {
    listNoneText->SetText(MainText(isHideMember
                                       ? TEXT_ID_MAIN("TX_GUILD_TOP_MEMBER_NOT_PUBLISH")
                                       : TEXT_ID_MAIN("TX_MAIN_NOT_ENTRY_GUILD_PERSONAL_RANKING")));
  }
}

void GuildPersonalRankingList::Describe(Schema<GuildPersonalRankingList>& schema) {
  schema.VARNEX_FIELD(listNoneObject).Required();
  schema.VARNEX_FIELD(listNoneText).Required();
}
VARNEX_COMPONENT(GuildPersonalRankingList);

// Only stores the ids; the request is built later in BeforeDisplay. OnBackButton resets both to
// -1, so each new opening needs this call before Show.
void GuildPersonalRankingView::Ready(int guild, int season) {
  guildId = guild;
  seasonId = season;
}

// The request waits for all the loads, because ApplyResponse reads the season, score and text
// tables as soon as the answer arrives. A StreamError from a load or from the request becomes
// false instead of reaching the caller as an error.
Observable<bool> GuildPersonalRankingView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataSeason, AcMasterDataSeasonGuildScore,
                                        AcMasterDataExItemIcon>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::SEASON),
             ObservableUserData::GetGuildList())
      .SelectMany([this](Unit) {
        return ObservableSocket::Request(message::ReqGetGuildPersonalRankingList{
            .guildId = guildId, .userId = OwnUserId(), .seasonId = seasonId});
      })
      .Select([this](const Ptr<message::ResGetGuildPersonalRankingList>& answer) {
        ApplyResponse(*answer);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Uses two separate season tests. isCurrent compares ids with the current season and decides on
// member icons and the update line; isOpen comes from IsOpenSeason and decides which season mark
// is shown.
void GuildPersonalRankingView::ApplyResponse(
    const message::ResGetGuildPersonalRankingList& answer) {
  guildIcon->SetData(GuildIconItem(answer.guildIconId, false, answer.guildRankGrade));
  guildPoint->SetText(CountOrDash(answer.guildPoint));
  const auto season = AcMasterDataSeason::GetRecordById(seasonId);
  const auto current = AcMasterDataSeason::GetCurrentSeason();
  // A true result also proves that current is not null, which the IsOpen call further down relies
  // on.
  const bool isCurrent = current && current->season && current->season->id == seasonId;
  seasonTitle->SetText(season ? season->Title() : "");
  rankingList->SetRankingData(isCurrent, answer.guildPersonalRankingInfos, answer.isHideMember);
  const bool isOpen = IsOpenSeason(seasonId);
  inSeasonObject->SetActive(isOpen);
  notInSeasonImage->SetActive(!isOpen);
  ShowGradeElement(rankElements, rankTexts, answer.guildRankGrade, answer.guildRanking);
  // A season other than the current one has no update line. Returning here also keeps a null
  // current from being dereferenced below.
  if (!isCurrent) {
    lastUpdate->Object().SetActive(false);
    return;
  }
  lastUpdate->Object().SetActive(true);
  // While the season is open the line gives the time of the server's last aggregation, and after
  // that a fixed text. The date pattern is itself an entry of the text table, so its layout is
  // changed there and not in code.
  if (current->IsOpen()) {
    lastUpdateHeader->SetActive(true);
    const DateTime date =
        Network::WebSocket::ServerDateTime::FromUnixTime(answer.lastAggregateDate);
    lastUpdate->SetText(date.ToString(
        MainText(TEXT_ID_MAIN("TX_MAIN_GUILD_PERSONAL_RANKING_LAST_UPDATE_DATETIME"))));
  } else {
    lastUpdateHeader->SetActive(false);
    lastUpdate->SetText(MainText(TEXT_ID_MAIN("TX_MAIN_GUILD_PERSONAL_RANKING_RANKED")));
  }
}

// Drops the rows and both ids before the base class handles the step back, so the next opening
// does not start from this guild's data.
Observable<bool> GuildPersonalRankingView::OnBackButton(MainContentView* preview) {
  rankingList->Clear();
  guildId = -1;
  seasonId = -1;
  return MainContentView::OnBackButton(preview);
}

void GuildPersonalRankingView::Describe(Schema<GuildPersonalRankingView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(rankingList).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
  schema.VARNEX_FIELD(seasonTitle).Required();
  schema.VARNEX_FIELD(guildPoint).Required();
  schema.VARNEX_FIELD(inSeasonObject).Required();
  schema.VARNEX_FIELD(notInSeasonImage).Required();
  schema.VARNEX_FIELD(lastUpdateHeader).Required();
  schema.VARNEX_FIELD(lastUpdate).Required();
  schema.VARNEX_FIELD(rankElements).Required();
  schema.VARNEX_FIELD(rankTexts).Required();
}
VARNEX_COMPONENT(GuildPersonalRankingView);

}  // namespace varnex::Main::Battle::GuildPersonalRanking

namespace varnex::Main::Battle::GuildRankingHistory {

// The guild id comes from the row item and the season id from its record. Ready goes before Show
// because the view builds its request from the stored ids.
void GuildRankingHistoryComponent::OnStart() {
  toGuildPersonalRankingButton->Clicked().Subscribe(this, [this] {
    if (!guildPersonalRankingView || !Item.HistoryInfo) return;
    guildPersonalRankingView->Ready(Item.GuildId, Item.HistoryInfo->seasonId);
    guildPersonalRankingView->Show();
  });
}

// Needs an item with a HistoryInfo. A season without a record leaves just the title empty; the
// rest of the row comes from the history record and is still drawn.
void GuildRankingHistoryComponent::SetData(const GuildRankingHistoryItem& item) {
  const structure::GuildRankingHistoryInfo& info = *item.HistoryInfo;
  const auto season = AcMasterDataSeason::GetRecordById(info.seasonId);
  seasonTitle->SetText(season ? season->Title() : "");
  point->SetText(CountOrDash(info.point));
  const bool isOpen = IsOpenSeason(info.seasonId);
  inSeasonObject->SetActive(isOpen);
  notInSeasonImage->SetActive(!isOpen);
  guildIcon->SetData(Community::UserGuild::GuildIconItem(info.iconId, false, info.rankGrade));
  ShowGradeElement(rankElements, rankTexts, info.rankGrade, info.ranking);
}

void GuildRankingHistoryComponent::Describe(Schema<GuildRankingHistoryComponent>& schema) {
  schema.VARNEX_FIELD(seasonTitle).Required();
  schema.VARNEX_FIELD(point).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
  // Not Required: the click handler tests this view and does nothing without it.
  schema.VARNEX_FIELD(guildPersonalRankingView);
  schema.VARNEX_FIELD(toGuildPersonalRankingButton).Required();
  schema.VARNEX_FIELD(inSeasonObject).Required();
  schema.VARNEX_FIELD(notInSeasonImage).Required();
  schema.VARNEX_FIELD(rankElements).Required();
  schema.VARNEX_FIELD(rankTexts).Required();
}
VARNEX_COMPONENT(GuildRankingHistoryComponent);

// Copies the guild id into each row, since a row needs both guild and season to open the member
// ranking. The rows keep the order of infos.
void GuildRankingHistoryList::SetRankingData(
    int guildId, const std::vector<Ptr<structure::GuildRankingHistoryInfo>>& infos) {
  std::vector<GuildRankingHistoryItem> items;
  for (const auto& info : infos) items.push_back({.GuildId = guildId, .HistoryInfo = info});
  SetNewItems(std::move(items));
  listNoneObject->SetActive(infos.empty());
}

void GuildRankingHistoryList::Describe(Schema<GuildRankingHistoryList>& schema) {
  schema.VARNEX_FIELD(listNoneObject).Required();
}
VARNEX_COMPONENT(GuildRankingHistoryList);

void GuildRankingHistoryView::OnStart() {
  MainContentView::OnStart();
  toGuildTopButton->Clicked().Subscribe(this, [this] { ToGuildTop(); });
}

// The season table has to be there before the answer, as each row looks up its title in it.
// guildId must already be set, by Ready or through OpenBy. A StreamError ends in false.
Observable<bool> GuildRankingHistoryView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataSeason>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::REWARD),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::SEASON))
      .SelectMany([this](Unit) {
        return ObservableSocket::Request(
            message::ReqGetGuildRankingHistoryList{.guildId = guildId});
      })
      .Select([this](const Ptr<message::ResGetGuildRankingHistoryList>& answer) {
        SetData(*answer);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void GuildRankingHistoryView::SetData(const message::ResGetGuildRankingHistoryList& answer) {
  guildIcon->SetData(
      Community::UserGuild::GuildIconItem(answer.guildIconId, false, answer.guildRankGrade));
  guildName->SetText(String_Extensions::ApplyNgword(answer.guildName));
  guildRankingHistoryList->SetRankingData(guildId, answer.historyInfos);
}

// Going back and forth between a guild's own screen and its history never deepens the stack.
void GuildRankingHistoryView::ToGuildTop() {
  const auto manager = Manager();
  // Without a manager there is no previous view to check, and the screen opens with isStack still
  // true.
  const auto previous = manager ? manager->GetPreviousContentView() : nullptr;
  bool stack = true;
  // The guild's own screen is recognised by the name of its scene object, so renaming that object
  // stops this branch from matching.
  if (previous && previous->Object().Name() == "GuildTopView") {
    // Removing the entry and passing isStack as false belong together; with just one of them the
    // stack would no longer match the screens visited.
    manager->ViewStack().pop_back();
    stack = false;
  }
  Common::OpenScreen(Common::GuildTop{.isStack = stack, .guildId = guildId});
}

// Stores the guild id first, as both ways of showing lead to a request that reads it. If the
// previous view is this very one, its entry is removed and the view is shown without stacking.
void GuildRankingHistoryView::OpenBy(const Main::Common::GuildRankingSeasons& request) {
  Ready(request.guildId);
  const auto manager = Main::Common::MainContentViewManager::Instance();
  if (manager && manager->GetPreviousContentView().Get() == this) {
    manager->ViewStack().pop_back();
    return ShowNoStack();
  }
  Show();
}

void GuildRankingHistoryView::Describe(Schema<GuildRankingHistoryView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(guildRankingHistoryList).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
  schema.VARNEX_FIELD(guildName).Required();
  schema.VARNEX_FIELD(toGuildTopButton).Required();
}
VARNEX_COMPONENT(GuildRankingHistoryView);

}  // namespace varnex::Main::Battle::GuildRankingHistory

namespace varnex::Main::Battle::GuildRanking {

void GuildRankingComponent::OnStart() {
  toGuildRankingHistoryButton->Clicked().Subscribe(this, [this] { Open(); });
}

void GuildRankingComponent::Open() {
  if (Item.IsSeparator()) return;
  // Rows marked isCloseGuild stay clickable but end in a dialog, so no history is requested for
  // them.
  if (Item.RankingInfo->isCloseGuild) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_GUILD_RANKING")),
        MainText(TEXT_ID_MAIN("TX_MAIN_GUILD_RANKING_DISSOLVE_MESSAGE")), {},
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CLOSE")));
    return;
  }
  if (!guildRankingHistoryView) return;
  guildRankingHistoryView->Ready(Item.RankingInfo->guildId);
  guildRankingHistoryView->Show();
}

// Grades count from 1 here and the element lists from 0, hence the - 1: grade 3 shows element 2.
// Grade 0 becomes -1, which hides them all.
void GuildRankingComponent::SetData(const GuildRankingItem& item) {
  rankingElementRoot->SetActive(!item.IsSeparator());
  separatorRoot->SetActive(item.IsSeparator());
  toGuildRankingHistoryButton->SetInteractable(!item.IsSeparator());
  if (item.IsSeparator()) {
    ShowGrade(separatorRankElements, item.SeparatorRank - 1);
    return;
  }
  const structure::GuildRankingInfo& line = *item.RankingInfo;
  ranking->SetText(std::to_string(line.ranking));
  guildPoint->SetText(std::to_string(line.guildPoint));
  guildName->SetText(String_Extensions::ApplyNgword(line.guildName));
  ShowGrade(backgroundDecorations, line.rankGrade - 1);
  ShowGrade(rankBackgrounds, line.rankGrade - 1);
  guildIcon->SetData(Community::UserGuild::GuildIconItem(line.guildIconId, false, line.rankGrade));
  // The ids depend on the tab: the overall tab passes all the player's guilds, a guild's tab just
  // that guild.
  isOwnObject->SetActive(std::ranges::count(item.HighlightGuildIds, line.guildId) > 0);
}

void GuildRankingComponent::Describe(Schema<GuildRankingComponent>& schema) {
  schema.VARNEX_FIELD(ranking).Required();
  schema.VARNEX_FIELD(guildName).Required();
  schema.VARNEX_FIELD(guildPoint).Required();
  schema.VARNEX_FIELD(toGuildRankingHistoryButton).Required();
  schema.VARNEX_FIELD(guildIcon).Required();
  schema.VARNEX_FIELD(rankingElementRoot).Required();
  schema.VARNEX_FIELD(separatorRoot).Required();
  // Not Required: Open returns early when this view is null.
  schema.VARNEX_FIELD(guildRankingHistoryView);
  schema.VARNEX_FIELD(isOwnObject).Required();
  schema.VARNEX_FIELD(separatorRankElements).Required();
  schema.VARNEX_FIELD(backgroundDecorations).Required();
  schema.VARNEX_FIELD(rankBackgrounds).Required();
}
VARNEX_COMPONENT(GuildRankingComponent);

// A separator each time the grade changes; the server's order stands.
void GuildRankingList::SetRankingData(const std::vector<Ptr<structure::GuildRankingInfo>>& lines,
                                      const std::vector<int>& highlightGuildIds) {
  std::vector<GuildRankingItem> items;
  int grade = -1;
  for (const Ptr<structure::GuildRankingInfo>& line : lines) {
    // Grades 5, 5, 4, 5 give separators before the first, third and fourth lines. The empty test
    // guarantees one before the first line even if its grade equals the starting -1.
    if (items.empty() || line->rankGrade != grade) {
      grade = line->rankGrade;
      items.push_back({.SeparatorRank = grade});
    }
    items.push_back({.RankingInfo = line, .HighlightGuildIds = highlightGuildIds});
  }
  SetNewItems(std::move(items));
  listNoneObject->SetActive(lines.empty());
}

void GuildRankingList::Describe(Schema<GuildRankingList>& schema) {
  schema.VARNEX_FIELD(listNoneObject).Required();
}
VARNEX_COMPONENT(GuildRankingList);

// The active tab cannot be clicked again until another replaces it. Passing false makes the button
// clickable, so a locked tab must not be sent through here.
void GuildRankingView::TabButton::SetActive(bool active) const {
  button->SetInteractable(!active);
  selected->SetActive(active);
}

// An empty label keeps the text from the layout, as for the overall tab. The selected mark is not
// touched; ChangeActiveTab sets it afterwards.
void GuildRankingView::TabButton::InitializeAsInteractable(int index, const std::string& label) {
  if (!label.empty() && text) text->SetText(label);
  button->SetInteractable(true);
  if (lockObject) lockObject->SetActive(false);
  guildListIndex = index;
}

// The index is stored for a locked tab too, so CanClick still has the right slot to test.
void GuildRankingView::TabButton::InitializeAsLock(int index) {
  if (text) text->SetText("");
  button->SetInteractable(false);
  if (lockObject) lockObject->SetActive(true);
  selected->SetActive(false);
  guildListIndex = index;
}

// The overall tab, -1, always passes. With two guilds, indexes 0 and 1 pass and 2 fails; the guild
// list is read anew on each call.
bool GuildRankingView::TabButton::CanClick() const {
  return guildListIndex == -1 || guildListIndex < std::ssize(OwnGuilds());
}

void GuildRankingView::OnStart() {
  MainContentView::OnStart();
  // Sized before the loop because the handlers keep references to the elements and activeTab
  // points at one. A later resize could leave both dangling.
  m_tabs.resize(tabButtons.size());
  for (int index = 0; index < std::ssize(m_tabs); ++index) {
    TabButton& tab = m_tabs[index];
    tab.button = tabButtons[index];
    // at() throws if tabSelected is shorter than tabButtons. Texts and locks may run short; those
    // tabs get an empty Ref, which the tab methods test for.
    tab.selected = tabSelected.at(index);
    tab.text = index < std::ssize(tabTexts) ? tabTexts[index] : Ref<UiText>();
    tab.lockObject = index < std::ssize(tabLocks) ? tabLocks[index] : Ref<SceneObject>();
    // Tab 0 gets -1 for the overall ranking, tab 1 gets guild 0, tab 2 gets guild 1.
    const int guildIndex = index - 1;
    tab.OnClickAction = [this, guildIndex, &tab] { ShowRankingList(guildIndex, &tab); };
    tab.button->Clicked().Subscribe(this, [&tab] {
      if (tab.OnClickAction) tab.OnClickAction();
    });
  }
}

Observable<bool> GuildRankingView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataSeason>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableUserData::GetGuildList())
      .Select([this](Unit) {
        if (m_tabs.empty()) return false;
        TabButton& overall = m_tabs.front();
        overall.InitializeAsInteractable(-1);
        const auto slots = Community::UserGuild::GuildUtility::FilledGuildList();
        // More guild slots than tabs is a layout that does not fit the tunables.
        if (slots.size() + 1 > m_tabs.size()) return false;
        // Slot 0 belongs to tab 1, after the overall tab. With four tabs and two slots, tabs 1 and
        // 2 are set here and the loop below hides tab 3.
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
          TabButton& tab = m_tabs[slot + 1];
          if (slots[slot]) {
            tab.InitializeAsInteractable(slot,
                                         String_Extensions::ApplyNgword(slots[slot]->shortName));
          } else {
            tab.InitializeAsLock(slot);
          }
        }
        for (size_t rest = slots.size() + 1; rest < m_tabs.size(); ++rest) {
          m_tabs[rest].button->Object().SetActive(false);
        }
        // activeTab outlives a step back, so a return shows the tab used last; the first display
        // takes the overall tab.
        TabButton* shown = activeTab ? activeTab : &overall;
        if (!shown->CanClick()) {
          shown->InitializeAsLock(shown->guildListIndex);
          shown = &overall;
          // Must happen before ChangeActiveTab, which calls SetActive(false) on the old active tab
          // and would make the tab just locked clickable again.
          activeTab = shown;
        }
        ChangeActiveTab(shown);
        // Starts the ranking request. Its answer arrives through a subscription of its own, so
        // true is returned without waiting for the rows.
        shown->OnClickAction();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// The old tab is switched off before the new one is switched on, so a tab that replaces itself
// still ends up active.
void GuildRankingView::ChangeActiveTab(TabButton* tab) {
  if (activeTab) activeTab->SetActive(false);
  activeTab = tab;
  activeTab->SetActive(true);
}

void GuildRankingView::ShowRankingList(int index, TabButton* tab) {
  ChangeActiveTab(tab);
  message::ReqGetGuildRankingList request{.offset = 0, .limit = LIMIT_RANKING_LIST};
  const auto guilds = OwnGuilds();
  // For the overall tab, or an index beyond the guild list, guildId keeps its default.
  if (index != -1 && index < std::ssize(guilds)) request.guildId = guilds[index]->guildId;
  ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [this, index](const Ptr<message::ResGetGuildRankingList>& answer) {
        std::vector<int> highlights;
        // Read again because the guilds may have changed since the request went out.
        const auto own = OwnGuilds();
        if (index == -1) {
          for (const auto& guild : own) highlights.push_back(guild->guildId);
        } else if (index < std::ssize(own)) {
          highlights.push_back(own[index]->guildId);
        }
        // The rows must be set before scrolling, as ScrollTo searches them.
        rankingList->SetRankingData(answer->guildRankingInfos, highlights);
        ScrollTo(index);
      });
}

void GuildRankingView::ScrollTo(int index) {
  if (rankingList->ItemCount() == 0) return;
  if (index == -1) return rankingList->ScrollTo(0);
  const auto own = OwnGuilds();
  if (index >= std::ssize(own)) return;
  const int guildId = own[index]->guildId;
  // The row number counts separators as well: for grades 5, 5, 4 the third guild is at row 4,
  // after two separators and two guilds. A guild missing from the list leaves the position alone.
  const int row = rankingList->DataSource().FindIndex([guildId](const GuildRankingItem& item) {
    return !item.IsSeparator() && item.RankingInfo->guildId == guildId;
  });
  if (row >= 0) rankingList->ScrollTo(row);
}

// Clears the rows but keeps activeTab for the next display.
Observable<bool> GuildRankingView::OnBackButton(MainContentView* preview) {
  rankingList->Clear();
  return MainContentView::OnBackButton(preview);
}

void GuildRankingView::Describe(Schema<GuildRankingView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(rankingList).Required();
  schema.VARNEX_FIELD(tabButtons).Required();
  schema.VARNEX_FIELD(tabSelected).Required();
  // Texts and locks are not Required, since OnStart accepts lists shorter than tabButtons.
  schema.VARNEX_FIELD(tabTexts);
  schema.VARNEX_FIELD(tabLocks);
}
VARNEX_COMPONENT(GuildRankingView);

}  // namespace varnex::Main::Battle::GuildRanking
