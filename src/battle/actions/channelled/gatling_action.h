#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

class AcBattleSkillGatlingGunHolder;
struct AcBattleSkillGatlingGunContext;

// Keeps a line of fire switched on. Where the camera follows the hero, two first-person guns take
// the place of its body.
class AcHeroActionContinueGatlingGun final : public AcHeroAction {
 public:
  explicit AcHeroActionContinueGatlingGun(const Parameter& slot) : m_slot(slot) {}

  bool IsChargeComplete() const override { return true; }

 private:
  void Initialize() override;
  void StartInternal() override;
  void UpdateInternal(float elapsedTime) override;
  void CancelInternal() override;

  void CreateFiringLine();
  void CreateFpsViewObject(std::string_view side);
  void SetFpsView(bool isOn);

  Parameter m_slot;
  Ptr<AcBattleSkillGatlingGunContext> m_context;
  Ref<AcBattleSkillGatlingGunHolder> m_holder;
  std::vector<Ref<SceneObject>> m_weaponMuzzles;
  std::vector<Ref<SceneObject>> m_fpsViewMuzzles;
  std::vector<Ref<SceneObject>> m_fpsViewObjects;
  bool m_isFpsViewEnabled = false;
};

}  // namespace varnex
