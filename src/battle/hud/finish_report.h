#pragma once

#include "engine/base/event.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

class StreamError;

// Tells the game server how a battle ended, in the form that its mode asks for, and takes the
// answer into the caches. A refused report ends in a dialog that leads home.
class BattleFinishReport : public Owner {
 public:
  // Complete at once if no report is due.
  void Send();
  bool IsComplete() const { return m_resultRequestState == EResultRequestState::Complete; }
  // Absent unless the answer had something for the result screens.
  const Ptr<message::ResFinishBattle>& Result() const { return m_battleResult; }

  // The report of an online battle, as far as the battle itself knows it.
  static Ptr<message::ReqFinishBattle> BuildPlayerRequest();

 private:
  enum class EResultRequestState { None, Requesting, Complete };

  template <class Request, class Handler>
  void Post(Request request, Handler onAnswer);
  void SendOnline();
  void SendAudience();
  void SendSingle();
  void SendTutorial();
  void KeepResult(const Ptr<message::ResFinishBattle>& answer);
  void ShowFailure(const StreamError& error);

  EResultRequestState m_resultRequestState = EResultRequestState::None;
  Ptr<message::ResFinishBattle> m_battleResult;
};

}  // namespace varnex
