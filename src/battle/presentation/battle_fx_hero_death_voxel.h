#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;
class Body;
class Collider;
class LodSwitcher;

// Hides a dying hero's body and bursts it into cubes, and restores it when the hero returns.
class AcBattleFxHeroDeathVoxel final : public Singleton<AcBattleFxHeroDeathVoxel> {
 public:
  static void Describe(Schema<AcBattleFxHeroDeathVoxel>& schema);

  // Repeating one of these changes nothing.
  static void Death(int userId);
  static void Revive(int userId);
  static void EndBattle();

  void OnUpdate() override;

 private:
  struct AcBattleFxHeroDeathVoxelInfo {
    Ptr<AcBattlePlayer> BattlePlayerLink;
    bool IsDead = false;
    std::vector<Ref<Collider>> ColliderLinkList;
    Ref<Body> RigidbodyLink;
    Ref<LodSwitcher> LodSwitcherLink;
  };
  using Record = AcBattleFxHeroDeathVoxelInfo;

  static Record* FindRecord(int userId);
  void SetBodyPresent(const Record& record, bool isPresent) const;
  void Burst(const AcBattlePlayer& player) const;

  std::vector<std::string> m_skipInvisibleSceneObjectNameList;
  // How far the burst leans away from the killer.
  float m_angleLerpAmount = 0.2f;
  std::map<int, Record> m_battleFxHeroDeathVoxelInfoList;
};

// One cube that shows for a while, then stretches upward and vanishes.
class AcBattleFxHeroDeathVoxelCube final : public Component {
 public:
  static void Describe(Schema<AcBattleFxHeroDeathVoxelCube>& schema);

  void SetupScale();
  void StartUpdate(float visibleSeconds);
  void SetTime(float seconds);

  void OnUpdate() override;

 private:
  enum class EState { None, Visible, ToInvisible };

  float m_durationToInvisible = 0.1f;
  Vec3 m_invisibleToScale{0.1f, 5, 0.1f};
  float m_invisibleToPosY = 2;
  float m_time = 0;
  float m_elapsedTime = 0;
  Vec3 m_startScale = kOne;
  Vec3 m_toScale = kZero;
  Vec3 m_startPos = kZero;
  EState m_state = EState::None;
};

}  // namespace varnex
