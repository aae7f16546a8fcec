/*
 * Runs the guild screens: the guild page, the player's own guilds, search, the create and edit
 * form, and the lists for leaving, dissolving, handing over, removing members and answering
 * applications. Views that wire buttons do so in OnStart; BeforeDisplay then fills the widgets,
 * after a request where fresh data is needed, and reports readiness as an Observable<bool>.
 * BeforeDisplayOnBack, where present, refills from data already held. The screens share the cached
 * user's guildList and the Guild objects behind m_targetGuild, so a change made on one can show on
 * another. Server changes are copied into those objects after the request succeeds.
 */
#include "outgame/community/guild/guild_views.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/community/guild/guild_icons.h"
#include "outgame/community/guild/guild_member_rows.h"
#include "outgame/community/guild/guild_rows.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/flowing_txt.h"
#include "outgame/windows/dialogs/outgame_dialog_manager.h"
#include "outgame/windows/guild_dialogs.h"
#include "outgame/windows/windows_manager.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/battle_rank.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using structure::Guild;
using JoinStatus = Guild::JoinStatus;
using JoinType = Guild::JoinType;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Shows a dialog with a title and a message looked up by key. The then callback runs through the
// dialog, so callers that touch a view inside it hold a Ref and test it first. A button key whose
// group is MAX stands for no label, and an empty string is passed in its place.
void Inform(TextKey title, TextKey message, std::function<void()> then = {}, TextKey button = {}) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(title), MainText(message), std::move(then),
      button.group == TEXT_GROUP_INDEX::MAX ? "" : MainText(button));
}

// Returns a reference into the cached user, not a copy: adding, erasing or sorting here changes
// what other screens read. The user must already be loaded, since the pointer is followed without
// a test.
std::vector<Ptr<Guild>>& MyGuilds() { return ObservableUserData::User()->guildList; }

// Drops all entries with this id and steps over null ones. An id that is not in the list leaves it
// unchanged.
void RemoveMyGuild(int guildId) {
  std::erase_if(MyGuilds(),
                [guildId](const auto& guild) { return guild && guild->guildId == guildId; });
}

GuildMenuManager& Menu() { return *GuildMenuManager::Instance(); }

// Gives a failure the same Observable<bool> type as a successful display, so both can come out of
// one chain in BeforeDisplay.
Observable<bool> FailWith(const StreamError& error) { return Observe::Throw<bool>(error); }

// Rows share the Guild objects of the answer and keep its order. A null guild still gets a row,
// which is why later searches through these rows test GuildInfo before reading its id.
std::vector<GuildNoButtonItem> SearchRows(const std::vector<Ptr<Guild>>& guilds) {
  std::vector<GuildNoButtonItem> rows;
  for (const Ptr<Guild>& guild : guilds) {
    rows.push_back({.GuildInfo = guild, .Type = EGuildNoButtonComponentType::Search});
  }
  return rows;
}

void SetText(UiText& text, int number) { text.SetText(std::to_string(number)); }

}  // namespace

// The guild top screen.

void GuildTopView::Ready(Ptr<Guild> aTargetGuild, Action aOnBackCallback) {
  // Must run before the screen is displayed, because BeforeDisplay asks for this guild and
  // _setData follows the pointer. The callback may be empty and is tested at each call.
  m_targetGuild = std::move(aTargetGuild);
  m_onBackCallback = std::move(aOnBackCallback);
}

// Handlers read m_targetGuild at the moment of the click, so they stay right after BeforeDisplay
// has put another object there. The join button is left out here, because its action depends on
// the join state; _changeJoinBtnType wires it.
void GuildTopView::OnStart() {
  MainContentView::OnStart();
  m_btnZoom->Clicked().Subscribe(this, [this] {
    Windows::WindowsManager::Instance()->Show<Windows::GuildDescriptionAll>(
        m_txtDescription->Text());
  });
  m_btnMainGuild->Clicked().Subscribe(this, [this] { SetMainGuild(); });
  m_btnEdit->Clicked().Subscribe(this, [this] { Menu().ShowEdit(true, m_targetGuild); });
  m_btnForceLeave->Clicked().Subscribe(this,
                                       [this] { Menu().ShowForceLeave(true, m_targetGuild); });
  m_btnCheckEntry->Clicked().Subscribe(this,
                                       [this] { Menu().ShowCheckEntry(true, m_targetGuild); });
  m_btnTimeline->Clicked().Subscribe(this, [this] { Menu().ShowGuildTimeline(m_targetGuild); });
  OnViewGo.Subscribe(this, [this] { ShowLayout(); });
  OnSameViewGo.Subscribe(this, [this] { ShowLayout(); });
  OnBackPrev.Subscribe(this, [this] {
    if (m_onBackCallback) m_onBackCallback();
  });
}

// Loads the guild before showing it. On success the loaded object replaces the held one before
// _setData reads it. On failure the own guild list is requested again, and the stream still ends
// in an error, so a guild that could not be loaded is not reported as displayed. The previous view
// is held through Ref and tested, as it is used after the request has ended.
Observable<bool> GuildTopView::BeforeDisplay(MainContentView* preview) {
  return ObservableUserData::GetGuildInfo(m_targetGuild)
      .Select([this](const Ptr<Guild>& guild) {
        m_targetGuild = guild;
        _setData();
        return true;
      })
      .Catch([this, previous = Ref(preview)](const StreamError& error) {
        const auto back = [this, previous, error](std::optional<StreamError> refresh) {
          if (m_onBackCallback) m_onBackCallback();
          if (previous) previous->BeforeDisplayOnBack(previous.Get());
          return FailWith(refresh.value_or(error));
        };
        return ObservableUserData::GetGuildList()
            .Last()
            .SelectMany([back](Unit) { return back(std::nullopt); })
            .Catch([back](const StreamError& second) { return back(second); });
      });
}

// Makes no request: it redraws from the guild already held, which picks up values that other
// screens wrote into the same object.
void GuildTopView::BeforeDisplayOnBack(MainContentView*) { _setData(); }

// Redraws the whole page from m_targetGuild, which must not be null. It runs on display, on
// return, after a free join and after a cancelled application, so it has to set each state afresh
// instead of relying on what an earlier run left.
void GuildTopView::_setData() {
  const Guild& guild = *m_targetGuild;
  m_guildIcon->SetData(GuildIconItem(guild.iconId, false, guild.rankGrade));
  m_txtGuildName->SetText(Guild_Extensions::Name(m_targetGuild));
  m_txtMasterName->SetText(guild.guildMaster ? guild.guildMaster->name : "");
  SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  SetText(*m_txtNumMemberLimit, guild.memberCapacity);
  m_txtDescription->SetText(Guild_Extensions::Description(m_targetGuild));
  const std::string notice = Guild_Extensions::Notice(m_targetGuild);
  m_txtNotice->SetText(notice);
  // The scrolling notice is an optional widget, so it is tested here and in ShowLayout.
  if (m_flowingNotice) m_flowingNotice->SetTxt(notice);
  _updateMember();
  SetMainWidgets();
  // All three role areas go off first. Otherwise the area of a former state would stay visible,
  // for example the non-member area after a successful join.
  m_goMasterContentRoot->SetActive(false);
  m_goMemberContentRoot->SetActive(false);
  m_goNonMemberContentRoot->SetActive(false);
  SetActiveToGuildRankingHistoryButton();
  const bool isMaster = Guild_Extensions::IsGuildMaster(m_targetGuild);
  const bool isMember = guild.joinStatus == JoinStatus::JOINED;
  // A master counts as a member even if joinStatus is not JOINED. The master sees both the master
  // and the member area, an ordinary member just the member area.
  if (isMaster || isMember) {
    m_goMasterContentRoot->SetActive(isMaster);
    m_goMemberContentRoot->SetActive(true);
    // The one history button moves between areas, depending on who is looking. For members it goes
    // right after the timeline button: with that at sibling index 2, it is placed at 3.
    SetToGuildRankingHistoryParent(*m_goMemberContentRoot,
                                   m_btnTimeline->Object().SiblingIndex() + 1);
    m_conditionTag->Object().SetActive(false);
    return;
  }
  m_goNonMemberContentRoot->SetActive(true);
  SetToGuildRankingHistoryParent(*m_goNonMemberContentRoot, 0);
  m_conditionTag->Object().SetActive(true);
  m_conditionTag->SetData(guild);
  // Must come after SetMainWidgets, which switches this button on for a guild that is not the main
  // one. A non-member cannot choose it as main guild, so it is switched off again here.
  m_btnMainGuild->Object().SetActive(false);
  // Starts from the closed state, so STOP, or a join type not named below, leaves the button
  // disabled. A pending application is tested before the join type: someone who has applied can
  // still cancel even if the guild has since been set to STOP.
  EJoinButtonType type = EJoinButtonType::CantEntry;
  if (guild.joinStatus == JoinStatus::JOIN_REQUEST) {
    type = EJoinButtonType::CancelEntry;
  } else if (guild.joinType == JoinType::FREE) {
    type = EJoinButtonType::Join;
  } else if (guild.joinType == JoinType::APPROVAL) {
    type = EJoinButtonType::Entry;
  }
  _changeJoinBtnType(type);
}

// The button and the tag are opposites: a main guild shows the tag, another guild shows the
// button. It is separate from _setData so that SetMainGuild can refresh just these two.
void GuildTopView::SetMainWidgets() {
  m_btnMainGuild->Object().SetActive(!m_targetGuild->isMainGuild);
  m_goMainTag->SetActive(m_targetGuild->isMainGuild);
}

// Fills the member list and the controls that depend on it. A waiting application lights the badge
// and enables the check button; both follow the same flag, which GuildCheckEntryView clears once
// its list is empty.
void GuildTopView::_updateMember() {
  Guild& guild = *m_targetGuild;
  const bool isMember = guild.joinStatus == JoinStatus::JOINED;
  m_goEntryBadge->SetActive(guild.isQueueRequest);
  m_btnCheckEntry->SetInteractable(guild.isQueueRequest);
  // Removal needs somebody besides the master: with a member count of 1 the button is disabled,
  // with 2 it is enabled.
  m_btnForceLeave->SetInteractable(Guild_Extensions::MemberNum(m_targetGuild) > 1);
  // A guild that hides its members shows outsiders a note and an empty list. Setting the empty
  // list matters, as rows from an earlier fill would otherwise remain. Members get past this test
  // and see everyone.
  if (!isMember && guild.isHideMember) {
    m_goMemberNonPublish->SetActive(true);
    m_guildTopProfileList->SetData(std::vector<Ptr<GuildTopProfileItem>>{});
    return;
  }
  m_goMemberNonPublish->SetActive(false);
  // Latest login first. This sorts the guild's own vector in place, so the new order is seen by
  // others who hold the same Guild. The projection follows each pointer, so entries must not be
  // null.
  std::ranges::sort(guild.members, std::greater{},
                    [](const Ptr<structure::Profile>& member) { return member->lastLogin; });
  const auto& me = ObservableUserData::User();
  // An id of 0 stands for a guild without a master; a member with a real id then never lands in
  // the master group.
  const int masterId = guild.guildMaster ? guild.guildMaster->userId : 0;
  std::vector<Ptr<GuildTopProfileItem>> master, mine, others;
  for (const Ptr<structure::Profile>& member : guild.members) {
    auto row = MakePtr<GuildTopProfileItem>(
        GuildTopProfileItem{.profile = member,
                            .guild = m_targetGuild,
                            .follow = ObservableUserData::IsFollow(member->userId)});
    // The first message by this member becomes the comment. With no match, the row keeps its
    // default comment.
    for (const auto& message : guild.guildUserMessage) {
      if (message && message->userId == member->userId) {
        row->comment = message->message;
        break;
      }
    }
    // The master test comes first, so a player who is the master gets one row, at the top. Each
    // group keeps the login order: from B, me, master, A the list becomes master, me, B, A.
    if (member->userId == masterId) {
      master.push_back(row);
    } else if (me && member->userId == me->userId) {
      mine.push_back(row);
    } else {
      others.push_back(row);
    }
  }
  master.insert(master.end(), mine.begin(), mine.end());
  master.insert(master.end(), others.begin(), others.end());
  m_guildTopProfileList->SetData(std::move(master));
}

// Sets the label and action of the one button that serves joining, applying and cancelling. The
// old subscription is released first, because otherwise a tap after a change of state would also
// run the earlier action. CantEntry subscribes nothing and disables the button.
void GuildTopView::_changeJoinBtnType(EJoinButtonType type) {
  m_joinBtnDisposable = {};
  m_btnAction->SetInteractable(type != EJoinButtonType::CantEntry);
  switch (type) {
    case EJoinButtonType::Join:
      m_txtBtnAction->SetText(MainText(TEXT_ID_MAIN("TX_GUILD_JOIN_BUTTON")));
      m_joinBtnDisposable = m_btnAction->Clicked().Subscribe([this] { Join(true); });
      break;
    case EJoinButtonType::Entry:
      m_txtBtnAction->SetText(MainText(TEXT_ID_MAIN("TX_GUILD_ENTRY_BUTTON")));
      m_joinBtnDisposable = m_btnAction->Clicked().Subscribe([this] { Join(false); });
      break;
    case EJoinButtonType::CancelEntry:
      m_txtBtnAction->SetText(MainText(TEXT_ID_MAIN("TX_GUILD_CANCEL_BUTTON")));
      m_joinBtnDisposable = m_btnAction->Clicked().Subscribe([this] { CancelEntry(); });
      break;
    case EJoinButtonType::CantEntry:
      m_txtBtnAction->SetText(MainText(TEXT_ID_MAIN("TX_GUILD_STOP_BUTTON")));
      break;
  }
}

// Handles both kinds of joining with the same request; isFree just decides how the page is
// refreshed once the dialog closes.
void GuildTopView::Join(bool isFree) {
  // Checked before the request is sent. Pending applications count too, as this method adds the
  // guild to the list for them as well: with a limit of 3, two joined guilds and one application
  // already block another.
  if (std::ssize(MyGuilds()) >= GuildUtility::GuildJoinLimit()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
        MainText(TEXT_ID_NETWORK("ERROR_GUILD_JOIN_CAPACITY_OVER")));
    return;
  }
  ObservableSocket::Request(message::ReqJoinGuild{.guildId = m_targetGuild->guildId})
      .Subscribe(
          this,
          [this, isFree](const Ptr<message::ResJoinGuild>& answer) {
            GuildUtility::CopyGuildInfo(*answer->guild, *m_targetGuild);
            // The list receives the object held by this page, not the one from the answer, so page
            // and list go on sharing one Guild. Sorting has to follow the insertion to place the
            // new entry.
            MyGuilds().push_back(m_targetGuild);
            GuildUtility::SortMyGuildList();
            // Taken from the status the server returned, not from isFree, so the message tells
            // what really happened: a join or an application.
            const bool isApplication = answer->guild->joinStatus != JoinStatus::JOINED;
            // The dialog can outlive the page, so the page is held through Ref and tested. A free
            // join redraws this page in place; an application opens the guild page again through
            // the menu.
            const auto closed = [self = Ref(this), isFree] {
              if (!self) return;
              if (isFree) {
                self->_setData();
                self->ShowLayout();
              } else {
                Menu().ShowTop(false, self->m_targetGuild, {});
              }
            };
            if (isApplication) {
              Inform(TEXT_ID_MAIN("TX_GUILD_ENTRY_SUCCESS_TITLE"),
                     TEXT_ID_MAIN("TX_GUILD_ENTRY_SUCCESS_MSG"), closed,
                     TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE"));
            } else {
              Inform(TEXT_ID_MAIN("TX_GUILD_JOIN_SUCCESS_TITLE"),
                     TEXT_ID_MAIN("TX_GUILD_JOIN_SUCCESS_MSG"), closed,
                     TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE"));
            }
          },
          [this](const StreamError& error) { _dispErrorAndBack(error); });
}

// Withdraws a pending application. On success the status changes and the guild leaves the own list
// before the dialog opens; when it closes, _setData no longer finds JOIN_REQUEST and picks the
// button from the guild's join type.
void GuildTopView::CancelEntry() {
  const int guildId = m_targetGuild->guildId;
  ObservableSocket::Request(message::ReqCancelJoinGuild{.guildId = guildId})
      .Subscribe(
          this,
          [this, guildId](const auto&) {
            m_targetGuild->joinStatus = JoinStatus::JOIN_REQUEST_CANCEL;
            RemoveMyGuild(guildId);
            Inform(
                TEXT_ID_MAIN("TX_GUILD_CANCEL_ENTRY_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_CANCEL_ENTRY_SUCCESS_MSG"),
                [self = Ref(this)] {
                  if (self) self->_setData();
                },
                TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE"));
          },
          [this, guildId](const StreamError& error) {
            // Only a refusal by the server carries a result code. Other failures, such as a lost
            // connection, leave result empty, and closing the dialog then changes nothing.
            const auto* refusal = error.As<ResultException>();
            const std::optional<packet::Result> result =
                refusal ? std::optional(refusal->Result()) : std::nullopt;
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                error, [self = Ref(this), result, guildId] {
                  if (!self || !result) return;
                  Guild& guild = *self->m_targetGuild;
                  // The application was accepted before the cancellation arrived. The local data
                  // is brought up to that state: the status becomes JOINED, the player's own
                  // profile is added to the members, and the page is opened again for a member.
                  if (*result == packet::Result::ERROR_GUILD_ALREADY_JOIN) {
                    guild.joinStatus = JoinStatus::JOINED;
                    const bool hasMain = std::ranges::any_of(
                        MyGuilds(), [](const auto& mine) { return mine && mine->isMainGuild; });
                    // Without a main guild in the list, this one takes the role. If another guild
                    // already is the main one, the flag is left alone.
                    if (!hasMain) guild.isMainGuild = true;
                    guild.members.push_back(UserEx::ToProfile(ObservableUserData::User()));
                    Menu().ShowTop(false, self->m_targetGuild, {});
                    return;
                  }
                  // Any other refusal also ends the application locally: the guild leaves the own
                  // list and the page closes.
                  guild.joinStatus = JoinStatus::JOIN_REQUEST_CANCEL;
                  RemoveMyGuild(guildId);
                  if (*result == packet::Result::ERROR_GUILD_DISSOLVED) {
                    // Remembered for GuildSearchView, whose BeforeDisplayOnBack removes rows with
                    // these ids, so that a dissolved guild does not stay among the results.
                    Common::MainViewArgs::Instance()->DissolvedGuildId.insert(guildId);
                  }
                  self->Back();
                });
          });
}

// Makes this guild the main one on the server first, then locally. A failure leaves the local
// flags as they were.
void GuildTopView::SetMainGuild() {
  const int guildId = m_targetGuild->guildId;
  ObservableSocket::Request(message::ReqSetMainGuild{.guildId = guildId})
      .Subscribe(
          this,
          [this, guildId](const auto&) {
            // Set apart from the loop because the page may hold a different object from the list
            // entry with the same id.
            m_targetGuild->isMainGuild = true;
            // Assigning the comparison sets the new flag and clears the old one in a single pass:
            // for ids 5, 8 and 9 with 8 chosen, the flags become false, true, false.
            for (const Ptr<Guild>& mine : MyGuilds()) mine->isMainGuild = mine->guildId == guildId;
            GuildUtility::SortMyGuildList();
            Inform(
                TEXT_ID_MAIN("TX_GUILD_MAIN_GUILD_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_MAIN_GUILD_SUCCESS_MSG"),
                [self = Ref(this)] {
                  if (self) self->SetMainWidgets();
                },
                TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE"));
          },
          [this](const StreamError& error) { _dispErrorAndBack(error); });
}

void GuildTopView::_dispErrorAndBack(const StreamError& e) {
  GuildUtility::DispErrorAndBackIfNotJoin(m_targetGuild, e);
}

// The master data value selects the audience: 0 hides the button, 2 shows it to operation
// accounts, and other values show it to everyone. It is a separate step from the placement, so the
// button can be moved while hidden.
void GuildTopView::SetActiveToGuildRankingHistoryButton() {
  if (!m_guildRankingHistoryButton) return;
  const int visibility =
      ToInt(AcMasterDataAll::GetOrZeros("GUILD_TOP_RANKING_HISTORY_BUTTON_VISIBILITY").param1);
  const bool isShown = visibility == 2 ? ObservableUserData::IsOperationAccount() : visibility != 0;
  m_guildRankingHistoryButton->Object().SetActive(isShown);
}

// The parent is changed before the index, because a sibling index counts within the current
// parent. An index of -1 keeps the place that the change of parent gave.
void GuildTopView::SetToGuildRankingHistoryParent(SceneObject& parent, int siblingIndex) {
  if (!m_guildRankingHistoryButton) return;
  m_guildRankingHistoryButton->Object().SetParent(&parent);
  if (siblingIndex != -1) m_guildRankingHistoryButton->Object().SetSiblingIndex(siblingIndex);
}

// Shows the notice again from its start and the screen from its top, a frame later.
void GuildTopView::ShowLayout() {
  m_txtNotice->Object().SetActive(false);
  Observe::NextFrame().Subscribe(this, [this](Unit) {
    m_txtNotice->Object().SetActive(true);
    if (m_flowingNotice) m_flowingNotice->Play();
    m_scrollRect->SetVerticalPosition(1);
  });
}

// The two entries without Required, the flowing notice and the ranking history button, may be
// absent from a layout; the code that uses them tests for null. The others are used without a
// test, so dropping a Required here needs such a test.
void GuildTopView::Describe(Schema<GuildTopView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_txtGuildName).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_txtMasterName).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
  schema.VARNEX_FIELD(m_txtDescription).Required();
  schema.VARNEX_FIELD(m_btnZoom).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_flowingNotice);
  schema.VARNEX_FIELD(m_guildTopProfileList).Required();
  schema.VARNEX_FIELD(m_goMemberNonPublish).Required();
  schema.VARNEX_FIELD(m_scrollRect).Required();
  schema.VARNEX_FIELD(m_goMemberContentRoot).Required();
  schema.VARNEX_FIELD(m_btnTimeline).Required();
  schema.VARNEX_FIELD(m_btnMainGuild).Required();
  schema.VARNEX_FIELD(m_goMainTag).Required();
  schema.VARNEX_FIELD(m_goMasterContentRoot).Required();
  schema.VARNEX_FIELD(m_btnEdit).Required();
  schema.VARNEX_FIELD(m_btnForceLeave).Required();
  schema.VARNEX_FIELD(m_btnCheckEntry).Required();
  schema.VARNEX_FIELD(m_goEntryBadge).Required();
  schema.VARNEX_FIELD(m_goNonMemberContentRoot).Required();
  schema.VARNEX_FIELD(m_btnAction).Required();
  schema.VARNEX_FIELD(m_txtBtnAction).Required();
  schema.VARNEX_FIELD(m_conditionTag).Required();
  schema.VARNEX_FIELD(m_guildRankingHistoryButton);
}
VARNEX_COMPONENT(GuildTopView);

// My guilds.

void GuildMyGuildView::OnStart() {
  MainContentView::OnStart();
  // Wires a button that needs a suitable guild. At each click the predicate runs over the own
  // guilds; if one passes, the screen opens, otherwise the dialog explains why not. Everything is
  // captured by value because the handlers run long after guard and OnStart have returned.
  const auto guard = [](UiButton& button, bool (*can)(const Ptr<Guild>&), TextKey title,
                        TextKey message, auto show) {
    button.Clicked().Subscribe(&button, [can, title, message, show] {
      if (std::ranges::any_of(MyGuilds(), can)) return show();
      Inform(title, message);
    });
  };
  m_btnSearch->Clicked().Subscribe(this, [] { Menu().ShowSearch(true); });
  m_btnCreate->Clicked().Subscribe(this, [] {
    // Uses the same limit as GuildTopView::Join, and pending applications take up places here too.
    // With a limit of 3, creation opens at two entries and is refused at three.
    if (std::ssize(MyGuilds()) < GuildUtility::GuildJoinLimit()) return Menu().ShowCreate(true);
    Inform(TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_CREATE_TITLE"),
           TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_CREATE_MSG"));
  });
  guard(*m_btnLeave, &Guild_Extensions::CanLeave, TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_LEAVE_TITLE"),
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_LEAVE_MSG"), [] { Menu().ShowLeave(true); });
  guard(*m_btnDissolve, &Guild_Extensions::CanDissolve,
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_DISSOLVE_TITLE"),
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_DISSOLVE_MSG"), [] { Menu().ShowDissolve(true); });
  guard(*m_btnMigration, &Guild_Extensions::CanMigration,
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_MIGRATION_TITLE"),
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_MIGRATION_MSG"), [] { Menu().ShowMigration(true); });
}

// Waits for the texts, the icon records and the own guild list together, and fills the rows after
// all three are done, so that no row is built from data still loading.
Observable<bool> GuildMyGuildView::BeforeDisplay(MainContentView*) {
  m_scroll->SetVerticalPosition(1);
  return Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::Load<AcMasterDataExItemGuildIcon>(),
                              ObservableUserData::GetGuildList())
      .Select([this](Unit) {
        Fill();
        return true;
      });
}

// The cached list is enough here, since joining, cancelling and creating update it on the spot.
void GuildMyGuildView::BeforeDisplayOnBack(MainContentView*) { Fill(); }

void GuildMyGuildView::Fill() {
  m_guildList->SetData(GuildUtility::GetGuildNoButtonList(EGuildNoButtonComponentType::MyGuild));
}

void GuildMyGuildView::Describe(Schema<GuildMyGuildView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_btnSearch).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_btnLeave).Required();
  schema.VARNEX_FIELD(m_btnDissolve).Required();
  schema.VARNEX_FIELD(m_btnMigration).Required();
  schema.VARNEX_FIELD(m_guildList).Required();
}
VARNEX_COMPONENT(GuildMyGuildView);

// Guild search.

void GuildSearchView::OnStart() {
  MainContentView::OnStart();
  m_guildList->Object().SetActive(false);
  m_recommendGuildList->Object().SetActive(false);
  m_btnSearch->Clicked().Subscribe(this, [this] { Search(); });
}

// Each fresh visit starts over: the word is cleared, old results are hidden and new
// recommendations are requested. A return from another screen goes through BeforeDisplayOnBack
// instead and keeps what was found.
Observable<bool> GuildSearchView::BeforeDisplay(MainContentView*) {
  m_guildList->Object().SetActive(false);
  m_recommendGuildList->Object().SetActive(true);
  // The length limit comes from param1 of the same record that gives GuildCreateView its name
  // limit, so a search word can be as long as a guild name.
  m_inputSearchWord->InputField()->SetText("");
  m_inputSearchWord->LengthLimit =
      ToInt(AcMasterDataAll::GetOrZeros("GUILD_INPUT_ITEM_LENGTH").param1);
  return ObservableSocket::Request(message::ReqGetRecommendGuild{})
      .Select([this](const Ptr<message::ResGetRecommendGuild>& answer) {
        m_recommendGuildList->SetData(SearchRows(answer->guildList));
        return true;
      })
      .Catch([](const StreamError& error) {
        // Shows the error first and passes it on from the dialog's callback, so whoever waits for
        // this display learns of the failure after the player has closed the message.
        return Observe::Create<bool>([error](const Observer<bool>& observer) {
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              error, [observer, error] { observer.OnError(error); });
        });
      });
}

// Results take the place of the recommendations once an answer arrives. An empty answer also
// switches over, showing an empty list along with the message. If the request fails, the lists
// stay as they were.
void GuildSearchView::Search() {
  ObservableSocket::Request(message::ReqSearchGuild{.searchStr = m_inputSearchWord->Text()})
      .Subscribe(
          this,
          [this](const Ptr<message::ResSearchGuild>& answer) {
            m_guildList->Object().SetActive(true);
            m_recommendGuildList->Object().SetActive(false);
            m_guildList->SetData(SearchRows(answer->guildList));
            if (answer->guildList.empty()) {
              Inform(TEXT_ID_MAIN("TX_GUILD_SEARCH_ERR_NOT_FOUND_TITLE"),
                     TEXT_ID_MAIN("TX_GUILD_SEARCH_ERR_NOT_FOUND_MSG"));
            }
          },
          [](const StreamError& error) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(error);
          });
}

// Brings both lists up to date without a new request, so the results found before opening a guild
// are kept. The hidden list is treated as well.
void GuildSearchView::BeforeDisplayOnBack(MainContentView*) {
  for (GuildNoButtonList* list : {m_guildList.Get(), m_recommendGuildList.Get()}) {
    ItemList<GuildNoButtonItem>& rows = list->DataSource();
    // Removals and replacements are grouped between BeginUpdate and EndUpdate, so each list
    // handles them as one change.
    rows.BeginUpdate();
    // The set of dissolved ids is not emptied here. An id whose row has already gone gives index
    // -1 and is skipped, so going through it again on each return does no harm.
    for (const int dissolved : Common::MainViewArgs::Instance()->DissolvedGuildId) {
      const int index = rows.FindIndex([dissolved](const GuildNoButtonItem& row) {
        return row.GuildInfo && row.GuildInfo->guildId == dissolved;
      });
      if (index >= 0) rows.RemoveAt(index);
    }
    // A row for an own guild is pointed at the object from the own list. After an application, for
    // instance, the row then carries the new join status instead of the one from the search
    // answer.
    for (const Ptr<Guild>& mine : MyGuilds()) {
      const int index = rows.FindIndex([&mine](const GuildNoButtonItem& row) {
        return row.GuildInfo && row.GuildInfo->guildId == mine->guildId;
      });
      if (index >= 0) rows.At(index).GuildInfo = mine;
    }
    rows.EndUpdate();
  }
}

void GuildSearchView::Describe(Schema<GuildSearchView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_inputSearchWord).Required();
  schema.VARNEX_FIELD(m_btnSearch).Required();
  schema.VARNEX_FIELD(m_guildList).Required();
  schema.VARNEX_FIELD(m_recommendGuildList).Required();
}
VARNEX_COMPONENT(GuildSearchView);

// Guild create and edit form.

void GuildCreateView::Ready(EInputType type, Ptr<Guild> target) {
  // The target matters for editing. Without one, even the Edit type is shown as an empty creation
  // form, as BeforeDisplay tests both.
  m_inputType = type;
  m_targetGuild = std::move(target);
}

// The two name fields just update their counters, while description and notice go through
// InputAfterProc with their limits. The limits are members read when editing ends, so the values
// set later by BeforeDisplay apply.
void GuildCreateView::OnStart() {
  MainContentView::OnStart();
  m_inputName->OnEndEdit(
      [this](const std::string& text) { SetText(*m_txtNameLen, Utf16Length(text)); });
  m_inputShortName->OnEndEdit(
      [this](const std::string& text) { SetText(*m_txtShortNameLen, Utf16Length(text)); });
  m_inputDescription->OnEndEdit([this](const std::string& text) {
    MainUtility::InputAfterProc(text, *m_inputDescription->InputField(), m_txtDescriptionLen.Get(),
                                m_descriptionLimit, false);
  });
  m_inputNotice->OnEndEdit([this](const std::string& text) {
    MainUtility::InputAfterProc(text, *m_inputNotice->InputField(), m_txtNoticeLen.Get(),
                                m_noticeLimit, true);
  });
  m_btnIcon->Clicked().Subscribe(this, [this] {
    // The window gets the current icon and reports the choice through a callback. The form may be
    // gone by then, hence the Ref.
    Windows::WindowsManager::Instance()->Show<Windows::GuildSelectIcon>(
        m_iconId, [self = Ref(this)](const int& chosen) {
          if (self) self->ShowIcon(chosen);
        });
  });
}

// Sets the id and the picture together, since Create and Edit send m_iconId; changing one alone
// would submit an icon the player does not see.
void GuildCreateView::ShowIcon(int iconId) {
  m_iconId = iconId;
  m_guildIcon->SetData(GuildIconItem(iconId, false, 0));
}

// Counts UTF-16 units, not bytes or visible characters: a plain letter counts 1, while an emoji
// outside the basic plane counts 2.
void GuildCreateView::ShowLengths() {
  SetText(*m_txtNameLen, Utf16Length(m_inputName->Text()));
  SetText(*m_txtShortNameLen, Utf16Length(m_inputShortName->Text()));
  SetText(*m_txtDescriptionLen, Utf16Length(m_inputDescription->Text()));
  SetText(*m_txtNoticeLen, Utf16Length(m_inputNotice->Text()));
}

// Prepares the form for creating or editing. The choices and limits are set up first, then the
// fields are filled, and the counters come last because they read the finished fields.
Observable<bool> GuildCreateView::BeforeDisplay(MainContentView*) {
  m_scroll->SetVerticalPosition(1);
  // Releases the submit action of the last visit. The same form serves creating and editing, so a
  // kept subscription would let one tap send both requests.
  m_submit = {};
  // In each entry the first number is the position in the dropdown and the last is the value sent
  // to the server. The position must match the place in the vector, because Selected uses it as an
  // index.
  m_conditionInfo = {{0, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_FREE")),
                      static_cast<int>(JoinType::FREE)},
                     {1, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_APPROVAL")),
                      static_cast<int>(JoinType::APPROVAL)},
                     {2, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_STOP")),
                      static_cast<int>(JoinType::STOP)}};
  m_rankInfo.clear();
  // The highest rank on offer is the lower of the master data limit and BATTLE_RANK_S9, both
  // included. A limit of 5 gives the six entries 0 to 5; a limit of 0 still gives one.
  const int highest = ToInt(AcMasterDataAll::GetOrZeros("BATTLE_RANK_LIMIT").param1);
  for (int rank = 0;
       rank <= highest && rank <= static_cast<int>(structure::BattleRank::BATTLE_RANK_S9); ++rank) {
    m_rankInfo.push_back({rank, GuildUtility::GetJoinRankToString(rank), rank});
  }
  m_hideMemberInfo = {{0, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_MEMBER_PUBLIC")), 0},
                      {1, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_MEMBER_PRIVATE")), 1}};
  // Fills a dropdown and selects the entry whose data matches. If none does, the first entry is
  // selected: with ranks 0 to 5, a stored 7 shows position 0, and Edit accounts for that. The
  // silent setter avoids reporting the preselection as a choice by the player.
  const auto fill = [](UiDropdown& dropdown, const std::vector<DropdownInfo>& entries, int data) {
    std::vector<std::string> labels;
    int index = 0;
    for (const DropdownInfo& entry : entries) {
      labels.push_back(entry.label);
      if (entry.data == data) index = entry.index;
    }
    dropdown.SetOptions(std::move(labels));
    dropdown.SetValueSilently(index);
  };
  // When the record is missing, the limits keep the values they had, which can come from the
  // layout because Describe exposes them as fields.
  if (const auto lengths = AcMasterDataAll::GetById("GUILD_INPUT_ITEM_LENGTH")) {
    m_nameLimit = ToInt(lengths->param1);
    m_shortNameLimit = ToInt(lengths->param2);
    m_descriptionLimit = ToInt(lengths->param3);
    m_noticeLimit = ToInt(lengths->param4);
  }
  m_inputName->LengthLimit = m_nameLimit;
  m_inputShortName->LengthLimit = m_shortNameLimit;
  m_inputDescription->LengthLimit = m_descriptionLimit;
  m_inputNotice->LengthLimit = m_noticeLimit;
  SetText(*m_txtNameLimit, m_nameLimit);
  SetText(*m_txtShortNameLimit, m_shortNameLimit);
  SetText(*m_txtDescriptionLimit, m_descriptionLimit);
  SetText(*m_txtNoticeLimit, m_noticeLimit);
  const bool isEdit = m_inputType == EInputType::Edit && m_targetGuild;
  m_txtTitle->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_MENU_TITLE")
                                      : TEXT_ID_MAIN("TX_GUILD_CREATE_MENU_TITLE")));
  m_txtNotice->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_INFO_01")
                                       : TEXT_ID_MAIN("TX_GUILD_CREATE_INFO_01")));
  m_txtCreate->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_SUBMIT")
                                       : TEXT_ID_MAIN("TX_GUILD_CREATE_SUBMIT")));
  if (isEdit) {
    // A stored condition that no entry offers stays as it is unless the master picks another.
    fill(*m_dropCondition, m_conditionInfo, static_cast<int>(m_targetGuild->joinType));
    fill(*m_dropRank, m_rankInfo, m_targetGuild->joinRank);
    fill(*m_dropHideMember, m_hideMemberInfo, m_targetGuild->isHideMember ? 1 : 0);
    m_inputName->InputField()->SetText(Guild_Extensions::Name(m_targetGuild));
    m_inputShortName->InputField()->SetText(Guild_Extensions::ShortName(m_targetGuild));
    m_inputDescription->InputField()->SetText(Guild_Extensions::Description(m_targetGuild));
    m_inputNotice->InputField()->SetText(Guild_Extensions::Notice(m_targetGuild));
    ShowIcon(m_targetGuild->iconId);
    m_submit = m_btnCreate->Clicked().Subscribe([this] { Edit(); });
  } else {
    // No rank or visibility entry holds -1, so these dropdowns open on their first entry.
    fill(*m_dropCondition, m_conditionInfo, -1);
    fill(*m_dropRank, m_rankInfo, -1);
    fill(*m_dropHideMember, m_hideMemberInfo, -1);
    for (Util::CorrectedInputField* input : {m_inputName.Get(), m_inputShortName.Get(),
                                             m_inputDescription.Get(), m_inputNotice.Get()}) {
      input->InputField()->SetText("");
    }
    const auto icons = AcMasterDataExItemGuildIcon::GetAvailableRecordList();
    // A new guild starts with the first available icon, or with id 0 when there is none.
    ShowIcon(icons.empty() ? 0 : icons.front()->id);
    m_submit = m_btnCreate->Clicked().Subscribe([this] { Create(); });
  }
  ShowLengths();
  return Observe::Return(true);
}

// Turns the dropdown position into the value to send. A position outside the list gives 0: with
// three entries, both -1 and 3 do.
int GuildCreateView::Selected(const UiDropdown& dropdown,
                              const std::vector<DropdownInfo>& entries) const {
  const int index = dropdown.Value();
  return index >= 0 && index < std::ssize(entries) ? entries[index].data : 0;
}

// Checks the form before Create or Edit sends anything, and shows at most one dialog. Text over
// its limit ends the check at once. The later checks record a failure instead, and a duplicate
// name replaces an earlier one, so its message is the one shown.
bool GuildCreateView::CheckInput() {
  for (const Util::CorrectedInputField* input :
       {m_inputName.Get(), m_inputShortName.Get(), m_inputDescription.Get(), m_inputNotice.Get()}) {
    if (input->IsLessThanLimit()) continue;
    Inform(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR"),
           TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED_ITEM"));
    return false;
  }
  std::optional<TextKey> failure;
  // Trimming makes a name of nothing but spaces count as empty. The word check is reached once
  // both names have content.
  if (Trim(m_inputName->Text()).empty() || Trim(m_inputShortName->Text()).empty()) {
    failure = TEXT_ID_MAIN("TX_GUILD_CREATE_ERR_EMPTY_ITEM");
  } else if (!MainUtility::CheckInputField(*m_inputName->InputField(), m_txtNameLen.Get())) {
    failure = TEXT_ID_MAIN("TX_GUILD_CREATE_ERR_NG_WORD");
  }
  const std::string name = m_inputName->Text();
  // When editing, the guild itself is left out of the comparison; otherwise saving with an
  // unchanged name would be refused as a duplicate. When creating, the id is 0 and no guild with a
  // real id is left out.
  const int ownId = m_inputType == EInputType::Edit && m_targetGuild ? m_targetGuild->guildId : 0;
  if (std::ranges::any_of(MyGuilds(), [&](const auto& guild) {
        return guild && guild->guildId != ownId && guild->name == name;
      })) {
    failure = TEXT_ID_NETWORK("ERROR_GUILD_DUPLICATE_GUILD_NAME");
  }
  // The results are not used, so neither text can stop the submit at this step. Both calls run
  // even when a failure has been recorded already.
  MainUtility::CheckInputField(*m_inputNotice->InputField(), m_txtNoticeLen.Get());
  MainUtility::CheckInputField(*m_inputDescription->InputField(), m_txtDescriptionLen.Get());
  if (!failure) return true;
  Inform(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE"), *failure);
  return false;
}

// Builds the guild from the form and sends it. The master's profile carries just the name.
void GuildCreateView::Create() {
  if (!CheckInput()) return;
  auto guild = MakePtr<Guild>(Guild{
      .name = m_inputName->Text(),
      .shortName = m_inputShortName->Text(),
      .description = m_inputDescription->Text(),
      .notice = m_inputNotice->Text(),
      .guildMaster =
          MakePtr<structure::Profile>(structure::Profile{.name = ObservableUserData::User()->name}),
      .joinType = static_cast<JoinType>(Selected(*m_dropCondition, m_conditionInfo)),
      .iconId = m_iconId,
      .joinRank = Selected(*m_dropRank, m_rankInfo),
      .isHideMember = Selected(*m_dropHideMember, m_hideMemberInfo) != 0});
  ObservableSocket::Request(message::ReqCreateGuild{.guild = guild})
      .Subscribe(
          this,
          [](const Ptr<message::ResCreateGuild>& answer) {
            // The list gets the guild from the answer, not the one built from the form. The
            // dialog's callback keeps its own pointer to it, so the page can be opened without
            // this form still being there.
            MyGuilds().push_back(answer->guild);
            const Ptr<Guild> created = answer->guild;
            Inform(
                TEXT_ID_MAIN("TX_GUILD_CREATE_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_CREATE_SUCCESS_MSG"),
                [created] { Menu().ShowTop(false, created, {}); },
                TEXT_ID_MAIN("TX_GUILD_COMMON_RETURN_TOP"));
          },
          [](const StreamError& error) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(error);
          });
}

// Sends the changed values and copies them into the held guild after the server has accepted them.
// A failure leaves both the guild and the form as they are.
void GuildCreateView::Edit() {
  if (!CheckInput()) return;
  // An unchanged choice keeps what is stored, even a condition that no entry offers.
  const auto chosen = [this](const UiDropdown& dropdown, const std::vector<DropdownInfo>& entries,
                             int stored) {
    const int index = dropdown.Value();
    const bool offered =
        std::ranges::any_of(entries, [stored](const auto& e) { return e.data == stored; });
    // Position 0 with a stored value that is not offered means that fill fell back to the first
    // entry. With ranks 0 to 5 and a stored 7, an untouched dropdown sends 7 again, while picking
    // position 3 sends 3.
    return !offered && index == 0 ? stored : Selected(dropdown, entries);
  };
  const message::ReqEditGuild request{
      .name = m_inputName->Text(),
      .shortName = m_inputShortName->Text(),
      .description = m_inputDescription->Text(),
      .notice = m_inputNotice->Text(),
      .joinType =
          chosen(*m_dropCondition, m_conditionInfo, static_cast<int>(m_targetGuild->joinType)),
      .iconId = m_iconId,
      .joinRank = chosen(*m_dropRank, m_rankInfo, m_targetGuild->joinRank),
      .guildId = m_targetGuild->guildId,
      .isHideMember = Selected(*m_dropHideMember, m_hideMemberInfo) != 0};
  ObservableSocket::Request(request).Subscribe(
      this,
      [this, request](const auto&) {
        // The values come from the captured request, not from the fields, which may have been
        // edited while the request was under way. Writing into the shared object lets the guild
        // page show the new values when it is next redrawn.
        Guild& guild = *m_targetGuild;
        guild.name = request.name;
        guild.shortName = request.shortName;
        guild.description = request.description;
        guild.notice = request.notice;
        guild.iconId = request.iconId;
        guild.joinType = static_cast<JoinType>(request.joinType);
        guild.joinRank = request.joinRank;
        guild.isHideMember = request.isHideMember;
        Inform(
            TEXT_ID_MAIN("TX_GUILD_EDIT_SUCCESS_TITLE"), TEXT_ID_MAIN("TX_GUILD_EDIT_SUCCESS_MSG"),
            [] { FooterMenu::Instance()->OnClickCloseMenuBack(); },
            TEXT_ID_MAIN("TX_GUILD_COMMON_RETURN_TOP"));
      },
      [](const StreamError& error) {
        OutgameDialogManager::Instance()->ShowInfomationDialog(error);
      });
}

void GuildCreateView::Describe(Schema<GuildCreateView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_inputName).Required();
  schema.VARNEX_FIELD(m_inputShortName).Required();
  schema.VARNEX_FIELD(m_inputDescription).Required();
  schema.VARNEX_FIELD(m_inputNotice).Required();
  schema.VARNEX_FIELD(m_txtNameLen).Required();
  schema.VARNEX_FIELD(m_txtShortNameLen).Required();
  schema.VARNEX_FIELD(m_txtDescriptionLen).Required();
  schema.VARNEX_FIELD(m_txtNoticeLen).Required();
  schema.VARNEX_FIELD(m_txtNameLimit).Required();
  schema.VARNEX_FIELD(m_txtShortNameLimit).Required();
  schema.VARNEX_FIELD(m_txtDescriptionLimit).Required();
  schema.VARNEX_FIELD(m_txtNoticeLimit).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_btnIcon).Required();
  schema.VARNEX_FIELD(m_dropCondition).Required();
  schema.VARNEX_FIELD(m_dropRank).Required();
  schema.VARNEX_FIELD(m_dropHideMember).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_txtCreate).Required();
  // The four limits are plain numbers and not Required; they serve as a fallback when the master
  // data record is missing.
  schema.VARNEX_FIELD(m_nameLimit);
  schema.VARNEX_FIELD(m_shortNameLimit);
  schema.VARNEX_FIELD(m_descriptionLimit);
  schema.VARNEX_FIELD(m_noticeLimit);
}
VARNEX_COMPONENT(GuildCreateView);

// The lists of own guilds.

Observable<bool> GuildOwnListView::BeforeDisplay(MainContentView*) {
  // Needs no request, because the rows come from the own guild list already in the cache.
  Fill();
  return Observe::Return(true);
}

// Shared by the leave, dissolve and handover screens. RowType, supplied by the derived class,
// passes the kind of row as an int, which is cast back here.
void GuildOwnListView::Fill() {
  m_guildList->SetData(GuildUtility::GetGuildList(static_cast<EGuildComponentType>(RowType())));
}

void GuildOwnListView::Describe(Schema<GuildOwnListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildList).Required();
}

// The three overrides must return values of EGuildComponentType, as Fill casts the number without
// checking it.
int GuildLeaveView::RowType() const { return static_cast<int>(EGuildComponentType::Leave); }
int GuildDissolveView::RowType() const { return static_cast<int>(EGuildComponentType::Dissolve); }
int GuildMigrationView::RowType() const { return static_cast<int>(EGuildComponentType::Migration); }
VARNEX_COMPONENT(GuildLeaveView);
VARNEX_COMPONENT(GuildDissolveView);
VARNEX_COMPONENT(GuildMigrationView);

namespace {

// Every member but the master.
std::vector<GuildProfileItem> MemberRows(const Ptr<Guild>& guild, EGuildProfileComponentType type) {
  std::vector<GuildProfileItem> rows;
  // Without a master the id is 0, so all members with a real id are listed. With master 7 and
  // members 7, 3 and 9, the rows are 3 and 9.
  const int masterId = guild->guildMaster ? guild->guildMaster->userId : 0;
  for (const Ptr<structure::Profile>& member : guild->members) {
    if (member && member->userId != masterId) {
      rows.push_back({.Type = type, .profile = member, .guild = guild});
    }
  }
  return rows;
}

}  // namespace

// Loads the guild anew, so the choice of a new master rests on current members. The pointer is
// replaced and the rows are built from that same object. An error is not handled here and goes on
// to the caller.
Observable<bool> GuildMigrationSelectView::BeforeDisplay(MainContentView*) {
  return ObservableUserData::GetGuildInfo(m_targetGuild).Select([this](const Ptr<Guild>& guild) {
    m_targetGuild = guild;
    m_guildProfileList->SetData(MemberRows(guild, EGuildProfileComponentType::Migration));
    return true;
  });
}

void GuildMigrationSelectView::Describe(Schema<GuildMigrationSelectView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildProfileList).Required();
}
VARNEX_COMPONENT(GuildMigrationSelectView);

// Works on the guild passed in, without a request. The count and the rows come from the same
// object and so fit together.
Observable<bool> GuildForceLeaveView::BeforeDisplay(MainContentView*) {
  Fill();
  return Observe::Return(true);
}

// The rows and the count are built again, since the member list may have changed while another
// screen was in front.
void GuildForceLeaveView::BeforeDisplayOnBack(MainContentView*) { Fill(); }

void GuildForceLeaveView::Fill() {
  SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  SetText(*m_txtNumMemberLimit, m_targetGuild->memberCapacity);
  m_guildProfileList->SetData(MemberRows(m_targetGuild, EGuildProfileComponentType::ForceLeave));
}

void GuildForceLeaveView::Describe(Schema<GuildForceLeaveView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildProfileList).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
}
VARNEX_COMPONENT(GuildForceLeaveView);

// Shows the member count at once and fills the list when the open applications arrive. An error is
// first shown to the player and then passed on when the dialog closes.
Observable<bool> GuildCheckEntryView::BeforeDisplay(MainContentView*) {
  SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  SetText(*m_txtNumMemberLimit, m_targetGuild->memberCapacity);
  return ObservableSocket::Request(
             message::ReqGetGuildJoinRequest{.guildId = m_targetGuild->guildId})
      .Select([this](const Ptr<message::ResGetGuildJoinRequest>& answer) {
        std::vector<GuildProfileItem> rows;
        for (const auto& user : answer->requestUsers) {
          rows.push_back({.Type = EGuildProfileComponentType::CheckEntry,
                          .profile = user,
                          .guild = m_targetGuild,
                          .onTapCallbackCheckEntry = [self = Ref(this)](const GuildProfileItem& row,
                                                                        bool isApproved) {
                            if (self) self->Resolved(row, isApproved);
                          }});
        }
        // No applications are left, so the flag behind the badge and the check button on the guild
        // page is cleared. A guild page that holds the same object shows this at its next redraw.
        if (rows.empty()) m_targetGuild->isQueueRequest = false;
        m_guildProfileList->SetData(std::move(rows));
        return true;
      })
      .Catch([](const StreamError& error) {
        return Observe::Create<bool>([error](const Observer<bool>& observer) {
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              error, [observer, error] { observer.OnError(error); });
        });
      });
}

// Updates the local data after one applicant has been accepted or refused. An accepted one joins
// the member list and raises the count shown; in both cases the row goes, and removing the last
// one clears the flag for waiting applications.
void GuildCheckEntryView::Resolved(const GuildProfileItem& row, bool isApproved) {
  if (isApproved) {
    m_targetGuild->members.push_back(row.profile);
    SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  }
  ItemList<GuildProfileItem>& rows = m_guildProfileList->DataSource();
  const int index = rows.FindIndex([&row](const GuildProfileItem& each) {
    return each.profile && each.profile->userId == row.profile->userId;
  });
  // The row passed in may be the very entry being removed, so it is not read after this point. An
  // index of -1 means that the applicant is no longer listed, and nothing is removed.
  if (index >= 0) rows.RemoveAt(index);
  if (rows.IsEmpty()) m_targetGuild->isQueueRequest = false;
}

void GuildCheckEntryView::Describe(Schema<GuildCheckEntryView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildProfileList).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
}
VARNEX_COMPONENT(GuildCheckEntryView);

}  // namespace varnex::Main::Community::UserGuild
