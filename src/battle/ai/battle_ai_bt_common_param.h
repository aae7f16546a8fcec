#pragma once

#include "battle/rules/battle_types.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleHeroAIBt;

// The battle-wide numbers that bots compare, gathered once a frame.
class AcBattleAiBtCommonParam final : public Singleton<AcBattleAiBtCommonParam> {
 public:
  static void Describe(Schema<AcBattleAiBtCommonParam>& schema);

  // The seconds that are left.
  static float& GameTime() { return Instance()->m_gameTime; }
  static int& TotalBaseCount() { return Instance()->m_totalBaseCount; }
  static int& CaptureBaseCountBlue() { return Instance()->m_captureBaseCountBlue; }
  static int& CaptureBaseCountRed() { return Instance()->m_captureBaseCountRed; }
  // Only a scene sets these.
  static int& TeamLevelBlue() { return Instance()->m_teamLevelBlue; }
  static int& TeamLevelRed() { return Instance()->m_teamLevelRed; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class EUpdateState { None, Setup, Running };

  int CountLands(GroupArg owner) const;

  float m_gameTime = 180;
  int m_totalBaseCount = 5;
  int m_captureBaseCountBlue = 0;
  int m_captureBaseCountRed = 0;
  int m_teamLevelBlue = 1;
  int m_teamLevelRed = 1;
  bool m_isDebugNotUpdate = false;
  EUpdateState m_updateState = EUpdateState::None;
  StageLandList m_stageLandLink;
};

// Sets the team of a bot that a test scene has placed by hand.
class AcBattleAiBtDebugParam final : public Singleton<AcBattleAiBtDebugParam> {
 public:
  static void Describe(Schema<AcBattleAiBtDebugParam>& schema);

  void OnCreate() override;

 private:
  Routine SetGroupOnceLoaded();

  Ref<AcBattleHeroAIBt> m_btLink;
  EGroupId m_groupId = EGroupId::None;
};

}  // namespace varnex
