#pragma once

#include <memory>
#include <string>

#include "battle/hero/components/ai_hooks.h"

namespace varnex {

class BehaviorTree;
class BtVarBattleAiParam;

// Plays a hero by a behaviour tree. Every hero has one, so that a bot can take over at any time.
class AcBattleHeroAIBt : public AcBattleObjectAI {
 public:
  AcBattleHeroAIBt();
  ~AcBattleHeroAIBt() override;

  static void Describe(Schema<AcBattleHeroAIBt>& schema);

  // An empty name stands for the hero's own tree. If the tree is missing it never becomes ready.
  void Load(const std::string& aResourceName, bool aIsEnableAi, int aGroupId, int aAiLevel);
  bool IsReady() const { return m_isReady; }
  // The tree under "Battle/AI/" that it plays; empty before Load.
  const std::string& TreeName() const { return m_treeName; }
  void SetIsReady(bool isReady) { m_isReady = isReady; }

  // Null until it has been loaded.
  BehaviorTree* Tree() const { return behaviorTree.get(); }
  void SetBehaviorTreeEnabled(bool enabled);
  void SetGroupId(int groupId);

  void OnDestroy() override;

 protected:
  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

 private:
  Routine StateLoad(std::string name, int groupId, int level);
  void Attach(const TreeAsset& asset, int groupId, int level);
  void AimAt(AcBattleObject* target);

  Ref<AcBattleHeroControl> heroControl;
  std::unique_ptr<BehaviorTree> behaviorTree;
  Ptr<BtVarBattleAiParam> m_btVarBattleAiParam;
  std::string m_treeName;
  bool m_isReady = false;
};

}  // namespace varnex
