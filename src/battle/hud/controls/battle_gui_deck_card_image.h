#pragma once

#include "assets/ui/tween_list.h"
#include "assets/ui/ui_image.h"
#include "core/lc_behaviour.h"
#include "engine/base/color.h"

namespace varnex {

class UiImage;

// The picture on a card slot or on the hero button, and the ways in which it moves.
class AcBattleGuiDeckCardImage final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiDeckCardImage>& schema);

  // A hero's deck icon, or else a card's face.
  void LoadImage(const std::string& name, bool isHero);
  bool IsLoadComplete() const { return m_loadState == ELoadState::Complete; }
  void LoadRarity(int stars) const;

  void SetIsEnable(bool isEnabled);
  Color GetColor() const;
  void SetColor(Color color) const;

  void PlaySelect() const;
  void PlaySkillSetup(bool isForward) const;
  void PlayEquipSetup(bool isForward) const;
  void PlaySkillExec();
  void PlayEquipExec();
  bool IsExecRunning() const { return m_isExecRunning; }

 private:
  void _onAwake() override;
  void CbPlayTweenSkillExec();
  void StopGestureTweens() const;
  void PlayGesture(const TweenList& tweens, bool isForward) const;

  Ref<UiImage> m_uiImage;
  Ref<UiImage> m_imgRarity;
  TweenList m_twListApear;
  TweenList m_twListSelect;
  TweenList m_twListSkillSetup;
  TweenList m_twListSkillExec;
  TweenList m_twListEquipSetup;
  TweenList m_twListEquipExec;
  bool m_isExecRunning = false;
  ELoadState m_loadState = ELoadState::None;
};

}  // namespace varnex
