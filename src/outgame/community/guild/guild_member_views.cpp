/*
 * Runs three pages over one guild: choosing a new master, removing a member and answering join
 * requests. Ready must hand over the guild before a page is displayed, as the code reads through
 * m_targetGuild without a check. In OnStart each page gives m_reread a way to read again, a text
 * of what is shown and a redraw. On the join page, Resolved updates the guild, the held applicants
 * and the rows together once a request is answered.
 */
#include "outgame/community/guild/guild_member_views.h"

#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild/guild_member_rows.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using structure::Guild;
namespace {

// Every member but the master.
std::vector<GuildProfileItem> MemberRows(const Ptr<Guild>& guild, EGuildProfileComponentType type) {
  std::vector<GuildProfileItem> rows;
  // Without a master the id falls back to 0, so members with any other userId are all listed. With
  // master 7 and members 7, 9 and 12, the rows are 9 and 12.
  const int masterId = guild->guildMaster ? guild->guildMaster->userId : 0;
  for (const Ptr<structure::Profile>& member : guild->members) {
    if (member && member->userId != masterId) {
      rows.push_back({.Type = type, .profile = member, .guild = guild});
    }
  }
  return rows;
}

}  // namespace

void GuildMigrationSelectView::OnStart() {
  MainContentView::OnStart();
  m_reread.Start(
      *this, RereadGuildInto(m_targetGuild), [this] { return GuildLook(m_targetGuild); },
      [this] { Fill(); });
}

Observable<bool> GuildMigrationSelectView::BeforeDisplay(MainContentView*) {
  // The page waits for the guild to be read and keeps the new pointer before Fill, so the rows
  // carry that guild into the confirmation their button opens.
  return ObservableUserData::GetGuildInfo(m_targetGuild).Select([this](const Ptr<Guild>& guild) {
    m_targetGuild = guild;
    Fill();
    return true;
  });
}

void GuildMigrationSelectView::Fill() {
  m_guildProfileList->SetData(MemberRows(m_targetGuild, EGuildProfileComponentType::Migration));
}

void GuildMigrationSelectView::Describe(Schema<GuildMigrationSelectView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildProfileList).Required();
}
VARNEX_COMPONENT(GuildMigrationSelectView);

void GuildForceLeaveView::OnStart() {
  MainContentView::OnStart();
  m_reread.Start(
      *this, RereadGuildInto(m_targetGuild), [this] { return GuildLook(m_targetGuild); },
      [this] { Fill(); });
}

// The members that the guild page read are shown at once, and read again behind them.
Observable<bool> GuildForceLeaveView::BeforeDisplay(MainContentView*) {
  Fill();
  m_reread.Now();
  return Observe::Return(true);
}

void GuildForceLeaveView::BeforeDisplayOnBack(MainContentView*) {
  // Draws the held guild first, so the rows do not wait for the read that follows.
  Fill();
  m_reread.Now();
}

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

// The applications come and go on the applicants' devices as the members do, so the page reads
// them again with the guild, and draws its rows again as well as its count.
void GuildCheckEntryView::OnStart() {
  MainContentView::OnStart();
  m_reread.Start(
      *this, [this] { return ReadAgain(); },
      [this] { return GuildLook(m_targetGuild) + ApplicantsLook(); },
      [this] {
        ShowCount();
        ShowApplicants();
      });
}

void GuildCheckEntryView::ShowCount() {
  SetText(*m_txtNumMembers, Guild_Extensions::MemberNum(m_targetGuild));
  SetText(*m_txtNumMemberLimit, m_targetGuild->memberCapacity);
}

Observable<Ptr<message::ResGetGuildJoinRequest>> GuildCheckEntryView::RequestApplicants() const {
  return ObservableSocket::Request(
      message::ReqGetGuildJoinRequest{.guildId = m_targetGuild->guildId});
}

// An answer read before the player approved or rejected someone may still list them, so it is
// dropped, and the next read brings the list. The page owns the read, so it outlives neither.
Observable<> GuildCheckEntryView::ReadAgain() {
  const int resolvedBefore = m_resolved;
  // The applicants are requested only after the guild read has delivered, and the request takes
  // its id from m_targetGuild as it stands then.
  return RereadGuildInto(m_targetGuild)()
      .SelectMany([this](Unit) { return RequestApplicants(); })
      .Do([this, resolvedBefore](const Ptr<message::ResGetGuildJoinRequest>& answer) {
        // If m_resolved was 2 when the read began and a rejection has made it 3, the answer is
        // dropped and m_applicants stays as Resolved left it.
        if (answer && m_resolved == resolvedBefore) m_applicants = answer->requestUsers;
      })
      .AsUnit();
}

std::string GuildCheckEntryView::ApplicantsLook() const {
  std::string look;
  // Each applicant gives one line, such as "12 abc" for userId 12 and name abc, so an applicant
  // who is new, gone, renamed or moved changes the text.
  for (const auto& user : m_applicants) {
    if (user) look += fmt::format("{} {}\n", user->userId, user->name);
  }
  return look;
}

void GuildCheckEntryView::ShowApplicants() {
  std::vector<GuildProfileItem> rows;
  for (const auto& user : m_applicants) {
    // The callback holds a Ref and checks it, because the answer to a request may come after the
    // page is gone.
    rows.push_back({.Type = EGuildProfileComponentType::CheckEntry,
                    .profile = user,
                    .guild = m_targetGuild,
                    .onTapCallbackCheckEntry = [self = Ref(this)](const GuildProfileItem& row,
                                                                  bool isApproved) {
                      if (self) self->Resolved(row, isApproved);
                    }});
  }
  // With nobody left to answer, the flag on the shared guild is cleared; finding applicants does
  // not set it.
  if (rows.empty()) m_targetGuild->isQueueRequest = false;
  m_guildProfileList->SetData(std::move(rows));
}

Observable<bool> GuildCheckEntryView::BeforeDisplay(MainContentView*) {
  ShowCount();
  return RequestApplicants()
      .Select([this](const Ptr<message::ResGetGuildJoinRequest>& answer) {
        m_applicants = answer->requestUsers;
        ShowApplicants();
        return true;
      })
      .Catch([](const StreamError& error) {
        // The error is passed on only from the dialog's callback, so the display fails after the
        // player has been told why.
        return Observe::Create<bool>([error](const Observer<bool>& observer) {
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              error, [observer, error] { observer.OnError(error); });
        });
      });
}

void GuildCheckEntryView::Resolved(const GuildProfileItem& row, bool isApproved) {
  // Raised before the lists change, so that a ReadAgain already under way finds a different number
  // and drops its applicants.
  ++m_resolved;
  if (isApproved) {
    // The new member joins the held guild at once, so the count is redrawn without waiting for a
    // read. The rows point to this same guild.
    m_targetGuild->members.push_back(row.profile);
    ShowCount();
  }
  // Compares by userId and not by pointer, since a later read can bring another Profile object for
  // the same player. A null on either side matches nothing.
  const auto isTheRow = [&row](const auto& user) {
    return user && row.profile && user->userId == row.profile->userId;
  };
  // The applicant must leave m_applicants as well as the rows, or the next ShowApplicants would
  // bring the row back.
  std::erase_if(m_applicants, isTheRow);
  ItemList<GuildProfileItem>& rows = m_guildProfileList->DataSource();
  const int index =
      rows.FindIndex([&isTheRow](const GuildProfileItem& each) { return isTheRow(each.profile); });
  // A negative index means that the row is no longer listed, for instance after a redraw.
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
