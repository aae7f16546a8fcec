/*
 * Moves a land from one group to another by shrinking its area. Shrink runs the frame:
 * GatherCapturers sums what the heroes contribute and rebuilds m_capturingHeroList, the sums
 * become a speed, and at the minimum area the host announces the capture. CaptureLand then sets
 * the new owner and consumes that list to reward the heroes, while ResetCaptureLand makes the land
 * free again.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/stage/land/stage_land.h"

namespace varnex {
namespace {

float CaptureRatioOf(const AcBattleHeroControl& hero) {
  // Without a battle player the ratio is 1 before freezing is looked at, so neither freeze nor
  // buffs matter.
  if (!hero.BattlePlayer()) return 1;
  if (hero.Hero()->IsFreezeDebuff()) return 0;
  return AcBattleUtility::CalcBuffDebuffParam(hero.HeroReal().TotalCaptureSpeedRatio(),
                                              hero.Hero()->GetBuffDebuffList(),
                                              EBuffDebuffPotencyType::Capture);
}

}  // namespace

// What the heroes at a land contribute in one frame.
struct AcStageLand::CaptureEffort {
  // The wind-up counts only on a land that nobody owns.
  void Add(AcBattleHeroControl& hero, bool isLandFree) {
    const AcBattleHero& body = *hero.Hero();
    if (body.IsLandCaptureFastLooping()) {
      fastSum += CaptureRatioOf(hero);
    } else if (body.IsLandCaptureLooping() || isLandFree) {
      normalSum += CaptureRatioOf(hero);
    } else {
      return;
    }
    if (!firstCapturer) firstCapturer = &hero;
  }

  float normalSum = 0;
  float fastSum = 0;
  AcBattleHeroControl* firstCapturer = nullptr;
};

bool AcStageLand::CanHeroCapture(AcBattleHeroControl* hero) {
  return hero && hero->Capture().CanLandCapture(*this, true);
}

bool AcStageLand::IsFastCaptured() const {
  return std::ranges::any_of(m_enterCaptureObjectList, [](const AcBattleHeroControl* hero) {
    return hero && hero->Hero()->IsLandCaptureFastLooping();
  });
}

// Heroes that were capturing go on counting after they have been pushed out of the trigger.
AcStageLand::CaptureEffort AcStageLand::GatherCapturers() {
  // A copy, because pushed-out heroes are appended to it and must not get into
  // m_enterCaptureObjectList. The loop head empties m_capturingHeroList so that the second loop
  // can refill it with heroes that still pass CanHeroCapture.
  HeroList candidates = m_enterCaptureObjectList;
  for (AcBattleHeroControl* hero : std::exchange(m_capturingHeroList, {})) {
    if (std::ranges::find(candidates, hero) != candidates.end()) continue;
    if (hero->Hero()->IsLandCapturing()) candidates.emplace_back(hero);
  }

  CaptureEffort effort;
  for (AcBattleHeroControl* hero : candidates) {
    if (!CanHeroCapture(hero)) continue;
    m_capturingHeroList.emplace_back(hero);
    // A local hero that is not capturing yet is only told to start. It adds to the effort once
    // IsLandCapturing holds, though it is already in m_capturingHeroList.
    if (hero->Hero()->IsLandCapturing()) {
      effort.Add(*hero, m_GroupId == kFree);
    } else if (hero->IsLocalPlayer()) {
      hero->Capture().CaptureLand(*this);
    }
  }
  return effort;
}

float AcStageLand::ShrinkSpeed(float normalSum, float fastSum) const {
  // With a weight of 2, one normal capturer of ratio 1 gives 1 / 5 * 0.5 = 0.1, one fast capturer
  // 0.2 and three fast ones 0.6 as the position between the two speeds.
  const float weight = m_speeds.FastCaptureRate;
  const float ratio = (weight * fastSum + normalSum) / (3 * weight - 1) * 0.5f;
  return Lerp(m_speeds.MinAreaDownSpeed, m_speeds.MaxAreaDownSpeed, ratio) *
         Flow().GetLandCaptureRatio();
}

// Clients stop at the minimum and wait for the host's word.
void AcStageLand::Shrink(float deltaTime) {
  const CaptureEffort effort = GatherCapturers();
  // If the only capturer is frozen, both sums are 0 and the area and the stored speed stay as they
  // are. Past this line a sum is positive, so firstCapturer is set.
  if (effort.normalSum <= 0 && effort.fastSum <= 0) return;
  m_areaSubSpeed = ShrinkSpeed(effort.normalSum, effort.fastSum);
  ChangeAreaSize(-(m_areaSubSpeed * deltaTime));
  if (m_areaSize <= m_minAreaSize) {
    m_areaSize = m_minAreaSize;
    if (AcBattleController::IsHost()) {
      AcBattleController::NotifyCompleteCapture(this, effort.firstCapturer);
    }
  }
  m_isCapturingLand = true;
  UpdateAreaSize();
}

float AcStageLand::RestCaptureTime() const {
  const float capturers = std::max(1.0f, static_cast<float>(m_capturingHeroList.size()));
  // Until a speed is stored, the estimate takes each listed hero as a fast capturer of ratio 1,
  // and an empty list as one such hero.
  const float speed = m_areaSubSpeed > 0 ? m_areaSubSpeed : ShrinkSpeed(0, capturers);
  return std::max(0.0f, (m_areaSize - m_minAreaSize) / speed);
}

void AcStageLand::CaptureLand(AcBattleHeroControl* hero) {
  if (!hero) return;
  // Set before the handover, since RewardCapturer fills this link only when it is empty.
  m_lastCapturedHeroLink = hero;
  CaptureLand(hero->Hero()->GroupId());
}

void AcStageLand::CaptureLand(int groupId) {
  m_isCapturing = std::exchange(m_isGuarding, true);
  m_isUpdateEnterList = true;
  ++m_guardingCount;
  ResetSyncParam(groupId);

  for (AcBattleHeroControl* hero : std::exchange(m_capturingHeroList, {})) {
    // On a client, a snapshot may have brought the new owner first.
    if (hero && (CanHeroCapture(hero) || hero->Hero()->GroupId() == m_GroupId)) {
      RewardCapturer(*hero);
    }
  }

  // Needs the old owner, so it comes before m_GroupId changes below. From group 1 to 2 the trigger
  // fires at once, from free to 2 it is only marked as delayed, and from 2 to 2 neither happens.
  if (m_Animator && groupId != m_GroupId) {
    if (m_GroupId == kFree) {
      m_isCaptureAnimationDelay = true;
    } else {
      FireCaptureTrigger();
    }
  }
  m_lastGroupId = std::exchange(m_GroupId, groupId);
  m_countDownTimer = 0;
  m_areaSize = m_minAreaSize;
  UpdateAreaSize();
  m_isCaptureAnimationRunning = true;
}

void AcStageLand::RewardCapturer(AcBattleHeroControl& hero) {
  hero.Capture().SuccessCaptureLand(*this);
  if (!m_lastCapturedHeroLink) m_lastCapturedHeroLink = hero;

  AcBattleHero& body = *hero.Hero();
  // Read before ResetDamage so that the gain can be reported: if HP goes from 300 to 1000,
  // OnDamage gets 700 along with the earlier 300.
  const int hpBefore = body.Hp();
  body.ResetDamage();
  if (!hero.BattlePlayer()) return;
  AttackParam heal;
  heal.owner = this;
  heal.sender = this;
  heal.from_pos = Position();
  heal.to_pos = body.Position();
  heal.power = body.MaxHp();
  heal.attr = battle::ATK_ATTR::HEAL;
  hero.BattlePlayer()->OnDamage(heal, body.Hp() - hpBefore, false, hpBefore);
}

void AcStageLand::ResetCaptureLand() {
  m_isCapturing = false;
  m_isGuarding = false;
  m_lastCapturedHeroLink = nullptr;
  ResetSyncParam(kFree);
  m_lastGroupId = kFree;
  m_completeGroupId = kFree;
  m_GroupId = kFree;
  m_countDownTimer = 0;
  m_areaSize = m_minAreaSize;
  UpdateAreaSize();
  m_enterCaptureObjectList.clear();
  m_isCaptureAnimationRunning = false;
  m_isCaptureAnimationDelay = false;
  m_enterListCheckingFrame = 0;
}

}  // namespace varnex
