#pragma once

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class CountTween;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// What came out of a chip. It submits whether the player left it for another screen. Its entrance
// is among the window's tweens, so input is blocked until that has played.
class TimeRewardCardGet final : public BaseWindowCallback<Ptr<message::ResOpenTimeReward>, bool> {
 public:
  static void Describe(Schema<TimeRewardCardGet>& schema);
  void Close() override { CloseWith(false); }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Ptr<message::ResOpenTimeReward>& opened) override;
  void ShowCard(const structure::CardInfo& card);
  void ShowProgress(const structure::CardInfo& card);
  void ShowExperience();
  void OfferOtherScreens();
  void GoToCardResult();

  Ref<UiText> txtCardName;
  Ref<SceneObject> txtCardSubText;
  Ref<UiText> txtLimitBreak;
  Ref<UiText> txtCardLevel;
  Ref<UiText> txtAquiredCount;
  Ref<UiText> txtRequireCount;
  Ref<UiText> txtLimitBreakable;
  Ref<UiText> txtPar;
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<SceneObject> imgLimitBreakable;
  Ref<SceneObject> isNew;
  Ref<CountTween> txtBattleExp;
  Ref<CountTween> txtBattleExpPrime;
  Ref<CountTween> txtBattleExpTotal;
  Ref<CountTween> txtPlayerExp;
  Ref<Tween> twnInfo00;
  Ref<UiButton> btnPrime;
  Ref<UiButton> btnCardInfo;
  Ref<SceneObject> txtReccomentPrime;
  Subscription m_load;
};

}  // namespace varnex::Main::Windows
