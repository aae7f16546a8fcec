/*
 * Shows one guild's page and carries out what the viewer may do there: join or apply, withdraw an
 * application, choose a main guild, or open the master's screens. `m_targetGuild` is the one
 * record that drawing and actions share, and it must be set before anything is drawn.
 * `BeforeDisplay` fetches it anew and `_setData` draws the page from it, as does a later reread
 * that finds a change. Actions send a request, change the record in place when the answer comes,
 * and redraw or leave once the player closes the dialog.
 */
#include "outgame/community/guild/guild_top_view.h"

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/community/guild/guild_dialogs.h"
#include "outgame/community/guild/guild_member_rows.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/flowing_txt.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using structure::Guild;
using JoinStatus = Guild::JoinStatus;
using JoinType = Guild::JoinType;
// The guild top screen.

void GuildTopView::Ready(Ptr<Guild> aTargetGuild, Action aOnBackCallback) {
  // `_setData` dereferences the record without a null test, so it may not be null by the time the
  // page is drawn. The callback may be empty; it is tested before each call.
  m_targetGuild = std::move(aTargetGuild);
  m_onBackCallback = std::move(aOnBackCallback);
}

// Without a record, the guild is fetched first.
void GuildTopView::OpenBy(const Common::GuildTop& request) {
  // `Menu()` dereferences the manager's instance, so its validity is tested here and again when
  // the answer arrives, as the manager may have gone in between.
  if (!GuildMenuManager::IsValid()) return;
  // A record in the request wins over the id, and then nothing is fetched.
  if (request.guild) return Menu().ShowTop(request.isStack, request.guild, request.onBack);
  ObservableSocket::Request(message::ReqGetGuildInfo{.guildId = request.guildId})
      .Subscribe(
          this,
          [request](const Ptr<message::ResGetGuildInfo>& answer) {
            if (GuildMenuManager::IsValid()) {
              Menu().ShowTop(request.isStack, answer->guildInfo, request.onBack);
            }
          },
          [](const StreamError& error) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(error, [] {});
          });
}

// The handlers read `m_targetGuild` when clicked, not when wired, so a fetch may replace the
// record without wiring them again. `m_btnAction` is left out here because its handler changes
// with the join state; `_changeJoinBtnType` wires it.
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
  if (m_guildRankingHistoryButton) {
    m_guildRankingHistoryButton->Clicked().Subscribe(this, [this] {
      if (m_targetGuild) {
        Common::OpenScreen(Common::GuildRankingSeasons{.guildId = m_targetGuild->guildId});
      }
    });
  }
  OnViewGo.Subscribe(this, [this] { ShowLayout(); });
  OnSameViewGo.Subscribe(this, [this] { ShowLayout(); });
  OnBackPrev.Subscribe(this, [this] {
    if (m_onBackCallback) m_onBackCallback();
  });
  // The reader gets a reference to the member `m_targetGuild`, so a finished read has already
  // replaced this page's record when the look is compared and `_setData` runs.
  m_reread.Start(
      *this, RereadGuildInto(m_targetGuild), [this] { return GuildLook(m_targetGuild); },
      [this] { _setData(); });
}

// The page waits for the server's record, which is stored and drawn before `true` goes out, so the
// view never appears with the older data. On failure the stream ends in an error. `previous` is a
// `Ref` because that view may be destroyed during the wait.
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

// Back on the page, the record held is shown at once and then read again, so that members who
// joined or left meanwhile come and go from the list, the count and what the dissolve counts.
void GuildTopView::BeforeDisplayOnBack(MainContentView*) {
  // Drawing comes first because the read redraws only if it changes the record. An edit that
  // another screen made in place is already in the record, so the read alone might find no
  // difference and leave the old drawing.
  _setData();
  m_reread.Now();
}

// Runs again on every redraw, possibly with another role than last time, so whatever depends on
// role or text is set both ways or switched off first.
void GuildTopView::_setData() {
  const Guild& guild = *m_targetGuild;
  m_guildIcon->SetData(GuildIconItem(guild.iconId, false, guild.rankGrade));
  m_txtGuildName->SetText(Guild_Extensions::Name(m_targetGuild));
  m_txtMasterName->SetText(guild.guildMaster ? guild.guildMaster->name : "");
  SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  SetText(*m_txtNumMemberLimit, guild.memberCapacity);
  const std::string description = Guild_Extensions::Description(m_targetGuild);
  m_txtDescription->SetText(description);
  m_txtDescription->Object().SetActive(!description.empty());
  m_btnZoom->Object().SetActive(!description.empty());
  if (m_goNoDescription) m_goNoDescription->SetActive(description.empty());
  const std::string notice = Guild_Extensions::Notice(m_targetGuild);
  m_txtNotice->SetText(notice);
  if (m_flowingNotice) m_flowingNotice->SetTxt(notice);
  if (m_goNotice) m_goNotice->SetActive(!notice.empty());
  _updateMember();
  SetMainWidgets();
  // All three roots go off before the role is chosen, so a viewer who has just joined keeps
  // nothing of the non-member's part. A master then gets the master and member roots, a plain
  // member the member root alone, and everybody else the non-member root.
  m_goMasterContentRoot->SetActive(false);
  m_goMemberContentRoot->SetActive(false);
  m_goNonMemberContentRoot->SetActive(false);
  SetActiveToGuildRankingHistoryButton();
  const bool isMaster = Guild_Extensions::IsGuildMaster(m_targetGuild);
  const bool isMember = guild.joinStatus == JoinStatus::JOINED;
  if (isMaster || isMember) {
    m_goMasterContentRoot->SetActive(isMaster);
    m_goMemberContentRoot->SetActive(true);
    // One past the timeline button's index puts the ranking button right behind it: index 2 gives
    // 3.
    SetToGuildRankingHistoryParent(*m_goMemberContentRoot,
                                   m_btnTimeline->Object().SiblingIndex() + 1);
    m_conditionTag->Object().SetActive(false);
    return;
  }
  m_goNonMemberContentRoot->SetActive(true);
  SetToGuildRankingHistoryParent(*m_goNonMemberContentRoot, 0);
  m_conditionTag->Object().SetActive(true);
  m_conditionTag->SetData(guild);
  // Must come after `SetMainWidgets`, which shows this button for any guild that is not the main
  // one, whether or not the viewer belongs to it.
  m_btnMainGuild->Object().SetActive(false);
  // `CantEntry` stays for any join type other than `FREE` and `APPROVAL`. A waiting application is
  // tested before the join type: `JOIN_REQUEST` in an `APPROVAL` guild gives `CancelEntry`, not a
  // second `Entry`.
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

// The button and the tag are opposites, so exactly one of them is switched on. Membership is not
// looked at here; `_setData` hides the button for non-members afterwards.
void GuildTopView::SetMainWidgets() {
  m_btnMainGuild->Object().SetActive(!m_targetGuild->isMainGuild);
  m_goMainTag->SetActive(m_targetGuild->isMainGuild);
}

// Fills the member list in the order master, viewer, everybody else, with the latest login first
// among the others. It also sorts `guild.members` itself, which does not count as a change for the
// reread, since `GuildLook` puts its own copy in order of user id.
void GuildTopView::_updateMember() {
  Guild& guild = *m_targetGuild;
  const bool isMember = guild.joinStatus == JoinStatus::JOINED;
  m_goEntryBadge->SetActive(guild.isQueueRequest);
  m_btnCheckEntry->SetInteractable(guild.isQueueRequest);
  // With a count of 1 there is nobody besides the master to remove; from 2 on the button works.
  m_btnForceLeave->SetInteractable(Guild_Extensions::MemberNum(m_targetGuild) > 1);
  // Only outsiders are kept from a hidden list. The empty vector clears rows that an earlier draw
  // may have left.
  if (!isMember && guild.isHideMember) {
    m_goMemberNonPublish->SetActive(true);
    m_guildTopProfileList->SetData(std::vector<Ptr<GuildTopProfileItem>>{});
    return;
  }
  m_goMemberNonPublish->SetActive(false);
  // `std::greater` over the login puts the latest first: 100, 300, 200 becomes 300, 200, 100. The
  // groups below are filled in this order and keep it. Equal logins may come out in any order.
  std::ranges::sort(guild.members, std::greater{},
                    [](const Ptr<structure::Profile>& member) { return member->lastLogin; });
  const auto& me = ObservableUserData::User();
  // Without a master record the id is 0, and the master group stays empty as long as no member has
  // that id.
  const int masterId = guild.guildMaster ? guild.guildMaster->userId : 0;
  std::vector<Ptr<GuildTopProfileItem>> master, mine, others;
  for (const Ptr<structure::Profile>& member : guild.members) {
    auto row = MakePtr<GuildTopProfileItem>(
        GuildTopProfileItem{.profile = member,
                            .guild = m_targetGuild,
                            .follow = ObservableUserData::IsFollow(member->userId)});
    // The first message with the member's id is taken and later ones are ignored; without one the
    // comment keeps its default.
    for (const auto& message : guild.guildUserMessage) {
      if (message && message->userId == member->userId) {
        row->comment = message->message;
        break;
      }
    }
    // The master is tested before the viewer, so a viewer who is the master gets one row, in the
    // first group. Sorted members B, viewer, master come out as master, viewer, B.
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

namespace {

const char* ActionIconOf(GuildTopView::EJoinButtonType type) {
  switch (type) {
    case GuildTopView::EJoinButtonType::Join: return "icons/plus";
    case GuildTopView::EJoinButtonType::Entry: return "icons/send";
    case GuildTopView::EJoinButtonType::CancelEntry: return "icons/close";
    case GuildTopView::EJoinButtonType::CantEntry: return "icons/lock";
  }
  // Reached only by a value outside the enumerators, which then looks locked as well.
  return "icons/lock";
}

}  // namespace

void GuildTopView::_changeJoinBtnType(EJoinButtonType type) {
  // The old handler has to go before a new one is added. `_setData` may run many times, and
  // handlers left in place would send one request each for a single tap. For `CantEntry` none is
  // added.
  m_joinBtnDisposable = {};
  m_btnAction->SetInteractable(type != EJoinButtonType::CantEntry);
  if (m_imgBtnAction) Windows::LoadedImage::Load(*m_imgBtnAction, ActionIconOf(type));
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

// `isFree` does not alter the request; it only picks what happens after the success dialog closes.
// The limit is checked before anything is sent: with a limit of 3, two records pass and three are
// refused. Waiting applications count too, because an accepted request puts the guild into
// `MyGuilds` whatever its join status.
void GuildTopView::Join(bool isFree) {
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
            // The answer is copied into the existing record, and that same record goes into the
            // player's list, so page and list share one object at this point.
            GuildUtility::CopyGuildInfo(*answer->guild, *m_targetGuild);
            MyGuilds().push_back(m_targetGuild);
            GuildUtility::SortMyGuildList();
            // The server's status picks the message, not `isFree`, so a guild that the page held
            // to be free can still answer with an application.
            const bool isApplication = answer->guild->joinStatus != JoinStatus::JOINED;
            // The dialog can outlast the page, hence the `Ref` and the test before use.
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

void GuildTopView::CancelEntry() {
  // Taken before the request, so the entry removed later is the one asked about even if
  // `m_targetGuild` is replaced meanwhile.
  const int guildId = m_targetGuild->guildId;
  ObservableSocket::Request(message::ReqCancelJoinGuild{.guildId = guildId})
      .Subscribe(
          this,
          [this, guildId](const auto&) {
            // This status is neither `JOINED` nor `JOIN_REQUEST`, so the redraw picks the button
            // by join type again, for example `Entry` for `APPROVAL`.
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
            // An error that is not a refusal by the server leaves `result` empty. The dialog is
            // still shown, but the record and the page stay as they are.
            const auto* refusal = error.As<ResultException>();
            const std::optional<packet::Result> result =
                refusal ? std::optional(refusal->Result()) : std::nullopt;
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                error, [self = Ref(this), result, guildId] {
                  if (!self || !result) return;
                  Guild& guild = *self->m_targetGuild;
                  // The player is already a member, so there is no application left to withdraw.
                  // The record is turned into a joined one locally, and it becomes the main guild
                  // only if none in the player's list is.
                  if (*result == packet::Result::ERROR_GUILD_ALREADY_JOIN) {
                    guild.joinStatus = JoinStatus::JOINED;
                    const bool hasMain = std::ranges::any_of(
                        MyGuilds(), [](const auto& mine) { return mine && mine->isMainGuild; });
                    if (!hasMain) guild.isMainGuild = true;
                    guild.members.push_back(UserEx::ToProfile(ObservableUserData::User()));
                    Menu().ShowTop(false, self->m_targetGuild, {});
                    return;
                  }
                  // Any other refusal is treated as the application being gone: the guild leaves
                  // the player's list and the page closes. A dissolved guild's id is also noted in
                  // `MainViewArgs`.
                  guild.joinStatus = JoinStatus::JOIN_REQUEST_CANCEL;
                  RemoveMyGuild(guildId);
                  if (*result == packet::Result::ERROR_GUILD_DISSOLVED) {
                    Common::MainViewArgs::Instance()->DissolvedGuildId.insert(guildId);
                  }
                  self->Back();
                });
          });
}

void GuildTopView::SetMainGuild() {
  const int guildId = m_targetGuild->guildId;
  ObservableSocket::Request(message::ReqSetMainGuild{.guildId = guildId})
      .Subscribe(
          this,
          [this, guildId](const auto&) {
            m_targetGuild->isMainGuild = true;
            // Rewrites the flag on each entry so that the old main guild loses it: choosing 7
            // among 5, 7, 9 gives false, true, false. The page's record is set separately above,
            // as it may be another object than the list's.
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

// Serves `Join` and `SetMainGuild`. `CancelEntry` handles its own errors because a refusal there
// can change the record.
void GuildTopView::_dispErrorAndBack(const StreamError& e) {
  GuildUtility::DispErrorAndBackIfNotJoin(m_targetGuild, e);
}

void GuildTopView::SetActiveToGuildRankingHistoryButton() {
  if (!m_guildRankingHistoryButton) return;
  // 0 hides the button, 2 shows it to operation accounts only, and any other value, such as 1,
  // shows it to everybody.
  const int visibility = ToInt(TunableOf({"GUILD_TOP_RANKING_HISTORY_BUTTON_VISIBILITY", 1}));
  const bool isShown = visibility == 2 ? ObservableUserData::IsOperationAccount() : visibility != 0;
  m_guildRankingHistoryButton->Object().SetActive(isShown);
}

void GuildTopView::SetToGuildRankingHistoryParent(SceneObject& parent, int siblingIndex) {
  if (!m_guildRankingHistoryButton) return;
  // The local pose carries no offset into the new row, whose layout gives the button its slot.
  m_guildRankingHistoryButton->Object().SetParent(&parent, Keep::LocalPose);
  // The index counts among the new parent's children, so it is set after the move. -1 leaves the
  // button where `SetParent` put it.
  if (siblingIndex != -1) m_guildRankingHistoryButton->Object().SetSiblingIndex(siblingIndex);
}

// Shows the notice again from its start and the screen from its top, a frame later.
void GuildTopView::ShowLayout() {
  // The text stays off until the next frame, when it is switched on and the flow replayed.
  // Position 1 is the top of the scroll area.
  m_txtNotice->Object().SetActive(false);
  Observe::NextFrame().Subscribe(this, [this](Unit) {
    m_txtNotice->Object().SetActive(true);
    if (m_flowingNotice) m_flowingNotice->Play();
    m_scrollRect->SetVerticalPosition(1);
  });
}

// The fields without `Required` may be missing from a layout, and the code tests each of them
// before use. The others are used untested, so making one optional means adding a test wherever it
// is used.
void GuildTopView::Describe(Schema<GuildTopView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_txtGuildName).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_txtMasterName).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
  schema.VARNEX_FIELD(m_txtDescription).Required();
  schema.VARNEX_FIELD(m_goNoDescription);
  schema.VARNEX_FIELD(m_goNotice);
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
  schema.VARNEX_FIELD(m_imgBtnAction);
  schema.VARNEX_FIELD(m_conditionTag).Required();
  schema.VARNEX_FIELD(m_guildRankingHistoryButton);
}
VARNEX_COMPONENT(GuildTopView);

}  // namespace varnex::Main::Community::UserGuild
