#pragma once

#include "battle/hud/controls/deck_control.h"
#include "engine/base/color.h"

namespace varnex {

class AcBattlePlayer;
class AcSkillParamGrowth;
class UiGraphic;
class UiImage;
class UiText;

// The hero button with its gauge. Up fires the hero skill, down taunts.
class AcBattleGuiDeckHero final : public DeckControl {
 public:
  static constexpr float THRESHOLD_SKILL_USE = 30;

  AcBattleGuiDeckHero() : DeckControl(THRESHOLD_SKILL_USE) {}
  static void Describe(Schema<AcBattleGuiDeckHero>& schema);

  bool Setup(const Ptr<AcBattlePlayer>& player);
  bool IsCompleteResourceLoadHero() const;
  void SetIsEnable(bool isEnable);
  // A blocked button is dimmed and takes no gestures.
  void SetIsEnableSpecialSkill(bool isEnable);
  // Shows that the hero skill has started.
  void ExecSkill();

  void OnUpdate() override;

 private:
  void _onAwake() override;
  bool AcceptsPress() const override;
  bool AcceptsDrag() const override;
  Ptr<AcSkillParamGrowth> Skill() const override;
  int RangeId() const override;
  void PrepareSkill() override;
  void AbortSkill() override;
  void OpenDownInfo() override;
  void ReleaseSkill() override;
  void ReleaseDown() override;

  void ShowGauge(float ratio);

  Ref<UiImage> m_imgButtonBg;
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgPowerGauge;
  Ref<UiImage> m_imgUseableArrow;
  std::vector<Ref<SceneObject>> m_goUsableList;
  std::vector<Ref<UiImage>> m_imgBlockList;
  std::vector<Ref<UiGraphic>> m_imgTeamColor;
  // For the blue team, and for any other.
  std::array<Color, 2> m_teamColor;

  Ptr<AcBattlePlayer> m_battlePlayerLink;
};

}  // namespace varnex
