#pragma once

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

class RewardFace;

// The normal and the prime reward of each account level just reached, one level to a page.
class LvUpRewardGet final : public BaseWindow<std::vector<int>> {
 public:
  static void Describe(Schema<LvUpRewardGet>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const std::vector<int>& levels) override;
  void UpdateView();

  Ref<UiText> txtLevel;
  Ref<RewardFace> rewardNomal;
  Ref<RewardFace> rewardPrime;
  Ref<SceneObject> imgBase;
  Ref<SceneObject> imgLock;
  Ref<UiButton> btnNext;
  Ref<UiButton> btnPrime;
  Ref<SceneObject> txtReccomentPrime;
  Subscription m_load;
};

}  // namespace varnex::Main::Windows
