// What a stall or a suspend costs in a relayed battle, and the dialogs of a lost connection or
// room.

#include <cmath>

#include "app/save/save.h"
#include "app/scene_name_define.h"
#include "battle/flow/online/battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/queries/game_queries.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "common/fade_type.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/reactive/observable.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_manager.h"
#include "net/battle/network_controller.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Punishes a device that stalls or is suspended in a relayed battle, and deals with a connection
// or room that is gone. CheckStall and OnApplicationPause both add to m_suspendCount; below the
// limits the result is a dialog whose routine kills the local hero and stuns it, at a limit it is
// a forced exit. StartNetworkTimeOut and StartGameLost open dialogs of their own, each watched by
// a routine. These flows stop one another through m_isNetworkTimeOut, m_isGameLost and
// m_isExitBattle, so the waiting loops test such flags again as frames pass.
constexpr int kPenaltySkillId = 9999;
constexpr int kGoodFramesAfterStall = 3;
constexpr float kRealignSeconds = 0.1f;
constexpr float kRecoverSeconds = 1;

// These values stand when a master data record is missing. With suspendLimit at 1 the first stall
// already ends the battle, since CheckStall raises the count to 1 and 1 < 1 fails. A
// shortSuspendLimit of 0 switches the limit on short suspends off.
struct PenaltyTunables {
  float longFrame = 1;
  int longFramesForStall = 3;
  float shortSuspend = 0;
  int shortSuspendLimit = 0;
  int suspendLimit = 1;
  float stunSeconds = 10;
  float timeOutButtonSeconds = 30;
};

PenaltyTunables ReadTunables() {
  PenaltyTunables tunables;
  if (const auto fps = AcMasterDataAll::GetById("BATTLE_PENALTY_FPSDOWN")) {
    tunables.longFrame = TunableParam(*fps, 1);
    tunables.longFramesForStall = ToInt(TunableParam(*fps, 2));
  }
  if (const auto penalty = AcMasterDataAll::GetById("BATTLE_PENALTY")) {
    tunables.shortSuspend = TunableParam(*penalty, 1);
    tunables.shortSuspendLimit = ToInt(TunableParam(*penalty, 2));
    tunables.suspendLimit = ToInt(TunableParam(*penalty, 3));
    tunables.stunSeconds = TunableParam(*penalty, 5);
  }
  if (const auto timeOut = AcMasterDataAll::GetById("BATTLE_TIMEOUT_PARAM")) {
    tunables.timeOutButtonSeconds = TunableParam(*timeOut, 2);
  }
  return tunables;
}

std::string Text(TextKey key) { return AcMasterDataText::GetText(key); }

std::string WholeSeconds(float seconds) { return std::to_string(ToInt(seconds)); }

void HideMinigame() {
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Main::Common::FadeType::BACKWARD_OUT, 0);
  }
}

void LeaveForMain() {
  HideMinigame();
  AcBattleUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main, false);
}

// The lambda copies the texts' keys, since the dialog may be set up after this call has returned.
// When no button is given, closing the dialog is up to the caller's routine, as in
// StateWaitPenaltyEnd.
CommonDialogManager::Shown ShowNetworkDialog(const char* id, TextKey title, TextKey body,
                                             std::optional<TextKey> button) {
  // Each of these buttons leaves the battle for the home.
  Network::WebSocket::ObservableSocketUI::Loading(false);
  return CommonDialogManager::Instance()->ShowDialogAsObservable(id, [=](CommonDialog& dialog) {
    dialog.SetTitleText(Text(title));
    dialog.SetBodyText(Text(body));
    if (button) dialog.AddButton(DialogButtonRole::Home, Text(*button), 0, false);
  });
}

}  // namespace

bool AcBattleManager::IsGameRunning() const {
  return m_syncGame && m_syncGame->isStarted && m_isLoadingCompleted && !m_syncGame->isEnded;
}

bool AcBattleManager::IsPenaltyVoid() const {
  return m_isNetworkTimeOut || m_isGameLost || m_isExitBattle || IsGameEnded();
}

// Counts long updates in a row, by the real time since m_updateIntervalTime. With longFrame 1 and
// longFramesForStall 3, gaps of 1.2, 1.5 and 1.1 s make a stall, while 1.2, 0.1 and 1.5 s leave
// the count at 1.
void AcBattleManager::CheckStall() {
  const PenaltyTunables tunables = ReadTunables();
  if (m_isNetworkTimeOut || m_isGameLost || m_isExitBattle || !m_isEnableOverLoadSuspendCheck ||
      AcGameUtility::IsCustomBattle() || !IsGameRunning()) {
    m_longUpdateIntervalCount = 0;
    return;
  }
  if (m_updateIntervalTime > kSmallestFloat) {
    const double gap = Time::Real() - m_updateIntervalTime;
    // Long gaps during a running penalty or a relogin are not held against the player; they clear
    // the count instead.
    if (gap < tunables.longFrame || m_isCheckLongUpdateInterval ||
        AcNetworkController::IsDuringRelogin()) {
      m_longUpdateIntervalCount = 0;
    } else {
      ++m_longUpdateIntervalCount;
    }
  }
  if (m_isCheckLongUpdateInterval || m_longUpdateIntervalCount < tunables.longFramesForStall)
    return;
  ++m_suspendCount;
  // With a suspendLimit of 2, the first stall raises the count to 1 and costs the penalty, and the
  // second raises it to 2 and ends the battle. Suspends use up the same allowance.
  if (m_suspendCount < tunables.suspendLimit) {
    StartStallPenalty();
  } else if (!m_isExitBattle) {
    StartForcedExit();
  }
}

// With other humans about, this device stops driving, so that the host takes its heroes over.
void AcBattleManager::StartStallPenalty() {
  // Keeps CheckStall from counting another stall until StateWaitPenaltyEnd clears it.
  m_isCheckLongUpdateInterval = true;
  m_isInLongUpdate = true;
  AcNetworkController::SelfTimeOut();
  // Bots and heroes without player info do not count as humans. With nobody else to take over,
  // this device goes on driving its heroes.
  const bool hasHumans = std::ranges::any_of(m_listOtherPlayer, [](const auto& hero) {
    return hero && hero->BattlePlayer() && hero->BattlePlayer()->PlayerInfoLink() &&
           !hero->BattlePlayer()->PlayerInfoLink()->isBot;
  });
  if (hasHumans) {
    if (m_player) DriveAsRemote(*m_player);
    ReleaseCpuHeroes();
    m_cpuCount = 0;
  }
  OpenPenaltyDialog();
}

// Stalls and suspends both come through here, and both set m_isCheckLongUpdateInterval first, so
// that one penalty runs at a time. The routine started here carries out the penalty and closes the
// dialog.
void AcBattleManager::OpenPenaltyDialog() {
  ShowNetworkDialog("BATTLE_SLOWUPDATE_ERROR",
                    TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_PENALTY_TITLE"),
                    TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_PENALTY_BODY"), std::nullopt)
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        StartRoutine(StateWaitPenaltyEnd(dialog), "StateWaitPenaltyEnd");
      });
}

// The connection is reset at once, without waiting for the button, which then just changes the
// scene. m_isExitBattle ends the penalty and time-out routines, and the callers test it so that
// this dialog is not opened twice.
void AcBattleManager::StartForcedExit() {
  ShowNetworkDialog("BATTLE_NETWORK_ERROR_SUSPEND_RETURN",
                    TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_TITLE"),
                    TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_BODY"),
                    TEXT_ID_NETWORK("TX_ERROR_GAME_SUSPEND_RETURN"))
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        dialog->OnReturnAsObservable().Subscribe(this, [](int) { LeaveForMain(); });
      });
  m_isExitBattle = true;
  AcNetworkController::Reset();
}

void AcBattleManager::OnApplicationPause(bool paused) {
  AcBattleManagerBase::OnApplicationPause(paused);
  if (!AcNetworkController::IsOnline() || m_isIncreaseResultStep || AcGameUtility::IsCustomBattle())
    return;
  const PenaltyTunables tunables = ReadTunables();
  if (paused) {
    // While the battle loads, m_isCheckLoadTimeOut is set and a suspend is not counted;
    // StateCheckLoadTimeOut limits that phase by time instead.
    if (!m_isCheckLoadTimeOut) ++m_suspendCount;
    m_suspendTimer = Time::Real();
    return;
  }
  if (m_suspendCount < 1) return;
  const double away = Time::Real() - m_suspendTimer;
  m_suspendTimer = Time::Real();
  // A short suspend moves from m_suspendCount to its own count. With shortSuspend 3 and
  // suspendLimit 2, 2 s away takes the count from 1 back to 0, while 5 s away leaves it at 1 and
  // the next long suspend ends the battle at 2. Below the limits, either kind still costs the
  // penalty.
  if (away < tunables.shortSuspend + kSmallestFloat) {
    ++m_shortSuspendCount;
    --m_suspendCount;
  }
  const bool isOverLimit =
      m_suspendCount >= tunables.suspendLimit ||
      (tunables.shortSuspendLimit >= 1 && m_shortSuspendCount >= tunables.shortSuspendLimit);
  if (isOverLimit) {
    if (!m_isExitBattle) StartForcedExit();
  } else if (!m_isCheckLongUpdateInterval) {
    m_isCheckLongUpdateInterval = true;
    OpenPenaltyDialog();
  }
}

// Three stages: wait until the device runs smoothly, kill the hero, stun it. The stages return
// when the battle goes away, so that the flags, the dialog and the stick are still restored at the
// end.
Routine AcBattleManager::StateWaitPenaltyEnd(Ref<CommonDialog> dialog) {
  const PenaltyTunables tunables = ReadTunables();
  CommonDialogProgressBar& bar = dialog->AddProgressBar();
  bar.SetMaxValue(WholeSeconds(tunables.stunSeconds));
  bar.SetSeperatorText(" / ");
  bar.SetTargetValue(1, WholeSeconds(tunables.stunSeconds));
  bar.SetCurrentValue(1);
  if (m_player && IsGameRunning()) {
    // A good first frame ends the wait at once. After a long frame, three good ones bring the
    // count from 3 to 0 and the fourth leaves the loop; another long one sets it back to 3.
    int goodFramesNeeded = 0;
    double previous = Time::Real();
    while (!m_isNetworkTimeOut && !m_isGameLost && !m_isExitBattle && IsGameRunning()) {
      co_await NextFrame();
      const double now = Time::Real();
      if (now - std::exchange(previous, now) >= tunables.longFrame) {
        goodFramesNeeded = kGoodFramesAfterStall;
      } else if (goodFramesNeeded == 0) {
        m_isInLongUpdate = false;
        break;
      } else {
        --goodFramesNeeded;
      }
    }
    co_await StateSelfHit();
  }
  co_await StateStun(&bar);
  m_isCheckLongUpdateInterval = false;
  m_isInLongUpdate = false;
  if (dialog) dialog->CloseAsObservable().Subscribe(this);
  ResetInputPenalty();
}

// The hero dies by its own hand, and the stun waits until it is back.
Routine AcBattleManager::StateSelfHit() {
  // StartStallPenalty may have turned the hero into a remote one, so the strike waits until it is
  // local again. The waits span frames, which is why connection and battle are tested anew after
  // them.
  const auto isLocalAndConnected = [this] {
    return m_player && m_player->IsLocalPlayer() && !AcNetworkController::IsConnectionLost();
  };
  while (true) {
    while (!isLocalAndConnected()) {
      if (IsPenaltyVoid()) co_return;
      co_await NextFrame();
    }
    while (m_player && m_player->Hero()->IsMutekiNotHide(true)) {
      if (IsPenaltyVoid()) co_return;
      co_await NextFrame();
    }
    if (IsPenaltyVoid()) co_return;
    if (!isLocalAndConnected()) continue;
    AcBattleHero& body = *m_player->Hero();
    AttackParam attack;
    attack.owner = attack.sender = m_player->Hero();
    // At a MaxHp of 3000 the power is 30000, so the hit kills even if much of it is taken off.
    attack.power = body.MaxHp() * 10;
    attack.attr = battle::ATK_ATTR::SUSPEND_PENALTY;
    AcBattleController::NotifyAttack(m_player, m_player->Hero(), attack, nullptr);
    // Hp is read after two frames, because a hit that has not landed yet would look like a hero
    // already back.
    co_await Frames(2);
    bool startAgain = false;
    while (true) {
      if (IsGameEnded() || m_isGameLost || m_isExitBattle) co_return;
      // If the hero slips from this device before it is back, the whole sequence starts over,
      // strike included.
      if (!isLocalAndConnected()) {
        startAgain = true;
        break;
      }
      if (m_player->Hero()->Hp() >= 1) co_return;
      co_await NextFrame();
    }
    if (!startAgain) co_return;
  }
}

// Counts real seconds free of stalls. A long frame, and each of the three good frames after it,
// moves start to now, so a stall at 8 of 10 s costs the full 10 s again.
Routine AcBattleManager::StateStun(Ref<CommonDialogProgressBar> bar) {
  const PenaltyTunables tunables = ReadTunables();
  const float stun = tunables.stunSeconds;
  double start = Time::Real();
  double previous = start;
  int goodFramesNeeded = 0;
  co_await NextFrame();
  while (true) {
    if (m_isNetworkTimeOut || m_isGameLost || m_isExitBattle || !IsGameRunning()) co_return;
    const double now = Time::Real();
    if (now - previous >= tunables.longFrame) {
      start = now;
      goodFramesNeeded = kGoodFramesAfterStall;
    } else if (goodFramesNeeded > 0) {
      start = now;
      --goodFramesNeeded;
    } else {
      m_isInLongUpdate = false;
    }
    const auto passed = static_cast<float>(now - start);
    // With a stun of 10 s and 2.5 s passed, the bar goes to 0.75 and the label reads 8, the 7.5 s
    // left rounded up. It reads 0 only when no time is left.
    if (bar) {
      const float left = std::max(0.0f, std::ceil(stun - passed));
      bar->SetTargetValue(1 - passed / stun, WholeSeconds(left));
    }
    if (passed > stun) co_return;
    previous = now;
    const float remaining = stun - passed;
    // True on the first pass, and again when a stall has moved start. The slack of 0.1 s keeps
    // small drift between the two clocks from restarting the mark in each frame.
    if (remaining > m_inputPenaltyTimer + kRealignSeconds && IsGameRunning() && m_player &&
        m_player->BattlePlayer()->UserType() == EUserType::Owner) {
      SetInputPenalty(remaining);
    }
    co_await NextFrame();
  }
}

// Blocks the stick and puts a mark of the same length into the hero's buff list. A mark that is
// already there is restarted rather than doubled.
void AcBattleManager::SetInputPenalty(float seconds) {
  m_inputPenaltyLength = seconds;
  m_inputPenaltyTimer = seconds;
  AcBattleHudParts::DisableStickInput();
  if (!m_player) return;
  AcBattleHero& body = *m_player->Hero();
  const BuffDebuffList marks = body.GetBuffDebuffListBySkillId(kPenaltySkillId);
  for (const BuffDebuffPtr& mark : marks) {
    mark->Duration = seconds;
    mark->LastTime = mark->PreLastTime = 0;
  }
  if (!marks.empty()) return;
  auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(kPenaltySkillId), 1, 0,
                               AcSkillParamGrowth::Type::Skill, kPenaltySkillId);
  // The stick stays blocked even if no mark can be made, since it was disabled above.
  if (!skill->IsValid()) return;
  const BuffDebuffPtr mark = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
      body.GetBuffDebuffIndex(), skill, 0, UserId(), EBuffDebuffArea::Personal, 0, nullptr,
      ESkillSourceType::Other, nullptr);
  if (!mark) return;
  mark->Duration = seconds;
  body.AddBuffDebuff(mark);
}

void AcBattleManager::ResetInputPenalty() {
  m_inputPenaltyTimer = 0;
  m_inputPenaltyLength = 0;
  AcBattleHudParts::EnableStickInput();
  if (m_player) m_player->Hero()->RemoveBuffDebuffBySkillId(kPenaltySkillId);
}

// The button starts disabled, and StateWaitNetwork enables it after timeOutButtonSeconds. Pressing
// it stops that routine first, so that the routine does not touch the dialog while the scene
// changes.
void AcBattleManager::StartNetworkTimeOut() {
  m_isNetworkTimeOut = true;
  Network::WebSocket::ObservableSocketUI::Loading(false);
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "BATTLE_NETWORK_ERROR_TIME_OUT_RETURN",
          [](CommonDialog& dialog) {
            dialog.SetTitleText(Text(TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_TITLE")));
            dialog.SetBodyText(Text(TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_BODY")));
            dialog.AddButton(DialogButtonRole::Leave,
                             Text(TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_RETURN")), 0);
            dialog.SetButtonEnable(false, "");
          })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        StartRoutine(StateWaitNetwork(dialog), "StateWaitNetwork");
        dialog->OnReturnAsObservable().Subscribe(this, [this](int) {
          StopRoutine("StateWaitNetwork");
          LeaveForMain();
        });
      });
}

// Ends when the room is lost, when the battle is over, or when the connection has held for a
// second. The last two clear m_isNetworkTimeOut; the first leaves it set and passes on to
// StartGameLost.
Routine AcBattleManager::StateWaitNetwork(Ref<CommonDialog> dialog) {
  const PenaltyTunables tunables = ReadTunables();
  float goodTime = 0;
  co_await NextFrame();
  while (true) {
    if (AcBattleController::IsGameLost() && !m_isGameLost) {
      m_isGameLost = true;
      if (dialog && !dialog->IsClosed()) {
        dialog->CloseAsObservable().Subscribe(this);
        const Ref<CommonDialog> closing = dialog;
        // Waits for the old dialog to go, so that it does not overlap the one that StartGameLost
        // opens.
        co_await Until([closing] { return !closing || closing->IsClosed(); }, "the dialog");
      }
      StartGameLost(false);
      co_return;
    }
    if (m_isExitBattle || m_isReceivedGameEnd) break;
    const float frame = Time::UnscaledDelta();
    // This total is a member that the routine does not reset, while goodTime starts from 0 each
    // time.
    m_WaitNetworkElapsedTime += frame;
    const float left = tunables.timeOutButtonSeconds - m_WaitNetworkElapsedTime;
    if (dialog && left > 0) {
      const std::string label = Text(TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_WAIT_BUTTON"));
      dialog->SetButtonEnable(false, Format(label.empty() ? "({0})" : label, ToInt(left)));
    } else if (dialog) {
      dialog->SetButtonEnable(true);
    }
    // One bad frame starts the second anew. At 0.25 s a frame, the fourth good one in a row
    // reaches 1.0 and ends the wait; the small tolerance lets an exact second count.
    if (AcNetworkController::IsHeartbeatOver()) {
      goodTime = 0;
    } else {
      goodTime += frame;
      if (goodTime > kRecoverSeconds - kSmallestFloat) break;
    }
    co_await NextFrame();
  }
  m_isNetworkTimeOut = false;
  AcNetworkController::ResetHeartbeatTimer();
  if (dialog && !dialog->IsClosed()) dialog->CloseAsObservable().Subscribe(this);
}

// With clearsSuspendMark, leaving by the button also clears the saved mark, unless the network
// controller has counted a suspend.
void AcBattleManager::StartGameLost(bool clearsSuspendMark) {
  m_isGameLost = true;
  ShowNetworkDialog("BATTLE_NETWORK_ERROR_ROOM_LOST",
                    TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_TITLE"),
                    TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BODY"),
                    TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BUTTON"))
      .Subscribe(this, [this, clearsSuspendMark](const Ref<CommonDialog>& dialog) {
        StartRoutine(StateGameLost(dialog), "StateGameLost");
        dialog->OnReturnAsObservable().Subscribe(this, [this, clearsSuspendMark](int) {
          StopRoutine("StateGameLost");
          if (clearsSuspendMark && AcNetworkController::GetSuspendCount() < 1) {
            AcSave::SaveSuspendBattleAndLost(false);
          }
          LeaveForMain();
        });
      });
  AcNetworkController::Reset();
}

// Closes the dialog when something other than its button ends the battle; the button's handler
// stops this routine first.
Routine AcBattleManager::StateGameLost(Ref<CommonDialog> dialog) {
  co_await Until([this] { return m_isExitBattle; }, "the exit");
  if (dialog && !dialog->IsClosed()) dialog->CloseAsObservable().Subscribe(this);
}

}  // namespace varnex
