#pragma once

#include <optional>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "net/server/result_exception.h"

namespace varnex::Main::Competition {

class CompeTopMainButton;
class CompeTopMatchingEffect;
class CompeTopState;

// The player's place in a tournament's battle queue or watch queue during its battle phase. It
// enters again every few seconds while queued, leaves while the room is covered and comes back
// with it, and turns failed requests into dialogs.
class CompeTopMatchingManager final : public Component {
 public:
  enum class EMatchingState {
    Init,
    Stop,
    RequestStop,
    Entry,
    RequestEntry,
    WaitEntry,
    PauseEntry,
    RequestPauseEntry,
    Watch,
    RequestWatch,
    WaitWatch,
    PauseWatch,
    RequestPauseWatch,
  };

  static void Describe(Schema<CompeTopMatchingManager>& schema);

  bool IsDisplayMatching() const;
  bool IsDisplayWatch() const;
  bool IsEntryState() const { return m_currentState == EMatchingState::Entry; }
  EMatchingState CurrentState() const { return m_currentState; }

  // Each does its work when subscribed, and gives one value or an error.
  Observable<> Init(const Ptr<CompeTopState>& aState, bool aIsReturnFromBattle);
  // With a wait it gives false at once, and what goes wrong later becomes a dialog.
  Observable<bool> Entry(float aWaitSecond);
  Observable<bool> Watch(float aWaitSecond);
  Observable<> Stop(bool aIsSkipRequest);
  Observable<> Pause();
  Observable<bool> Reconnect();

  void OnServerCancelMatching();
  // Cancels the timers and the leave under way; requests already sent go on.
  void Dispose();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  using ResultException = Network::WebSocket::ResultException;

  void ChangeState(EMatchingState state);
  void StartReEntryTimer();
  bool CanEntry() const;
  bool CanWatch() const;
  // False, after opening the rule window, when the main deck breaks the room's rules.
  bool CheckRegulation() const;
  using Caller = std::optional<Observer<bool>>;

  void SendEntry(Caller caller);
  void SendWatch(Caller caller);
  void ErrorStop(const StreamError& error, Caller caller);
  // The answer of a request sent before the room was left or changed is not this room's.
  bool IsCurrent(int generation) const { return generation == m_generation; }
  void ResetWatchInfo();
  int RoomId() const;
  void Leave(EMatchingState during, EMatchingState after, Observer<Unit> observer, bool isPause);

  Ref<CompeTopMatchingEffect> m_matchingEffect;
  Ref<CompeTopMainButton> m_compeMainButton;
  Ptr<CompeTopState> m_state;
  EMatchingState m_currentState = EMatchingState::Init;
  Subscription m_disposableWaitEntry;
  Subscription m_disposableLeave;
  Subscription m_disposableWaitMatch;
  int m_generation = 0;
};

}  // namespace varnex::Main::Competition
