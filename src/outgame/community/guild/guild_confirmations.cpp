/*
 * Confirms the weighty guild actions: dissolving, leaving, expelling a member and handing over the
 * lead. BeforeOpen stores the target, fills the window and arms the button; a completed long press
 * disarms it and calls the window's Confirm, which sends the request. On success the cached guild
 * data is changed to match the answer, a dialog appears and the window closes. Three of the
 * windows share SendConfirmed for this and step back when the dialog is dismissed, while the
 * hand-over steps back whenever it closes.
 */
#include "outgame/community/guild/guild_confirmations.h"

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/press_buttons.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using structure::Guild;

// Acts as a press of the back button. Given to a dialog as its callback, it waits until the player
// dismisses that dialog.
void Back() { Common::MainContentViewManager::Instance()->OnClickBackButton(); }

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Drops the guild from the player's list, marks the main guild the server names, and sorts.
void LeaveMyGuild(int guildId, int mainGuildId) {
  const auto& user = ObservableUserData::User();
  if (!user) return;
  std::erase_if(user->guildList,
                [guildId](const Ptr<Guild>& guild) { return guild && guild->guildId == guildId; });
  // With guilds 3, 7 and 9, leaving 7 while the server names 9 leaves 3 unmarked and 9 marked. If
  // the named id is not in the list, no guild stays marked.
  for (const Ptr<Guild>& guild : user->guildList)
    guild->isMainGuild = guild->guildId == mainGuildId;
  Community::UserGuild::GuildUtility::SortMyGuildList();
}

// What dissolving a guild and leaving it do with their answers alike.
auto LeavingMyGuild(int guildId) {
  // The generic parameter accepts any answer that has a mainGuildId. The id is captured by value,
  // because the lambda runs after Confirm has returned.
  return [guildId](const auto& answer) { LeaveMyGuild(guildId, answer.mainGuildId); };
}

void RemoveMember(const Ptr<Guild>& guild, const Ptr<structure::Profile>& member) {
  if (!guild || !member) return;
  // Members are matched by user id, not by pointer, so a separate Profile object of the same user
  // is removed as well.
  std::erase_if(guild->members, [&](const Ptr<structure::Profile>& each) {
    return each && each->userId == member->userId;
  });
}

std::string LastLoginText(const structure::Profile& profile) {
  return Network::WebSocket::DateTimeExt::Format03(
      Network::WebSocket::ServerDateTime::FromUnixTime(profile.lastLogin));
}

}  // namespace

// W is the concrete window, so the shared fields are registered in that window's own schema. Each
// window's Describe calls this before adding its own fields.
template <class Item>
template <class W>
void GuildConfirmWindow<Item>::DescribeCommon(Schema<W>& schema) {
  schema.template Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnOk).Required();
  schema.VARNEX_FIELD(m_btnCancel).Required();
  schema.VARNEX_FIELD(m_goCountDown).Required();
  schema.VARNEX_FIELD(m_longPress).Required();
}

// Wires the long press: the countdown shows only while the press is held, and nothing is sent
// unless the press runs to its end.
template <class Item>
void GuildConfirmWindow<Item>::OnWindowStart() {
  m_longPress->onStartPress.Subscribe(this, [this] { m_goCountDown->SetActive(true); });
  m_longPress->onStopPress.Subscribe(this, [this] { m_goCountDown->SetActive(false); });
  m_longPress->onFinish.Subscribe(this, [this] {
    // A press that finishes while the button is disabled is ignored. As the button is disabled
    // before Confirm, one arming sends at most one request, even if the player presses again while
    // the answer is on its way.
    if (!m_btnOk->IsInteractable()) return;
    m_goCountDown->SetActive(false);
    m_btnOk->SetInteractable(false);
    Confirm();
  });
  m_btnCancel->Clicked().Subscribe(this, [this] { this->Close(); });
}

// Undoes what an earlier confirmation left behind. Each BeforeOpen here ends with it; without it,
// a window opened again would still have its button disabled and ignore the press.
template <class Item>
void GuildConfirmWindow<Item>::Arm() {
  m_btnOk->SetInteractable(true);
  m_goCountDown->SetActive(false);
  m_longPress->Clear();
}

template <class Item>
void GuildConfirmWindow<Item>::ShowSuccess(TextKey title, TextKey message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(title), MainText(message), Back,
      MainText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE")));
}

// The path that dissolving, leaving and expelling share. Apply receives the answer itself, not the
// pointer to it, while failed receives the StreamError and decides alone what happens to the
// window, as nothing is closed here on failure.
template <class Item>
template <class Request, class Apply, class Failed>
void GuildConfirmWindow<Item>::SendConfirmed(Request request, Apply apply, TextKey title,
                                             TextKey message, Failed failed) {
  ObservableSocket::Request(std::move(request))
      .Subscribe(
          this,
          [this, apply, title, message](const auto& answer) {
            // The cached data is changed first, so it is up to date before the dialog can lead the
            // player back to a screen that shows it.
            apply(*answer);
            ShowSuccess(title, message);
            this->Close();
          },
          std::move(failed));
}

void GuildConfirmDissolve::BeforeOpen(const Ptr<Guild>& guild) {
  m_txtNotice->SetText(Format(MainText(TEXT_ID_MAIN("TX_GUILD_DISSOLVE_CONFIRM_INFO_03")),
                              Guild_Extensions::MemberNum(guild)));
  m_targetGuild = guild;
  m_guildInfo->SetData(guild);
  Arm();
}

void GuildConfirmDissolve::Confirm() {
  const int guildId = m_targetGuild->guildId;
  // A failure only shows the error: the guild stays in the player's list and the window is not
  // closed from here.
  SendConfirmed(message::ReqCloseGuild{.guildId = guildId}, LeavingMyGuild(guildId),
                TEXT_ID_MAIN("TX_GUILD_DISSOLVE_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_DISSOLVE_SUCCESS_MSG"), ShowErrorDialog);
}

void GuildConfirmDissolve::Describe(Schema<GuildConfirmDissolve>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_guildInfo).Required();
}
VARNEX_COMPONENT(GuildConfirmDissolve);

void GuildConfirmLeave::BeforeOpen(const Ptr<Guild>& guild) {
  m_targetGuild = guild;
  m_guildInfo->SetData(guild);
  Arm();
}

void GuildConfirmLeave::Confirm() {
  const int guildId = m_targetGuild->guildId;
  SendConfirmed(message::ReqLeaveGuild{.guildId = guildId}, LeavingMyGuild(guildId),
                TEXT_ID_MAIN("TX_GUILD_LEAVE_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_LEAVE_SUCCESS_MSG"), [this](const StreamError& error) {
                  // A failed leave may mean that the cached list is out of date, so dismissing the
                  // error closes the window and fetches the list anew. The Ref is tested because
                  // the window may be gone by then.
                  OutgameDialogManager::Instance()->ShowInfomationDialog(error, [self = Ref(this)] {
                    if (self) self->Close();
                    // Owned by the process rather than by the window, which has just been closed.
                    // CatchIgnore turns a failed fetch into a plain completion, so the step back
                    // happens either way, and only after the fetch is over.
                    ObservableUserData::GetGuildList().CatchIgnore().Subscribe(
                        ProcessOwner(), [](Unit) {}, [] {}, [] { Back(); });
                  });
                });
}

void GuildConfirmLeave::Describe(Schema<GuildConfirmLeave>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_guildInfo).Required();
}
VARNEX_COMPONENT(GuildConfirmLeave);

void GuildConfirmForceLeaveUser::SetData(const Ptr<structure::Profile>& profile,
                                         const Ptr<structure::GuildUserMessage>& message) {
  txtComment->SetText(message ? message->message : "");
  SetProfile(profile);
}

// The profile may be null, in which case the last login is left blank.
void GuildConfirmForceLeaveUser::SetProfile(const Ptr<structure::Profile>& profile) {
  WornHeroPicture::Load(*imgHero, profile);
  LoadedImage::Load(*imgIcon, ProfileExt::IconPath(profile));
  LoadedImage::Load(*imgRank, ProfileExt::BattleRankPath(profile));
  txtName->SetText(ProfileExt::Name(profile));
  txtLastLogin->SetText(profile ? LastLoginText(*profile) : "");
}

void GuildConfirmForceLeaveUser::Describe(Schema<GuildConfirmForceLeaveUser>& schema) {
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgRank).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtLastLogin).Required();
  schema.VARNEX_FIELD(txtComment).Required();
  // Not marked as required, unlike the fields above.
  schema.VARNEX_FIELD(layout);
}
VARNEX_COMPONENT(GuildConfirmForceLeaveUser);

void GuildConfirmForceLeave::BeforeOpen(const GuildAndMember& target) {
  m_targetGuild = target.first;
  m_targetProfile = target.second;
  Ptr<structure::GuildUserMessage> comment;
  // Takes the member's first message in the guild. If there is none, comment stays null and
  // SetData shows an empty text.
  for (const auto& message : m_targetGuild->guildUserMessage) {
    if (message && message->userId == m_targetProfile->userId) {
      comment = message;
      break;
    }
  }
  m_targetUserProfile->SetData(m_targetProfile, comment);
  Arm();
}

void GuildConfirmForceLeave::Confirm() {
  // Local copies go into the callbacks, so the answer is applied to the guild and member that were
  // confirmed, even if the window's targets have changed meanwhile.
  const Ptr<Guild> guild = m_targetGuild;
  const Ptr<structure::Profile> member = m_targetProfile;
  SendConfirmed(
      message::ReqForceLeaveGuild{.userId = member->userId, .guildId = guild->guildId},
      [guild, member](const auto&) { RemoveMember(guild, member); },
      TEXT_ID_MAIN("TX_GUILD_FORCE_LEAVE_SUCCESS_TITLE"),
      TEXT_ID_MAIN("TX_GUILD_FORCE_LEAVE_SUCCESS_MSG"),
      [this, guild, member](const StreamError& error) {
        OutgameDialogManager::Instance()->ShowInfomationDialog(error,
                                                               [self = Ref(this), guild, member] {
                                                                 // The member leaves the cached list after a failure
                                                                 // too, once the error is dismissed. This and the
                                                                 // step back do not depend on the window, so they
                                                                 // stand outside the test of self.
                                                                 RemoveMember(guild, member);
                                                                 if (self) self->Close();
                                                                 Back();
                                                               });
      });
}

void GuildConfirmForceLeave::Describe(Schema<GuildConfirmForceLeave>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_targetUserProfile).Required();
}
VARNEX_COMPONENT(GuildConfirmForceLeave);

void GuildConfirmMigration::OnWindowStart() {
  // The base call wires the long press and the cancel button; without it neither would respond.
  GuildConfirmWindow::OnWindowStart();
  // Every close steps back, including a cancel, which in the other windows only closes.
  OnClose.Subscribe(this, [] { Back(); });
}

void GuildConfirmMigration::BeforeOpen(const GuildAndMember& target) {
  m_guildInfo->SetData(target.first);
  m_targetGuild = target.first;
  m_targetProfile = target.second;
  LoadedImage::Load(*m_imgIcon, ProfileExt::IconPath(m_targetProfile));
  WornHeroPicture::Load(*m_imgHero, m_targetProfile);
  m_txtName->SetText(ProfileExt::Name(m_targetProfile));
  m_lastLogin->SetText(m_targetProfile ? LastLoginText(*m_targetProfile) : "");
  LoadedImage::Load(*m_imgRank, ProfileExt::BattleRankPath(m_targetProfile));
  Arm();
}

// Does not use SendConfirmed: its success dialog would call Back on top of the one that OnClose
// makes, and the player would go back two screens.
void GuildConfirmMigration::Confirm() {
  const Ptr<Guild> guild = m_targetGuild;
  const Ptr<structure::Profile> member = m_targetProfile;
  ObservableSocket::Request(message::ReqGuildMasterMigration{.guildId = guild->guildId,
                                                             .toGuildMasterId = member->userId})
      .Subscribe(
          this,
          [this, guild, member](const Ptr<message::ResGuildMasterMigration>& answer) {
            // Changes the guild object that was passed in, so other holders of the same pointer
            // see the new master at once.
            guild->guildMaster = member;
            if (const auto& user = ObservableUserData::User()) {
              for (const Ptr<Guild>& mine : user->guildList) {
                // The hand-over can change which guild is the main one. If the answer names 12,
                // guild 12 is marked and the others are cleared; no guild leaves the list.
                mine->isMainGuild = mine->guildId == answer->mainGuildId;
              }
            }
            // The close steps back to the hand-over list; OK only closes the dialog.
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                MainText(TEXT_ID_MAIN("TX_GUILD_MIGRATION_SUCCESS_TITLE")),
                MainText(TEXT_ID_MAIN("TX_GUILD_MIGRATION_SUCCESS_MSG")), {},
                MainText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE")));
            Close();
          },
          [this, guild, member](const StreamError& error) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                error, [self = Ref(this), guild, member] {
                  // After a failure the chosen member is dropped from the cached members, so the
                  // list of candidates no longer offers them. Closing then steps back through
                  // OnClose, so Back is not called here.
                  RemoveMember(guild, member);
                  if (self) self->Close();
                });
          });
}

void GuildConfirmMigration::Describe(Schema<GuildConfirmMigration>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_guildInfo).Required();
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_lastLogin).Required();
}
VARNEX_COMPONENT(GuildConfirmMigration);

}  // namespace varnex::Main::Windows
