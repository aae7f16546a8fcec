#include "engine/base/hash.h"
#include "engine/base/packed_content.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "protocol/message/account.h"
#include "protocol/message/friend.h"
#include "protocol/message/sign_in.h"
#include "standin/clock.h"
#include "standin/content/content_server.h"
#include "standin/game/account/account_facts.h"
#include "standin/game/account/maintenance.h"
#include "standin/game/limits.h"
#include "standin/game/rankings/seasons.h"
#include "standin/game/sessions.h"
#include "standin/lobby/lounges.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

using namespace message;
using enum packet::Result;

constexpr size_t kMaxMemberLength = 128;

// Takes as long wherever the two differ.
bool IsSameSecret(const std::string& given, const std::string& expected) {
  return Sha256(given) == Sha256(expected);
}

// New accounts made from each address lately: a sign-up costs one shared pass, so without a bound
// one machine could make accounts as fast as it asks.
class SignUps : public Service {
 public:
  static constexpr int kMostPerAddress = 30;
  static constexpr double kWindowSeconds = 60 * 60;

  explicit SignUps(Standin& standin) : m_clock(standin.GetClock()) {}

  bool MayMake(const std::string& address) {
    std::deque<double>& made = m_made[address];
    while (!made.empty() && m_clock.Seconds() - made.front() >= kWindowSeconds) made.pop_front();
    const bool may = std::ssize(made) < kMostPerAddress;
    if (made.empty()) m_made.erase(address);
    return may;
  }
  void Made(const std::string& address) { m_made[address].push_back(m_clock.Seconds()); }

 private:
  Clock& m_clock;
  std::map<std::string, std::deque<double>> m_made;
};

const bool kSignUpsRegistered = RegisterService<SignUps>();

ContentServer& Content(const Call& call) { return call.server.Host().Get<ContentServer>(); }

void Auth(const Call& call, const ReqAuth& request, ResAuth& answer) {
  Require(request.protoVer == static_cast<int>(ReqAuth::ProtocolVersion::VERSION),
          ERROR_VERSION_PROTOCOL);
  Require(!request.sno.empty() && request.sno.size() <= kMaxMemberLength);
  Require(Sessions::ProvesMember(call.header, request), ERROR_AUTH);
  answer.assetBundleServerUrl = Content(call).BundleUrl();
  answer.webViewUrl = Content(call).Origin() + "/web";

  const int userId = Sessions::UserIdOf(call.server, request.sno);
  answer.isSalvageAccount =
      userId != 0 && call.server.AccountOf(userId).State<AccountFacts>().isSalvage;
  if (userId == 0 || answer.isSalvageAccount) return Sessions::NoteAuthenticated(call, request.sno);
  const Account account = call.server.AccountOf(userId);
  answer.isRegisterd = true;
  answer.userId = userId;
  answer.ticket = Sessions::IssueTicket(
      account, call.server.WasToldToSignInAgain(call.peer, userId, Sessions::SessionMark(account)));
  // A client that has just started counts its requests from 1 again.
  if (call.header.userId != userId) account.State<LastAnswer>() = {};
}

// Until the member logs in, asking again gives the same account.
Account AccountFor(const Call& call, const std::string& member, const std::string& name,
                   int iconNo) {
  Sessions::RequireAuthenticated(call, member);
  if (const int userId = Sessions::UserIdOf(call.server, member))
    return call.server.AccountOf(userId);
  SignUps& signUps = call.server.Host().Get<SignUps>();
  Require(signUps.MayMake(call.peer.Address()), ERROR_RESTRICT_USER_REJECTED);
  signUps.Made(call.peer.Address());
  const Account account = Account::Create(call.server, name, iconNo);
  Sessions::Assign(account, member);
  Sessions::ForgetAuthenticatedElsewhere(call, member);
  return account;
}

void CreateUser(const Call& call, const ReqCreateUser& request, ResCreateUser& answer) {
  Require(IsSameSecret(request.onetiemPass, Settings::Text("sign_up_pass")), ERROR_AUTH);
  const int longestName = ToInt(call.server.Tables().Figure({"PROFILE_TEXT_LIMIT", 1}));
  Require(HasVisibleCharacter(request.name) && Utf16Length(request.name) <= longestName &&
          !HasControlCharacters(request.name, Lines::One) &&
          PassesWordCheck(call.server, request.name));
  const Account account = AccountFor(call, request.sno, request.name, request.iconNo);
  if (std::exchange(account.State<AccountFacts>().isSalvage, false))
    account.User().name = request.name;
  answer.userId = account.Id();
  answer.ticket = Sessions::IssueTicket(account);
}

// A nameless account that only holds an inquiry code, until the member signs up or takes one over.
void CreateUserForSalvage(const Call& call, const ReqCreateUserForSalvage& request,
                          ResCreateUserForSalvage& answer) {
  const Account account = AccountFor(call, request.sno, "", 0);
  account.State<AccountFacts>().isSalvage = account.User().name.empty();
  answer.inquiryCode = account.User().inquiryCode;
}

void Login(const Call& call, const ReqLogin& request, ResLogin& answer) {
  Require(request.userId == call.userId, ERROR_AUTH);
  const Account me = call.Me();
  Sessions::ForgetAuthenticated(call.server, me.User().sno);
  Sessions::NoteSignedIn(me);
  // A login starts a run of the client, which has muted nobody yet.
  call.server.Host().Get<Lounges>().ForgetChatBlocks(me.Id());
  me.User().lastLogin = call.server.Now();
  me.State<AccountFacts>().linkedWith = request.saveConnectAccountType;
  answer.user = me.UserRecord();
  answer.innerAccountType = me.State<AccountFacts>().innerAccountType;
  answer.twitter_screen_name = me.Profile()->twitterScreenName;
  answer.assetBundleServerUrl = Content(call).BundleUrl();
  answer.isMaintenance = IsUnderMaintenance(call.server);
}

void ChangeSaveDataConnectStatus(const Call& call, const ReqChangeSaveDataConnectStatus& request,
                                 ResChangeSaveDataConnectStatus&) {
  call.Me().State<AccountFacts>().linkedWith = request.saveConnectAccountType;
}

void GetUser(const Call& call, const ReqUser& request, ResUser& answer) {
  const Account account = call.server.AccountOf(request.userId);
  answer.user = account.Id() == call.userId ? account.UserRecord() : account.PublicUserRecord();
}

// For a member who has to choose between two accounts, perhaps before signing up.
void GetSimpleUserFromSno(const Call& call, const ReqGetSimpleUserFromSno& request,
                          ResGetSimpleUserFromSno& answer) {
  const int userId = Sessions::UserIdOf(call.server, request.sno);
  answer.isExist = userId != 0;
  if (!answer.isExist) return;
  const Ptr<structure::Profile> profile = call.server.AccountOf(userId).Profile();
  answer.userName = profile->name;
  answer.battleRank = profile->battleRank;
  answer.lastLogin = profile->lastLogin;
}

// Maintenance and changed data are told by the result code, so any answer means that the server
// is up and the caller's data current. Screens ask before they load what they show.
void GetServerStatus(const Call& call, const ReqGetServerStatus&, ResGetServerStatus& answer) {
  // Asked without a ticket as well, so the season that has begun since is brought in here for a
  // signed-in caller, whose data its reset changes.
  if (Sessions::HoldsTicket(call.server, call.header.userId, call.header.ticket)) {
    BringToSeason(call.server.AccountOf(call.header.userId));
  }
  Sessions::RequireCurrentData(call.server, call.header);
  answer.isMaintenance = IsUnderMaintenance(call.server);
}

void GetManifestCrc(const Call& call, const ReqGetManifestCrc&, ResGetManifestCrc& answer) {
  const Path served = call.server.Host().GetOptions().content / PackedContent::kServerFolder;
  answer.manifestCrc = ReadFile(served / PackedContent::kPlatformFolder / "manifest_crc.txt");
}

const bool kRegistered = Handle(Auth, Access::Guest) && Handle(CreateUser, Access::Guest) &&
                         Handle(CreateUserForSalvage, Access::Guest) &&
                         Handle(GetServerStatus, Access::Guest) &&
                         Handle(GetManifestCrc, Access::Guest) && Handle(Login) &&
                         Handle(GetSimpleUserFromSno, Access::Guest) &&
                         Handle(ChangeSaveDataConnectStatus) && Handle(GetUser);

}  // namespace
}  // namespace varnex::standin
