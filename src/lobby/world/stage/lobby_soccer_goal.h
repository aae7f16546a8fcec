#pragma once

#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

// A goal of the square. The host's ball, entering it, celebrates with fireworks of the scoring
// side and the goal's sounds.
class AcLobbySoccerGoal final : public Component {
 public:
  static constexpr const char* kTag = "SoccerGoal";

  struct SeDistance {
    static void Describe(Schema<SeDistance>& schema);

    float minDistance = -1;
    float maxDistance = -1;
  };

  static void Describe(Schema<AcLobbySoccerGoal>& schema);

  EGroupId GroupId() const { return m_group; }
  void OnGoal();

  void OnStart() override;

 private:
  EGroupId m_group = EGroupId::None;
  std::string m_goalSe;
  SeDistance m_goalSeDistance;
  std::string m_aroundFireSe;
  SeDistance m_aroundFireSeDistance;
  float m_aroundFireSeDelayTime = 0.5f;
};

// The goals of the square, in the order they started.
class AcLobbySoccerGoalManager final : public Singleton<AcLobbySoccerGoalManager> {
 public:
  static void Describe(Schema<AcLobbySoccerGoalManager>& schema) {}

  void Register(AcLobbySoccerGoal& goal) { m_soccerGoalList.emplace_back(goal); }
  // The first goal of that group celebrates.
  void OnGoal(EGroupId group);
  // Goals celebrated on this device, for the driver.
  int GoalCount() const { return m_goalCount; }
  void CountGoal() { ++m_goalCount; }

 private:
  std::vector<Ref<AcLobbySoccerGoal>> m_soccerGoalList;
  int m_goalCount = 0;
};

}  // namespace varnex
