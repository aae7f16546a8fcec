#pragma once

#include "assets/ui/tween_list.h"
#include "battle/hud/controls/deck_control.h"
#include "engine/base/color.h"

namespace varnex {

class AcCardReal;
class AcSkillParamGrowth;
class UiImage;
class UiText;

// One card slot. Up uses the card's skill, down equips its attribute.
class AcBattleGuiDeckCard final : public DeckControl {
 public:
  static constexpr float THRESHOLD_SKILL_USE = 20;

  AcBattleGuiDeckCard() : DeckControl(THRESHOLD_SKILL_USE) {}
  static void Describe(Schema<AcBattleGuiDeckCard>& schema);

  // Without a card that is ready for battle the slot stays empty and grey.
  bool Setup(const Ptr<AcCardReal>& card, int groupId);
  bool IsCompleteResourceLoadCard() const { return m_isLoaded; }
  void SetIsEnable(bool isEnable, bool isEquip);
  int SlotNo() const { return m_slotNo; }
  const Ptr<AcCardReal>& CardRealLink() const { return m_cardRealLink; }

  void EquipCard();
  // Shows that the card's skill has started.
  void ExecCardSkill();

  // A blocked skill also stops the equip gesture.
  void BlockInputSkill(bool block);
  void BlockInputEquip(bool block);
  void ResetCardColor();

  void OnUpdate() override;

 private:
  void _onAwake() override { SetIsEnable(false, false); }
  bool AcceptsPress() const override;
  bool AcceptsDrag() const override;
  bool AcceptsDownGesture() const override { return !m_isBlockEquip; }
  Ptr<AcSkillParamGrowth> Skill() const override;
  int RangeId() const override;
  void PrepareSkill() override;
  void AbortSkill() override;
  void OpenDownInfo() override;
  void ReleaseSkill() override;
  void ReleaseDown() override;

  Routine LoadPictures();
  bool IsCoolingDown() const;
  void UpdateCoolDown();
  void ShowFace(bool isShown);
  void ShowCoolDown(bool isShown);
  void ShowArrows(bool isShown);
  void ShowEquipped(bool isEquipped);

  int m_slotNo = 0;
  Ref<UiImage> m_imgIsEquip;
  Ref<UiImage> m_imgCdUnderlay;
  Ref<UiText> m_txtCdTime;
  Ref<UiText> m_txtAttribute;
  Ref<UiImage> m_uiImgAttribute;
  Ref<UiImage> m_imgCardGround;
  TweenList m_twListEquip;
  Ref<UiImage> m_imgUseableArrow;
  Ref<UiImage> m_imgUseableArrowEquip;
  std::vector<Ref<UiImage>> m_imgBlockTarget;

  Ptr<AcCardReal> m_cardRealLink;
  bool m_isLoaded = false;
  bool m_isCoolDownShown = false;
  int m_lastCdTime_x_10 = -1;
  bool m_isBlockSkill = false;
  bool m_isBlockEquip = false;
  Color m_defaultCardColor = kWhite;
};

}  // namespace varnex
