/*
 * Runs a player's search for a battle, or for a match to watch, as a state machine in which
 * m_currentState decides what a call may do. Init supplies the room; Entry and Watch check the
 * state and send a request at once or after a wait. The answer comes back through ChangeState,
 * which redraws the display and arms the timer for the next entry. Stop and Pause share Leave for
 * giving up a place, and Reconnect resumes what Pause remembered. Until Init has supplied a room,
 * CanEntry and CanWatch are false.
 */
#include "outgame/tournaments/room/compe_top_matching_manager.h"

#include "data/compe_records.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/regulation_checks.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_main_button.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "outgame/tournaments/room/compe_top_widgets.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {

using State = CompeTopMatchingManager::EMatchingState;
using packet::Result;

namespace {

bool IsOneOf(State state, std::initializer_list<State> states) {
  return std::ranges::find(states, state) != states.end();
}

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

}  // namespace

void CompeTopMatchingManager::Describe(Schema<CompeTopMatchingManager>& schema) {
  schema.VARNEX_FIELD(m_matchingEffect);
  schema.VARNEX_FIELD(m_compeMainButton);
}

void CompeTopMatchingManager::OnCreate() {
  // The state already starts as Init, so the first ChangeState(State::Init) finds no change and
  // would not stop the effect. It is stopped here instead.
  if (m_matchingEffect) m_matchingEffect->Stop();
}

void CompeTopMatchingManager::OnDestroy() { Dispose(); }

bool CompeTopMatchingManager::IsDisplayMatching() const {
  // Request and wait states count as queued too, so the display holds while an entry is repeated:
  // Entry, RequestEntry and Entry again all give true. The pause states give false.
  return IsOneOf(m_currentState, {State::Entry, State::RequestEntry, State::WaitEntry});
}

bool CompeTopMatchingManager::IsDisplayWatch() const {
  return IsOneOf(m_currentState, {State::Watch, State::RequestWatch, State::WaitWatch});
}

int CompeTopMatchingManager::RoomId() const {
  return m_state && m_state->RoomInfo() ? m_state->RoomInfo()->roomId : 0;
}

bool CompeTopMatchingManager::CanEntry() const {
  const auto room = m_state ? m_state->RoomInfo() : nullptr;
  // An owner who does not battle cannot queue. CanWatch leaves this test out, so the same owner
  // may still watch.
  return room && room->isJoined && !CompetitionRoom_Extensions::IsOwnerAndDontBattle(room) &&
         room->competitionState == common::CompetitionState::STATE_BATTLE;
}

bool CompeTopMatchingManager::CanWatch() const {
  const auto room = m_state ? m_state->RoomInfo() : nullptr;
  return room && room->isJoined && room->competitionState == common::CompetitionState::STATE_BATTLE;
}

void CompeTopMatchingManager::ChangeState(State state) {
  // Stored first, because IsDisplayMatching and IsDisplayWatch below read m_currentState.
  const State old = std::exchange(m_currentState, state);
  if (state != old) {
    if (m_matchingEffect) {
      if (IsDisplayMatching()) {
        m_matchingEffect->PlayBattleMatching();
      } else if (IsDisplayWatch()) {
        m_matchingEffect->PlayWatchMatching();
      } else {
        m_matchingEffect->Stop();
      }
    }
    if (m_compeMainButton && m_state) m_compeMainButton->UpdateView(m_state);
  }
  // Dropped on each call, even when the state stays the same, so at most one countdown runs. A
  // request state leaves it off, and the answer that brings back Entry or Watch starts a full new
  // one.
  m_disposableWaitMatch.Dispose();
  if (state == State::Entry || state == State::Watch) StartReEntryTimer();
}

// While queued, the entry goes again every few seconds. An entry that the server refuses for the
// deck's rules stops the queue, rather than showing the player as queued.
void CompeTopMatchingManager::StartReEntryTimer() {
  m_disposableWaitMatch = Observe::Timer(TunableOf({"COMPE_UI_WAIT_TIME", 6})).Subscribe([this] {
    // The room is tested again when the timer fires, since its phase may have moved on during the
    // countdown. Once the battle phase is over, the last branch stops the search without a
    // request.
    if (m_currentState == State::Entry && CanEntry()) {
      // A wait of 0 gives the server's real answer. With a longer wait the value would be an
      // immediate false, which this handler would turn into Stop.
      Entry(0).Subscribe(
          this, [this](bool entered) { ChangeState(entered ? State::Entry : State::Stop); },
          [this] { ChangeState(State::Stop); });
    } else if (m_currentState == State::Watch && CanWatch()) {
      Watch(0).Subscribe(
          this, [this](bool watching) { ChangeState(watching ? State::Watch : State::Stop); },
          [this] { ChangeState(State::Stop); });
    } else {
      ChangeState(State::Stop);
    }
  });
}

Observable<> CompeTopMatchingManager::Init(const Ptr<CompeTopState>& aState,
                                           bool aIsReturnFromBattle) {
  return Observe::Create<Unit>([this, aState, aIsReturnFromBattle](const Observer<Unit>& observer) {
    m_state = aState;
    // Marks requests sent earlier as outdated: one sent under 3 finds 4 on its return, so
    // IsCurrent gives false for it.
    ++m_generation;
    m_disposableWaitEntry.Dispose();
    ChangeState(State::Init);
    const auto room = m_state ? m_state->RoomInfo() : nullptr;
    // Outside the battle phase nothing is queued and the watch choice is cleared, yet the caller
    // still gets its value, so a chain built on Init goes on.
    if (!room || room->competitionState != common::CompetitionState::STATE_BATTLE) {
      ResetWatchInfo();
      observer.OnNext({});
      observer.OnCompleted();
      return;
    }
    const float wait = aIsReturnFromBattle ? TunableOf({"COMPE_UI_WAIT_TIME", 5})
                                           : TunableOf({"COMPE_UI_WAIT_TIME", 1});
    const bool isWatch = m_state->WatchInfo->State == ECompeWatchState::SelectedWait;
    (isWatch ? Watch(wait) : Entry(wait))
        .Subscribe(
            this,
            [observer](bool) {
              // The bool is dropped because false need not mean failure: with a wait above zero it
              // comes as soon as the wait begins, and Init completes before the request is sent.
              observer.OnNext({});
              observer.OnCompleted();
            },
            [observer](const StreamError& error) { observer.OnError(error); });
  });
}

bool CompeTopMatchingManager::CheckRegulation() const {
  const auto room = m_state->RoomInfo();
  const MainUtility::Regulations rules =
      room->regulationList ? room->regulationList->regulations : MainUtility::Regulations{};
  std::vector<common::BattleRegulation::RegulationType> broken =
      MainUtility::CheckRegulation(rules);
  // The re-entry timer comes through here as well, so a deck that was changed while queued is
  // caught at the next entry.
  if (broken.empty()) return true;
  Windows::WindowsManager::Instance()->Show<Windows::BattleRegulationConfirm>(
      Windows::BattleRegulationConfirm::OpenContext{
          .isCustom = true,
          .regulations = MakePtr<common::BattleRegulationList>(
              common::BattleRegulationList{.regulations = rules}),
          .ngTypes = std::move(broken),
          .type = CacheData::ObservableUserData::EBattleRegulationEditType::Compe});
  return false;
}

Observable<bool> CompeTopMatchingManager::Entry(float aWaitSecond) {
  return Observe::Create<bool>([this, aWaitSecond](const Observer<bool>& observer) {
    // Holds the observer by reference, which works only because it is called before this function
    // returns. SendEntry answers later and so takes a copy.
    const auto refuse = [&observer] {
      observer.OnNext(false);
      observer.OnCompleted();
    };
    if (!CanEntry()) return refuse();
    // A request under way or an entry already waiting turns a second entry away. Entry is not
    // listed, as the re-entry timer calls from that state, and neither is WaitWatch, so an entry
    // can replace a watch that is still waiting.
    if (IsOneOf(m_currentState,
                {State::RequestStop, State::RequestEntry, State::WaitEntry,
                 State::RequestPauseEntry, State::RequestWatch, State::RequestPauseWatch})) {
      return refuse();
    }
    if (!CheckRegulation()) {
      // An attempt made while watching, or waiting to watch, leaves that search as it was, since
      // the deck's rules do not bar watching.
      if (!IsOneOf(m_currentState, {State::Watch, State::WaitWatch})) ChangeState(State::Stop);
      return refuse();
    }
    // Drops the countdown of a waiting watch, which would otherwise still send its own request
    // later.
    m_disposableWaitEntry.Dispose();
    if (aWaitSecond > 0) {
      ChangeState(State::WaitEntry);
      m_disposableWaitEntry = Observe::Timer(aWaitSecond).Subscribe([this] {
        // The battle phase may have ended during the wait, so it is read afresh before sending.
        if (m_state->Phase() != common::CompetitionState::STATE_BATTLE) {
          return ChangeState(State::Stop);
        }
        SendEntry(std::nullopt);
      });
      return refuse();
    }
    SendEntry(observer);
  });
}

void CompeTopMatchingManager::SendEntry(Caller caller) {
  // Set before sending, so that an Entry or Watch call arriving before the answer is refused and
  // the re-entry timer is off meanwhile.
  ChangeState(State::RequestEntry);
  const int generation = m_generation;
  CompeUtility::EntryCompeBattle(m_state->RoomInfo())
      .Subscribe(
          this,
          [this, caller, generation](bool entered) {
            // The state changes before the caller is told, so a handler that reads CurrentState
            // sees the outcome.
            if (IsCurrent(generation)) ChangeState(entered ? State::Entry : State::Stop);
            if (caller) {
              caller->OnNext(entered);
              caller->OnCompleted();
            }
          },
          [this, caller, generation](const StreamError& error) {
            if (IsCurrent(generation)) return ErrorStop(error, caller);
            if (caller) caller->OnError(error);
          });
}

Observable<bool> CompeTopMatchingManager::Watch(float aWaitSecond) {
  return Observe::Create<bool>([this, aWaitSecond](const Observer<bool>& observer) {
    const auto refuse = [&observer] {
      observer.OnNext(false);
      observer.OnCompleted();
    };
    if (!CanWatch()) return refuse();
    // The mirror of the list in Entry: WaitWatch is here and WaitEntry is not, so asking to watch
    // replaces a waiting entry, while a second watch during the wait is refused.
    if (IsOneOf(m_currentState,
                {State::RequestStop, State::RequestEntry, State::RequestPauseEntry,
                 State::RequestWatch, State::WaitWatch, State::RequestPauseWatch})) {
      return refuse();
    }
    m_disposableWaitEntry.Dispose();
    if (aWaitSecond > 0) {
      ChangeState(State::WaitWatch);
      m_disposableWaitEntry = Observe::Timer(aWaitSecond).Subscribe([this] {
        if (m_state->Phase() != common::CompetitionState::STATE_BATTLE) {
          return ChangeState(State::Stop);
        }
        SendWatch(std::nullopt);
      });
      return refuse();
    }
    SendWatch(observer);
  });
}

void CompeTopMatchingManager::SendWatch(Caller caller) {
  ChangeState(State::RequestWatch);
  const int generation = m_generation;
  // The user id is read when the request goes out, so a choice changed during the wait is the one
  // sent.
  CompeUtility::EntryCompeWatch(m_state->RoomInfo(), m_state->WatchInfo->UserId)
      .Subscribe(
          this,
          [this, caller, generation](bool watching) {
            if (IsCurrent(generation)) ChangeState(watching ? State::Watch : State::Stop);
            if (caller) {
              caller->OnNext(watching);
              caller->OnCompleted();
            }
          },
          [this, caller, generation](const StreamError& error) {
            if (IsCurrent(generation)) return ErrorStop(error, caller);
            if (caller) caller->OnError(error);
          });
}

void CompeTopMatchingManager::ErrorStop(const StreamError& error, Caller caller) {
  // The search stops before a dialog opens, so neither the effect nor the re-entry timer runs
  // behind it.
  ChangeState(State::Stop);
  // Holds copies, since a dialog can call it after this method has returned. With no caller it
  // does nothing.
  const auto fail = [caller, error] {
    if (caller) caller->OnError(error);
  };
  const ResultException* result = CompeUtility::ResultOf(error);
  if (result && Network::WebSocket::IsRoomDeletedError(result)) {
    if (CompeTopView* view = GetComponentInParent<CompeTopView>()) {
      view->ShowInformationAndRemoveAndBack(error, fail);
    } else {
      // With no view above to show the message, the caller is told directly rather than left
      // waiting.
      fail();
    }
    return;
  }
  // That the battles are over does not say why, which the room's verdict tells: a tournament that
  // never took place for want of players is over from its start, and its members learn that at
  // their first search rather than when they open the room again.
  if (result && result->Result() == Result::ERROR_COMPE_ALREADY_END) {
    return OutgameDialogManager::Instance()->ShowInfomationDialog(error, [self = Ref(this), fail] {
      fail();
      CompeTopView* view = self ? self->GetComponentInParent<CompeTopView>() : nullptr;
      if (view) view->Resynchronise();
    });
  }
  if (result) return OutgameDialogManager::Instance()->ShowInfomationDialog(error, fail);
  // From here on the error carries no server result. Without a watch selection only the caller
  // hears of it; otherwise the selection is cleared and a general message is shown.
  if (m_state->WatchInfo->State == ECompeWatchState::Unselected) return fail();
  ResetWatchInfo();
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
      MainText(TEXT_ID_MAIN("TX_COMPE_ERROR_CLEAR_MATCHING")), fail);
}

void CompeTopMatchingManager::ResetWatchInfo() {
  if (m_state && m_state->WatchInfo) m_state->WatchInfo->Clear();
}

void CompeTopMatchingManager::Leave(State during, State after, Observer<Unit> observer,
                                    bool isPause) {
  // Read before the state changes, because it chooses the queue to leave and is the state a failed
  // leave returns to.
  const State from = m_currentState;
  ChangeState(during);
  // Stop and Pause call this only from Entry or Watch, so anything but Entry means the watch
  // queue.
  const bool isBattle = from == State::Entry;
  const Observable<> leave =
      isBattle ? CompeUtility::LeaveCompeBattle(RoomId()) : CompeUtility::LeaveCompeWatch(RoomId());
  const auto done = [observer] {
    observer.OnNext({});
    observer.OnCompleted();
  };
  m_disposableLeave = leave.Subscribe(
      [this, after, done](Unit) {
        ChangeState(after);
        done();
      },
      [this, from, done, observer, isPause](const StreamError& error) {
        const ResultException* result = CompeUtility::ResultOf(error);
        // With the battles over there is no queue left to leave, so this counts as success. The
        // state becomes Stop even for a pause, and a later Reconnect then gives false.
        if (result && result->Result() == Result::ERROR_COMPE_ALREADY_END) {
          ChangeState(State::Stop);
          return done();
        }
        // Going back to Entry or Watch also arms the re-entry timer again. The retry below needs
        // it too, since Pause sends a leave only from those two states.
        ChangeState(from);
        OutgameDialogManager::Instance()->ShowInfomationDialog(
            error, [self = Ref(this), observer, error, isPause] {
              // A failed stop reaches the caller as an error. A failed pause ends its observer
              // without a value and starts a new Pause, which tries the leave again.
              if (!isPause) return observer.OnError(error);
              observer.OnCompleted();
              if (self) self->Pause().Subscribe(self.Get());
            });
      });
}

Observable<> CompeTopMatchingManager::Stop(bool aIsSkipRequest) {
  return Observe::Create<Unit>([this, aIsSkipRequest](const Observer<Unit>& observer) {
    const auto done = [&observer] {
      observer.OnNext({});
      observer.OnCompleted();
    };
    switch (m_currentState) {
      case State::Entry:
      case State::Watch:
        if (aIsSkipRequest) {
          ChangeState(State::Stop);
          return done();
        }
        return Leave(State::RequestStop, State::Stop, observer, false);
      case State::WaitEntry:
      case State::PauseEntry:
      case State::WaitWatch:
      case State::PauseWatch:
        // A wait has sent nothing yet and a pause holds no place, so no leave request is needed. A
        // countdown left running would send its request after the stop.
        m_disposableWaitEntry.Dispose();
        ChangeState(State::Stop);
        return done();
      default: return done();
    }
  });
}

Observable<> CompeTopMatchingManager::Pause() {
  return Observe::Create<Unit>([this](const Observer<Unit>& observer) {
    const auto done = [&observer] {
      observer.OnNext({});
      observer.OnCompleted();
    };
    switch (m_currentState) {
      case State::Entry: return Leave(State::RequestPauseEntry, State::PauseEntry, observer, true);
      case State::Watch: return Leave(State::RequestPauseWatch, State::PauseWatch, observer, true);
      // Nothing has been sent, so the wait turns straight into a pause that keeps the kind of
      // queue: WaitWatch becomes PauseWatch, and Reconnect then asks to watch, without the rest of
      // the wait.
      case State::WaitEntry:
        m_disposableWaitEntry.Dispose();
        ChangeState(State::PauseEntry);
        return done();
      case State::WaitWatch:
        m_disposableWaitEntry.Dispose();
        ChangeState(State::PauseWatch);
        return done();
      default: return done();
    }
  });
}

Observable<bool> CompeTopMatchingManager::Reconnect() {
  return Observe::Create<bool>([this](const Observer<bool>& observer) {
    // Copies the observer, unlike the lambdas in Stop and Pause, since the request's handlers call
    // it after this function has returned.
    const auto answer = [observer](bool value) {
      observer.OnNext(value);
      observer.OnCompleted();
    };
    bool isWatch = false;
    switch (m_currentState) {
      case State::Init:
        // No queue has been entered yet in this state, so the watch selection decides, as it does
        // in Init.
        isWatch = m_state && m_state->WatchInfo->State == ECompeWatchState::SelectedWait;
        break;
      case State::Entry:
      case State::PauseEntry: break;
      case State::Watch:
      case State::PauseWatch: isWatch = true; break;
      default: return answer(false);
    }
    if (isWatch ? !CanWatch() : !CanEntry()) return answer(false);
    if (!isWatch && !CheckRegulation()) {
      ChangeState(State::Stop);
      return answer(false);
    }
    ChangeState(isWatch ? State::RequestWatch : State::RequestEntry);
    const Observable<bool> request =
        isWatch ? CompeUtility::EntryCompeWatch(m_state->RoomInfo(), m_state->WatchInfo->UserId)
                : CompeUtility::EntryCompeBattle(m_state->RoomInfo());
    request.Subscribe(
        this,
        [this, isWatch, answer](bool entered) {
          ChangeState(entered ? (isWatch ? State::Watch : State::Entry) : State::Stop);
          answer(entered);
        },
        [this, answer, observer](const StreamError& error) {
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              error, [self = Ref(this), answer, observer, error] {
                // Until this runs the state stays at the request, so Entry and Watch are refused
                // while the message is up.
                if (self) self->ChangeState(State::Stop);
                const ResultException* result = CompeUtility::ResultOf(error);
                if (result && result->Result() == Result::ERROR_COMPE_ALREADY_END)
                  return answer(false);
                observer.OnError(error);
              });
        });
  });
}

void CompeTopMatchingManager::OnServerCancelMatching() {
  // No leave request is sent here. The countdown has to go, or it could send a new entry after the
  // cancel.
  m_disposableWaitEntry.Dispose();
  ChangeState(State::Stop);
}

void CompeTopMatchingManager::Dispose() {
  // Outdates the requests still under way. The state itself is left as it was, for Init to reset.
  ++m_generation;
  m_disposableWaitEntry.Dispose();
  m_disposableLeave.Dispose();
  m_disposableWaitMatch.Dispose();
}

VARNEX_COMPONENT(CompeTopMatchingManager);

}  // namespace varnex::Main::Competition
