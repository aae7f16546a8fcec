#pragma once

#include "engine/scene/component.h"
#include "protocol/structure/time_reward.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {

// Shows one reward: its icon, its amount and, for a card, its rarity.
class RewardUiSetter final : public Component {
 public:
  static void Describe(Schema<RewardUiSetter>& schema);

  // Nothing happens for a reward that the table lacks.
  void SetDataNum(int aRewardId);

 private:
  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgIconRarity;
  Ref<UiText> m_txtValue;
  // The amount with its unit, or the bare count.
  bool m_isDisplayUnit = true;
};

}  // namespace varnex::Main::Sns

namespace varnex::AcRewardUtility {

// The rank of a chip in words; empty for an unknown one.
std::string GetTimeRewardTypeText(structure::TimeReward::Type aType);

}  // namespace varnex::AcRewardUtility
