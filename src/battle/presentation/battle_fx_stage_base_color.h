#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class AcMaterialColorController;
class Material;

// Darkens the stage and its fog for a hero skill. The operations give false without an instance.
class AcBattleFxStageBaseColor final : public Singleton<AcBattleFxStageBaseColor> {
 public:
  static void Describe(Schema<AcBattleFxStageBaseColor>& schema);

  static bool ExecHeroSkill();
  static bool SetColor(Color color);
  static bool RevertColor();
  // The battle's rematch and end reach the darkening too; neither changes what it does.
  static bool Rematch() { return IsValid(); }
  static bool EndBattle() { return IsValid(); }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void CollectMaterials();
  void Control(const Ptr<Material>& material);
  Routine PlayHeroSkill();
  Routine Fade(float seconds, bool isIn);

  Color m_heroSkillColor = kBlack;
  float m_heroSkillInDuration = 0.5f;
  float m_heroSkillKeepDuration = 1;
  float m_heroSkillOutDuration = 0.5f;
  std::vector<Ptr<AcMaterialColorController>> m_materialInfoList;
  Color m_defaultColorFog = kClear;
  bool m_hasCollected = false;
  RoutineHandle m_sequence;
};

// A stage's outline, shown by its first clip and hidden by its second.
class AcBattleFxStageSilhouette final : public Component {
 public:
  void Show();
  // Deactivates the object after that many real seconds.
  void Hide(float duration);
  void PlayAnimation(int index) const;

  void OnUpdate() override;

 private:
  bool isHiding = false;
  float remainTime = 0;
};

}  // namespace varnex
