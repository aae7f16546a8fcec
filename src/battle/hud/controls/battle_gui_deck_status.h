#pragma once

#include "core/lc_behaviour.h"

namespace varnex {

class AcBattleHeroReal;
class UiImage;
class UiText;

// Lists a hero's total attack, defence and attribute ratio.
class AcBattleGuiDeckStatus final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiDeckStatus>& schema);

  bool Setup(const Ptr<AcBattleHeroReal>& stats);
  void UpdateHeroParam();

 private:
  void _onAwake() override;

  Ref<UiText> m_txtAttack;
  Ref<UiText> m_txtDefense;
  Ref<UiText> m_txtAttributeParam;
  Ref<UiImage> m_imgAttributeType;
  Ptr<AcBattleHeroReal> m_btlHeroRealLink;
};

}  // namespace varnex
