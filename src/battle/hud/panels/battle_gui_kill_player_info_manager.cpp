/*
 * Shows who killed the player's hero, and how. The notice handler at the end calls Open, which
 * sets the text at once but keeps the window hidden until the killer's pictures arrive. The
 * opening animation then runs out, or EndBattle cuts it short; both ways lead to CloseComplete,
 * which lets the next Open through.
 */
#include "battle/hud/panels/battle_gui_kill_player_info_manager.h"

#include "assets/ui/tween_list.h"
#include "battle/hud/panels/battle_gui_kill_player_info.h"
#include "battle/hud/panels/death_cause.h"
#include "battle/players/combat_notices.h"
#include "battle/rules/object/attack_param.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiKillPlayerInfoManager::Describe(Schema<AcBattleGuiKillPlayerInfoManager>& schema) {
  schema.VARNEX_FIELD(m_twtgtWindow);
  schema.VARNEX_FIELD(m_twgrpOpen);
  schema.VARNEX_FIELD(m_twgrpClose);
  schema.VARNEX_FIELD(m_killPlayerInfo).Required();
  schema.VARNEX_FIELD(m_detail).Required();
}
VARNEX_COMPONENT(AcBattleGuiKillPlayerInfoManager);

void AcBattleGuiKillPlayerInfoManager::OnCreate() {
  Singleton::OnCreate();
  m_twtgtWindow.Initialize(true);
  // An opening animation that runs its course also ends in CloseComplete, so the window goes
  // without a call to EndBattle.
  for (const AcUiTweenGroup* group : {&m_twgrpOpen, &m_twgrpClose}) {
    group->Initialize();
    group->RegistTweenListEndCallback(this, [this] { CloseComplete(); });
  }
}

// The window opens once the killer's face and cards are in, so that its tiles never show blank.
void AcBattleGuiKillPlayerInfoManager::Open(const AttackParam& attack, bool isWeak) {
  if (!IsValid() || Instance()->m_state != EState::Close) return;
  AcBattleGuiKillPlayerInfoManager& self = *Instance();
  const DeathCause cause = DeathCause::Of(attack, isWeak);
  // State and count are set before Setup, so that its callback passes the check even if called at
  // once. If opening 1 closes early and opening 2 follows, the late pictures of 1 find a count of
  // 2 and return.
  self.m_state = EState::Open;
  const int opening = ++self.m_openings;
  self.m_detail->SetText(cause.text);
  self.m_killPlayerInfo->Setup(cause.killerId, [opening] {
    if (!IsValid() || Instance()->m_openings != opening || Instance()->m_state != EState::Open)
      return;
    Instance()->m_isShown = true;
    Instance()->m_twtgtWindow.SetIsTargetActive(true);
    Instance()->m_twgrpOpen.Play(true);
  });
}

void AcBattleGuiKillPlayerInfoManager::EndBattle() {
  if (!IsValid() || Instance()->m_state != EState::Open) return;
  AcBattleGuiKillPlayerInfoManager& self = *Instance();
  // With nothing on the screen yet there is no animation to play, and the reset state turns away
  // pictures still on their way.
  if (!self.m_isShown) return self.CloseComplete();
  self.m_state = EState::EndBattle;
  self.m_twgrpOpen.Stop();
  self.m_twgrpClose.Play(false);
}

void AcBattleGuiKillPlayerInfoManager::CloseComplete() {
  m_state = EState::Close;
  m_isShown = false;
  m_twtgtWindow.SetIsTargetActive(false);
}

namespace {

const bool kHearsNotices = HearNotice<OwnHeroKilled>([](const AttackParam& attack, bool isWeak) {
  AcBattleGuiKillPlayerInfoManager::Open(attack, isWeak);
});

}  // namespace

}  // namespace varnex
