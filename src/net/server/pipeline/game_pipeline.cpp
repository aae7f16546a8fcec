/*
 * Gives the shared request queue its meaning for the game server: the address, the header fields
 * and what an answer leads to. The base pipeline shows each readable frame to Inspect, and passes
 * to Settle only the answer that matches the request in flight. Settle ends the session, signs in
 * again, fails the request, asks the player, or stores credentials and seat and then delivers. The
 * credentials in m_session are copied into a header just before it is written, so a request that
 * waited through a new sign-in leaves with the new ticket.
 */
#include "net/server/pipeline/game_pipeline.h"

#include "app/game_status.h"
#include "engine/base/format.h"
#include "net/battle/battle_network_context.h"
#include "net/server/result_exception.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/sign_in.h"

namespace varnex::Network::WebSocket {
namespace {

using namespace message;
using enum packet::Result;

// Results are compared by number. From this one on, Settle fails just the one request and the
// queue goes on; a lower failure that has no case of its own keeps the request and is put to the
// player.
constexpr packet::Result kFirstGameRuleCode = ERROR_MATCHING_ROOM_NOT_FOUND;

template <class Message>
Ptr<Message> Carried(const packet::GamePacket& frame) {
  return frame.rpc ? frame.rpc->Get<Message>() : nullptr;
}

// The empty text is ruled out by itself, since all_of holds for an empty range. "a-1.b" passes,
// while "a:80" and "a/b" do not, so no port or path gets into the host name.
bool IsHostName(const std::string& text) {
  // Taken as unsigned char because std::isalnum is undefined for negative values other than EOF.
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
  return !text.empty() && std::ranges::all_of(text, isAllowed);
}

}  // namespace

std::string GamePipeline::GetUrl() const {
  const AcGameStatus& status = *AcGameStatus::Instance();
  return Format(status.WebSocketAddress, status.HostName, status.WebSocketPort);
}

// Goes past the queue, so it neither waits for the request in flight nor starts a time-out. The
// answer is caught by Inspect and never reaches Match.
bool GamePipeline::SendHeartbeat(int seqNo) {
  if (!connection.Exists()) return false;
  SendBeside({.userId = m_session.userId}, Rpc::kIdOf<ReqHeartbeat>,
             MakePtr<ReqHeartbeat>(ReqHeartbeat{.seqNo = seqNo}));
  return true;
}

void GamePipeline::Prepare(Session& header) const {
  header.useQLM = AcGameStatus::Instance()->UseQlm;
}

void GamePipeline::Stamp(Session& header) const {
  header.userId = m_session.userId;
  header.ticket = m_session.ticket;
  header.ios = m_session.ios;
}

bool GamePipeline::Inspect(const packet::GamePacket& frame) {
  const Ptr<ResHeartbeat> heartbeat = Carried<ResHeartbeat>(frame);
  if (heartbeat) rcvHeartbeat.SetValue(heartbeat->seqNo);
  return heartbeat != nullptr;
}

// For these AskPlayer offers no way to close the dialog without a retry.
bool GamePipeline::IsRetryOnlyRequest(const Rpc& rpc) const {
  return rpc.Has<ReqAuth>() || rpc.Has<ReqLogin>() || rpc.Has<ReqPrepareBattle>() ||
         rpc.Has<ReqStartBattle>() || rpc.Has<ReqFinishBattle>() ||
         rpc.Has<ReqFinishSingleBattle>() || rpc.Has<ReqChangeSaveDataConnectStatus>();
}

bool GamePipeline::IsSilentPacket(const packet::GamePacket& frame) const {
  return Carried<ReqSendErrorReport>(frame) || Carried<ReqRecordResourceStatus>(frame);
}

bool GamePipeline::IsLogged(const Rpc& rpc) const { return !rpc.Has<ResGetReplayData>(); }

// The order matters: results that end the session or change the host count even for a sign-in
// answer, and m_auth is tested before the expired ticket, so that a failed sign-in does not start
// another one.
void GamePipeline::Settle(const Frame& answer) {
  const packet::Result result = answer->session->result;
  switch (result) {
    case ERROR_INVALID_TICKET:
    case ERROR_DATA_MISMATCH:
    case ERROR_UNDER_MAINTENANCE:
    case ERROR_DATA_RELOAD: return EndSession(*answer);
    case ERROR_VERSION_GREATER: return MoveToReviewHost(*answer);
    default: break;
  }
  if (m_auth) return OnAuthenticatedAgain(*answer);
  if (result == ERROR_EXPIRED_TICKET) return AuthenticateAgain();
  if (result != SUCCESS) log->Debug("Result is not success.: Result={}", EnumName(result));
  if (result >= kFirstGameRuleCode) return Fail(ResultException(result));
  if (result != SUCCESS) return AskPlayer(result, ResultException(result), answer->session);
  TakeCredentials(*answer);
  // Before Deliver, which takes the request off the queue and clears m_current; the caller's
  // handler also finds the seat already stored.
  TakeSeat(*answer);
  Deliver(*answer);
}

// The request that met the expired ticket stays in the queue behind this one and is sent again
// once the sign-in succeeds.
void GamePipeline::AuthenticateAgain() {
  AcGameStatus& status = *AcGameStatus::Instance();
  const auto& platformTicket = Global<ServerHooks>().platformTicket;
  const auto request = MakePtr<ReqAuth>();
  request->sno = status.userSno;
  request->onetiemPass = platformTicket ? platformTicket() : "";
  request->version = status.GetVersion();
  request->protoVer = static_cast<int>(ReqAuth::ProtocolVersion::VERSION);
  SendFirst(Rpc::kIdOf<ReqAuth>, request);
}

void GamePipeline::OnAuthenticatedAgain(const packet::GamePacket& answer) {
  log->Debug("ResAuth.: requestId={}", answer.session->reqestId);
  // Reset before Finish starts the next request, whose answer must be settled as an ordinary one.
  m_auth = false;
  const Ptr<ResAuth> auth = Carried<ResAuth>(answer);
  if (answer.session->result != SUCCESS) {
    log->Debug("auth is faild.");
    FailAndClear("Auth Error!!!");
    ShowErrorDialog(answer.session->result, answer.session, ButtonMode::RETRY);
  } else if (!auth || !auth->isRegisterd) {
    log->Error("auth is faild!!");
    FailAndClear("Unregistered Error!!!");
    ShowErrorDialog(SUCCESS, nullptr, ButtonMode::CLOSE);
  } else {
    // Before Finish, because the next request may be stamped as soon as it starts.
    TakeCredentials(answer);
    Finish();
  }
}

// The request stays current, so a retry sends it again, to the new host if the name was accepted.
void GamePipeline::MoveToReviewHost(const packet::GamePacket& answer) {
  const Ptr<ResAuth> auth = Carried<ResAuth>(answer);
  if (auth && IsHostName(auth->reviewHost)) AcGameStatus::Instance()->HostName = auth->reviewHost;
  connection.Close();
  ShowErrorDialog(ERROR_TIMEOUT, nullptr, ButtonMode::RETRY);
}

void GamePipeline::TakeCredentials(const packet::GamePacket& answer) {
  if (const Ptr<ResAuth> auth = Carried<ResAuth>(answer); auth && auth->isRegisterd) {
    m_session.userId = auth->userId;
    m_session.ticket = auth->ticket;
  } else if (const Ptr<ResCreateUser> created = Carried<ResCreateUser>(answer)) {
    m_session.userId = created->userId;
    m_session.ticket = created->ticket;
  }
}

// The battle that the request in flight announced is the one whose seat the answer tells of.
void GamePipeline::TakeSeat(const packet::GamePacket& answer) const {
  const Ptr<ResPrepareBattle> prepared = Carried<ResPrepareBattle>(answer);
  const Ptr<ReqPrepareBattle> announced =
      m_current ? Carried<ReqPrepareBattle>(*m_current) : nullptr;
  if (!prepared || !announced) return;
  Global<BattleNetworkContext>().preparedSeat = {.battleId = announced->battleId,
                                                 .token = prepared->seatToken};
}

}  // namespace varnex::Network::WebSocket
