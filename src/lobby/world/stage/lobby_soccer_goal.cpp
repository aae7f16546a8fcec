/*
 * Celebrates a goal with fireworks, a count and up to two sounds. Each goal registers with the
 * manager as it starts; the manager later receives a group, looks up a goal of that group and lets
 * it celebrate. The group is that of the net, not of the side that scored.
 */
#include "lobby/world/stage/lobby_soccer_goal.h"

#include "app/audio/audio_manager.h"
#include "engine/scene/schema.h"
#include "lobby/world/effects/lobby_effect_manager.h"

namespace varnex {

void AcLobbySoccerGoal::SeDistance::Describe(Schema<SeDistance>& schema) {
  schema.VARNEX_FIELD(minDistance);
  schema.VARNEX_FIELD(maxDistance);
}

void AcLobbySoccerGoal::Describe(Schema<AcLobbySoccerGoal>& schema) {
  schema.VARNEX_FIELD(m_group);
  schema.VARNEX_FIELD(m_goalSe);
  schema.VARNEX_FIELD(m_goalSeDistance);
  schema.VARNEX_FIELD(m_aroundFireSe);
  schema.VARNEX_FIELD(m_aroundFireSeDistance);
  schema.VARNEX_FIELD(m_aroundFireSeDelayTime);
}

VARNEX_COMPONENT(AcLobbySoccerGoal);
VARNEX_COMPONENT(AcLobbySoccerGoalManager);

void AcLobbySoccerGoal::OnStart() {
  // A goal that starts while there is no manager stays out of the list, and the manager cannot
  // find it later.
  if (AcLobbySoccerGoalManager::IsValid()) AcLobbySoccerGoalManager::Instance()->Register(*this);
}

// A goal in the red side's net is the blue side's, and the other way round.
void AcLobbySoccerGoal::OnGoal() {
  // A goal of any other group sets off no fireworks, but is still counted and heard.
  if (m_group == EGroupId::Red) AcLobbyEffectManager::PlayEffectCrackerBlue();
  if (m_group == EGroupId::Blue) AcLobbyEffectManager::PlayEffectCrackerRed();
  if (AcLobbySoccerGoalManager::IsValid()) AcLobbySoccerGoalManager::Instance()->CountGoal();
  if (!m_goalSe.empty()) {
    AcAudioManager::PlaySe3D(m_goalSe, Object().Position(), 0, 0, false, false, nullptr,
                             m_goalSeDistance.minDistance, m_goalSeDistance.maxDistance);
  }
  if (!m_aroundFireSe.empty()) {
    // Unlike the first sound, which comes from the goal at once, this one plays at the world's
    // origin and is delayed, by 0.5 unless the field says otherwise.
    AcAudioManager::PlaySe3D(m_aroundFireSe, kZero, m_aroundFireSeDelayTime, 0, false, false,
                             nullptr, m_aroundFireSeDistance.minDistance,
                             m_aroundFireSeDistance.maxDistance);
  }
}

void AcLobbySoccerGoalManager::OnGoal(EGroupId group) {
  // Nothing here removes entries, so each link is tested before use. A group without a goal ends
  // the loop with no effect.
  for (const Ref<AcLobbySoccerGoal>& goal : m_soccerGoalList) {
    if (goal && goal->GroupId() == group) return goal->OnGoal();
  }
}

}  // namespace varnex
