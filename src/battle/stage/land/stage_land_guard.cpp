/*
 * Decides on the host who guards and who captures a land, and grows the land's area while
 * crediting players for the time they spend on it. CheckCapture reduces the occupants to two
 * flags, m_isGuarding and m_isCapturing, and notifies only when one of them changes; the end of a
 * guard starts a cool-down in which no guard counts. Grow enlarges the area, applies the same
 * change to m_syncParam and passes the growth to CreditExpansion, which pays heroes directly and
 * decoys through their owners.
 */
#include "app/audio/audio_manager.h"
#include "battle/actions/hero_action_work.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "protocol/structure/sync_land.h"

namespace varnex {
namespace {

constexpr const char* kGrowthSound = "se_game_key_area_add00";
constexpr const char* kFullSound = "se_game_key_area_max00";

// Null for anything but a hero's body, whose id alone could be another object's too.
Ptr<AcBattlePlayer> PlayerOf(const AcBattleObject& object) {
  if (object.Type() != battle::TARGET_TYPE::PLAYER) return nullptr;
  return AcBattlePlayerManager::GetBattlePlayerByUserId(object.Id());
}

// True for an occupant that is no hero and for a player without a linked hero. CheckCapture asks
// this before it compares groups, so outside the cool-down a hero refused here neither guards nor
// captures.
bool CanHeroGuard(const AcBattleObject& occupant) {
  const Ptr<AcBattlePlayer> player = PlayerOf(occupant);
  if (!player || !player->HeroLink()) return true;
  const AcBattleHero& hero = *player->HeroLink();
  const auto& action = player->BattleHeroReal()->HeroRealLink()->HeroActionRecordLink();
  const bool isAwayInAction = action && action->id == MASTER_CARD_ID::HR_ACTION04 &&
                              hero.Object().IsActive() && hero.IsHeroActionAfter();
  return !isAwayInAction && !hero.IsDavazoroStun() &&
         !hero.HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_BALLOON_FLY_DEAD);
}

// The score takes whole seconds, so the fraction waits in ExpandingAreaTimeSecondsTemp for the
// next call. With 0.7 in store, 0.5 more makes 1.2: one second is credited and 0.2 stays.
void CreditHero(AcBattlePlayerScore& score, float seconds) {
  score.ExpandingAreaTimeSecondsTemp += seconds;
  while (score.ExpandingAreaTimeSecondsTemp >= 1) {
    score.ExpandingAreaTimeSecondsTemp -= 1;
    score.AddExpandingAreaTimeSeconds(1);
  }
}

// The remainder is kept on the decoy and not in the owner's score, so it mixes neither with the
// owner's own fraction nor with that of another decoy.
void CreditDecoy(AcBattleSkillRange& decoy, AcBattlePlayerScore& ownerScore, float seconds) {
  float saved = decoy.ExpandingAreaTimeSecondsTemp() + seconds;
  while (saved > 1) {
    saved -= 1;
    ownerScore.AddExpandingAreaTimeSeconds(1);
  }
  decoy.SetExpandingAreaTimeSecondsTemp(saved);
}

}  // namespace

void AcStageLand::CheckCapture() {
  if (!AcBattleController::IsHost()) return;
  const bool isCoolingDown = m_countDownTimer > kSmallestFloat;
  bool isGuarding = false;
  bool isCapturing = false;
  for (const AcBattleObject* occupant : m_enterObjectList) {
    // The hero test applies only outside the cool-down. While the timer runs, having at least 1 Hp
    // is enough for an occupant of another group to count as capturing.
    if (occupant->Hp() < 1 || (!isCoolingDown && !CanHeroGuard(*occupant))) continue;
    if (occupant->GroupId() == m_GroupId) {
      isGuarding = !isCoolingDown;
    } else {
      isCapturing = true;
      m_capturingGroupId = occupant->GroupId();
    }
    // Stops once both flags are settled. In a cool-down isGuarding stays false, so a single
    // capturer decides the result.
    if (isCapturing && (isGuarding || isCoolingDown)) break;
  }

  if (isGuarding == m_isGuarding && isCapturing == m_isCapturing) return;
  // Both flags are stored before the notification, so whoever reads the land in response sees the
  // new state.
  const bool hasGuardChanged = std::exchange(m_isGuarding, isGuarding) != isGuarding;
  m_isCapturing = isCapturing;
  AcBattleController::NotifyChangeCaptureState(this);
  if (!hasGuardChanged) {
    if (!isCapturing) FailLocalCaptures();
  } else if (isGuarding) {
    FailLocalCaptures();
    ++m_guardingCount;
    if (m_syncParam) m_syncParam->guardingCount = m_guardingCount;
  } else if (!isCoolingDown) {
    // Reached when a guard has just ended with no cool-down running; a timer that is still running
    // is not restarted.
    m_countDownTimer = AcBattleParam::Instance()->CAPTURE_BARRIER_COOLDOWN_TIME;
  }
}

void AcStageLand::FailLocalCaptures() {
  for (AcBattleHeroControl* hero : HeroList(m_enterCaptureObjectList)) {
    if (hero->IsLocalPlayer()) hero->Capture().FaildCaptureLand(*this);
  }
}

float AcStageLand::GetExpansionRatio() const {
  // The largest ratio among the occupants counts, not their product: 1.2 and 1.5 give 1.5.
  // Starting from 1 keeps a smaller ratio from slowing the land and covers an empty list.
  float ratio = 1;
  for (AcBattleObject* occupant : m_enterObjectList) {
    if (!occupant) continue;
    ratio =
        std::max(ratio, AcHeroActionWork::GetRatioForLandExpansion(occupant->HeroActionWorks()));
  }
  return ratio;
}

void AcStageLand::ChangeAreaSize(float change) {
  m_areaSize += change;
  // The received state gets the same change, so local growth alone opens no gap between the two
  // sizes that UpdateSync compares.
  if (m_syncParam) m_syncParam->areaSize += change;
}

void AcStageLand::Grow(float deltaTime) {
  if (!m_increaseAreaSeId) {
    m_increaseAreaSeId = AcAudioManager::PlaySe3D(kGrowthSound, Position(), 0, 0, true);
  }
  const float growth = deltaTime * GetExpansionSpeed() * Flow().GetLandCaptureRatio();
  ChangeAreaSize(growth);
  if (IsAreaSizeMax()) {
    m_areaSize = m_maxAreaSize;
    AcAudioManager::PlaySe3D(kFullSound, Position());
  }
  UpdateAreaSize();
  if (growth > 0) CreditExpansion(growth);
}

// A decoy earns for its owner only while the owner is not earning here too.
void AcStageLand::CreditExpansion(float growth) {
  // Time is measured in seconds of growth at MaxAreaUpSpeed, not in frame time: at a top speed of
  // 4, a growth of 1 is worth 0.25 seconds.
  const float seconds = growth / m_speeds.MaxAreaUpSpeed;
  std::vector<Ptr<AcBattlePlayer>> expandingPlayers;
  for (AcBattleObject* occupant : m_enterObjectList) {
    if (const Ptr<AcBattlePlayer> player = PlayerOf(*occupant)) {
      expandingPlayers.push_back(player);
      CreditHero(*player->BattlePlayerScore(), seconds);
      AcBattleController::AddLandExpand(occupant, growth);
    }
  }
  // Needs a second pass, because a decoy may stand before its owner in the list and
  // expandingPlayers must be complete before it is searched.
  for (const Ref<AcBattleObject>& occupant : m_enterObjectList) {
    auto* decoy = occupant.As<AcBattleSkillRange>();
    if (!decoy || decoy->GetSkillType() != MASTER_CARD_ID::SKILL_SET_LANDPOINT_ON) continue;
    const Ptr<AcBattlePlayer> owner =
        decoy->HeroControl() ? decoy->HeroControl()->BattlePlayer() : nullptr;
    if (owner && std::ranges::find(expandingPlayers, owner) == expandingPlayers.end()) {
      CreditDecoy(*decoy, *owner->BattlePlayerScore(), seconds);
    }
  }
}

void AcStageLand::StopGrowthSound() {
  // Clearing the id makes a repeated call harmless and lets the next Grow start the sound again.
  if (const auto id = std::exchange(m_increaseAreaSeId, std::nullopt)) {
    AcAudioManager::StopSeById(*id);
  }
}

}  // namespace varnex
