#pragma once

#include <vector>

#include "core/singleton.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class AcStageLand;
class TreeAsset;

// The base of a component that thinks for a battle object.
class AcBattleObjectAI : public Component {
 public:
  void OnCreate() final { onAwake(); }
  void OnStart() final { onStart(); }
  void OnUpdate() final { onUpdate(); }

  bool IsEnableAI() const { return isEnabledAI; }
  void SetIsEnableAI(bool enable) { isEnabledAI = enable; }
  // These two hold the thinking off: a script drives the object, or nobody does.
  bool IsScriptControllableAI() const { return isScriptControllableAI; }
  void SetIsScriptControllableAI(bool enable) { isScriptControllableAI = enable; }
  bool IsNonControllableAI() const { return isNonControllableAI; }
  void SetIsNonControllableAI(bool enable) { isNonControllableAI = enable; }

 protected:
  virtual void onAwake() {}
  virtual void onStart() {}
  virtual void onUpdate() {}

  bool isEnabledAI = false;
  bool isScriptControllableAI = false;
  bool isNonControllableAI = false;
};

// What bots ask about the world.
namespace AcBattleAIController {

std::vector<Ref<AcStageLand>> GetLandList();
std::vector<Ref<AcStageLand>> GetLand(int groupId);
std::vector<Ref<AcBattleHeroControl>> GetHeroList();
// Those in the spatial index's cell of the position; the second adds the cells around it.
std::vector<Ref<AcBattleObject>> GetAreaObjects(const Vec3& position);
std::vector<Ref<AcBattleObject>> GetAroundAreaObjects(const Vec3& position);

}  // namespace AcBattleAIController

// A developer's settings for the bots of a scene. Without one, all read as off.
class AcBattleDebugAi final : public Singleton<AcBattleDebugAi> {
 public:
  static void Describe(Schema<AcBattleDebugAi>& schema);

  // The player's own hero starts as a bot.
  static bool IsDefaultEnableAiMyself();
  // Replaces every hero's own tree.
  static Ptr<TreeAsset> TestBt();
  static int AiLivel();

 private:
  bool m_isDefaultEnableAiMyself = false;
  Ptr<TreeAsset> m_testBt;
  int m_aiLevel = 0;
};

}  // namespace varnex
