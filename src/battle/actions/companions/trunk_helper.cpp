/*
 * Keeps two orbit angles for a hero: the local one, which trunks read and PrepareSync sends, and
 * the remote one, which ApplySync overwrites. OnUpdate turns both and draws the local angle toward
 * the remote one, so a received angle never makes the trunks jump. SetUp has to come first, since
 * it sets the user id that marks this helper's record and registers the helper for syncing.
 */
#include "battle/actions/companions/trunk_helper.h"

#include "battle/hero/battle_hero_control.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

// Tells a helper's record from those of the trunks.
constexpr int HELPER_INDEX = -10;
constexpr float kCatchUpRate = 0.5f;

}  // namespace

void AcHeroActionTrunkHelper::SetUp(AcBattleHeroControl& owner, float loopTime) {
  m_userId = owner.UserId();
  m_loopTime = loopTime;
  owner.AddSynchronizable(*this);
}

// Index 1 of 3 trunks with the orbit at 300 degrees gives 120 + 300 = 420, wrapped to 60. The
// number of trunks must not be zero, or the result is not a number.
float AcHeroActionTrunkHelper::GetPosRotationY(int roundIndex, int roundTrunkNum) const {
  const float spread = 360 * static_cast<float>(roundIndex) / static_cast<float>(roundTrunkNum);
  return std::fmod(spread + m_localPosRotationY, 360.0f);
}

void AcHeroActionTrunkHelper::OnUpdate() {
  const float deltaTime = AcGameTimer::Game().deltaTime();
  const float turn = TurnSpeed(m_loopTime) * deltaTime;
  // Both angles get the same turn, so the interpolation has to close just the gap left by the last
  // sync.
  m_remotePosRotationY += turn;
  m_localPosRotationY = AcGameUtility::CalcInterpolation(
      m_localPosRotationY + turn, m_remotePosRotationY, kCatchUpRate, deltaTime);
}

void AcHeroActionTrunkHelper::PrepareSync(structure::SyncHeroInfo& info) {
  info.orlickTrunks.push_back(MakePtr<structure::OrlickTrunk>(structure::OrlickTrunk{
      .id = m_userId, .index = HELPER_INDEX, .worldRotY = m_localPosRotationY}));
}

void AcHeroActionTrunkHelper::ApplySync(const structure::SyncHeroInfo& info) {
  for (const Ptr<structure::OrlickTrunk>& record : info.orlickTrunks) {
    // The list is shared with records of the trunks themselves, so the user id alone would not do.
    const bool isOwn = record->id == m_userId && record->index == HELPER_INDEX;
    if (isOwn) m_remotePosRotationY = record->worldRotY;
  }
}

}  // namespace varnex
