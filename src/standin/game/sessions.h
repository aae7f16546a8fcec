#pragma once

#include "standin/game/commands.h"

// Who is who: members of the platform, their accounts and their session tickets.
namespace varnex::standin {

// The answer to a user's last request that succeeded, in case its device sends it again: kept as
// it was written, so that it goes out again without being read and written anew. A written record
// is stored as its bytes, so the stored form is the one that the record itself once had.
struct LastAnswer {
  static constexpr const char* kKind = "last answer";
  auto Fields() { return std::tie(requestDigest, answer, device); }

  std::string requestDigest;
  // A written packet::Rpc.
  std::string answer;
  // Who asked, as Sessions::DeviceMark tells it: another device of the account may send a request
  // with the same id and the same bytes, which is not this one again.
  std::string device;
};

namespace Sessions {

// 0 for a member without an account.
int UserIdOf(GameServer& server, const std::string& member);
// Takes the account from its member, and the member from any other account.
void Assign(const Account& account, const std::string& member);

// A member who has just proved who they are may make or take over an account, from that address.
void NoteAuthenticated(const Call& call, const std::string& member);
void RequireAuthenticated(const Call& call, const std::string& member);
void ForgetAuthenticated(GameServer& server, const std::string& member);
// Once the member has an account: an authentication of it from another address makes none, and
// only the one that signed up asks again for the same account.
void ForgetAuthenticatedElsewhere(const Call& call, const std::string& member);

// An account has one ticket at a time. `isSameDevice` when the request that asks for it comes on
// the connection that was last told that the account's ticket had run out or that its data had
// changed, as the device whose ticket it was authenticates again there
// (GameServer::WasToldToSignInAgain): nothing that a sign-in carries tells one device from another.
std::string IssueTicket(const Account& account, bool isSameDevice = false);
void RevokeTicket(const Account& account);
// Tells the account's sessions apart: the same while its ticket lasts, another after each sign-in.
std::string SessionMark(const Account& account);
// Tells the account's devices apart: the same while the ticket lasts and when the device whose
// ticket ran out, or whose data changed, authenticates again on the connection that was told so,
// another after every other sign-in. Empty for a ticket given by an older stand-in.
std::string DeviceMark(GameServer& server, int userId);
void ExpireTicket(const Account& account);
// Ends the session that the account's ticket holds at its next look at the server: its game is
// told that the data changed and signs in anew, which brings the account as it now is.
void AskToReload(const Account& account);
// Refuses a request that carries a ticket of such a session.
void RequireCurrentData(GameServer& server, const packet::Session& header);
// A login brings the account as it is.
void NoteSignedIn(const Account& account);
// Refuses the request unless the header holds the live ticket of its user.
void CheckTicket(GameServer& server, const packet::Session& header);
// Whether the ticket is the one that the user was last given, live or run out: a signed-in
// player's, as a command open to guests may ask of its sender.
bool HoldsTicket(GameServer& server, int userId, const std::string& ticket);
// Whether the first bytes of a frame still coming are those of a signed-in player's request: the
// envelope's session, its first field as every client writes it, holds the ticket that its user was
// last given, live or run out. Nothing that a guest sends takes more than a few kB.
bool HeadHoldsTicket(GameServer& server, std::span<const uint8_t> head);
// The same of a frame to a lobby server, whose envelope holds its session in the same way.
bool LobbyHeadHoldsTicket(GameServer& server, std::span<const uint8_t> head);
// Whether an authentication proves its member: by the platform's ticket, or by the developer path,
// which has none and is trusted.
bool ProvesMember(const packet::Session& header, const message::ReqAuth& request);
// The user whose ticket the first bytes of such a frame hold, as those two tell it; 0 for none.
int TicketHolderOf(GameServer& server, std::span<const uint8_t> head);
// The account of the member whose authentication the whole frame is and proves; 0 for none.
int AuthenticatedUserOf(GameServer& server, std::span<const uint8_t> frame);
int LobbyTicketHolderOf(GameServer& server, std::span<const uint8_t> head);

}  // namespace Sessions
}  // namespace varnex::standin
