// What a player does each frame: cooldowns, announcements, the hero-skill gauge and stay times.

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_voice.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

using enum EAudioVoice;

// Only the first growing land of the hero's team counts, not the best.
float GaugeRatioFromLands(AcBattleHero& hero, int groupId) {
  for (const AcStageLand* land : AcBattleController::GetEnteredBattleObjectArea(hero)) {
    // Land that cannot feed this group is passed over, so the search goes on to the next one the
    // hero stands in.
    if (!land || !land->CanAddSkillGauge(groupId)) continue;
    if (land->IsMaxAreaSize()) return TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 2});
    // Land still growing gives a share of its entry. With an entry of 1.5, an expansion of 0.5 and
    // a capture ratio of 1 the result is 0.75; fully grown land gives its own entry unscaled.
    return TunableOf({"BATTLE_ADD_SKILLGAUGE_RATIO", 1}) * land->GetExpansionRatio() *
           Flow().GetLandCaptureRatio();
  }
  return 0;
}

// Adds to `pending` and takes its whole seconds out.
float TakeWholeSeconds(float& pending, float deltaTime) {
  // With 0.75 pending and a frame of 0.5 the sum is 1.25: 1 is returned and 0.25 stays for later
  // frames, so no fraction is lost.
  pending += deltaTime;
  const float whole = std::floor(pending);
  pending -= whole;
  return whole;
}

// A watcher hears which team scored.
EAudioVoice WatchedDeathVoice(EGroupId deadGroup) {
  // The voice names the other team, since a red death is a point for blue. A group that is neither
  // gives None, which plays nothing.
  if (deadGroup == EGroupId::Red) return vo_sys_replay_blue_kill00;
  return deadGroup == EGroupId::Blue ? vo_sys_replay_red_kill00 : None;
}

}  // namespace

void AcBattlePlayer::Update(float deltaTime) {
  // Stands outside _update so that the deck's own clock runs on while no hero is linked and after
  // the battle has ended.
  if (m_cardDeckLink && m_cardDeckLink->UseBattleSystem()) {
    m_cardDeckLink->BattleCardDeckSystem()->Update(deltaTime);
  }
  _update(deltaTime);
}

void AcBattlePlayer::_update(float deltaTime) {
  if (!IsHeroControllerLinked() || !m_heroLink->IsReady()) return;
  _registFacialEvent();
  // Nothing below runs after the end. That is why FollowBattleState puts out the aura itself.
  if (!FollowBattleState()) return;
  UpdateAnnouncements();
  if (CanAddSkillGauge()) FillSkillGauge(deltaTime);
  ShowAura(IsSkillGagueMax());
  if (AcBattleController::IsGameRunning()) CountStayTimes(deltaTime);
}

void AcBattlePlayer::_registFacialEvent() {
  if (m_isRegistFacialEvent || !m_heroFaceTextureController || !m_heroLink->HeroAnimation()) return;
  m_heroLink->HeroAnimation()->SetFacialReciver(m_heroFaceTextureController);
  m_isRegistFacialEvent = true;
}

// False once the battle is over.
bool AcBattlePlayer::FollowBattleState() {
  if (m_battleState == EBattleState::None && AcBattleUtility::IsBattleRunning()) {
    if (m_heroFaceTextureController) m_heroFaceTextureController->EnableBattle();
    m_battleState = EBattleState::Running;
  } else if (m_battleState == EBattleState::Running && AcBattleUtility::IsBattleEnded()) {
    ShowAura(false);
    if (m_heroFaceTextureController) m_heroFaceTextureController->EnableNormal();
    m_battleState = EBattleState::Ended;
  }
  return m_battleState != EBattleState::Ended;
}

// Dead may follow Down but not the reverse. A hero that is downed and then dies gets both voices,
// and once it moves again the next fall is announced anew.
void AcBattlePlayer::UpdateAnnouncements() {
  if (m_announceState != EAnnounceState::Dead && m_heroLink->IsDeading()) {
    _announceState(EAnnounceState::Dead);
  } else if (m_announceState == EAnnounceState::None && m_heroLink->IsDowning()) {
    _announceState(EAnnounceState::Down);
  } else if (m_heroLink->IsMoving()) {
    m_announceState = EAnnounceState::None;
  }
}

void AcBattlePlayer::_announceState(EAnnounceState state) {
  m_announceState = state;
  const bool isFriend = IsGroupId(AcBattlePlayerManager::GetBattlePlayerOwnerGroupId());
  EAudioVoice voice = isFriend ? vo_sys_battle_friend_death00 : vo_sys_battle_enemy_death00;
  if (state == EAnnounceState::Down) {
    voice = isFriend ? vo_sys_battle_friend_down00 : vo_sys_battle_enemy_down00;
  } else if (AcBattleController::IsReplayOrSpectate()) {
    voice = WatchedDeathVoice(static_cast<EGroupId>(m_groupId));
  }
  if (voice != None) AcAudioManager::PlaySystemVoice(AcAudioVoice::GetText(voice));
}

// Without a linked hero the switch alone decides. While the hero performs its special the gauge
// stands still.
bool AcBattlePlayer::CanAddSkillGauge() const {
  return m_isEnableSpecial && !(m_heroLink && m_heroLink->IsSpecialAttaking());
}

void AcBattlePlayer::FillSkillGauge(float deltaTime) {
  // The larger ratio wins and they are not added: 0.5 from outside and 0.75 from land fill at
  // 0.75, and the outside ratio is then used up all the same.
  const float ratio =
      std::max(m_externalSkillGuageIncreasingRatio, GaugeRatioFromLands(*m_heroLink, m_groupId));
  if (ratio <= 0) return;
  AddSkillGauge(deltaTime, ratio);
  m_externalSkillGuageIncreasingRatio = 0;
}

void AcBattlePlayer::AddSkillGauge(float deltaTime, float ratio) {
  const bool wasFull = IsSkillGagueMax();
  // TotalSkillPower works as the seconds needed to fill the gauge at ratio 1. With 40 and a hero
  // gauge ratio of 1, a ratio of 2 fills it in 20 seconds.
  const float perSecond = AcBattlePlayerSkillGauge::GAUGE_MAX / m_battleHeroReal->TotalSkillPower();
  m_battlePlayerSkillGauge->AddGauge(m_battleHeroReal->TotalHeroSkillGaugeRatio() *
                                     (perSecond * deltaTime * ratio));
  // The ready voice belongs to the moment the gauge becomes full, so adding to a full gauge stays
  // silent.
  if (wasFull || !IsSkillGagueMax() || !IsHeroControllerLinked()) return;
  if (GetHeroId() == MASTER_HERO_ID::KM00 && m_heroLink->IsHeroAction()) return;
  m_heroControlLink->SendVoice(MASTER_SOUND_ID::VO_SP_READY);
}

// Runs in each frame of the battle with the current state, so starting or ending the aura
// repeatedly must do no harm.
void AcBattlePlayer::ShowAura(bool shown) {
  AcBattleFxHeroExecSkillAura* aura = m_battlePlayerEffectHolder.BattleFxHeroExecSkillAura();
  if (aura && shown) aura->StartAura(false);
  if (aura && !shown) aura->EndAura(false);
}

void AcBattlePlayer::CountStayTimes(float deltaTime) {
  AcBattlePlayerScore& score = *m_battlePlayerScore;
  if (m_heroLink->IsHide()) {
    // The Temp field of the score is changed in place and carries the part of a second not yet
    // counted.
    score.AddStayRespawnAreaTimeSeconds(
        TakeWholeSeconds(score.StayRespawnAreaTimeSecondsTemp, deltaTime));
  }
  if (AcBattleController::IsEnteredBattleObjectArea(m_heroLink)) {
    score.AddStayLandAreaTimeSeconds(
        TakeWholeSeconds(score.StayLandAreaTimeSecondsTemp, deltaTime));
  }
}

}  // namespace varnex
