#pragma once

#include "engine/base/date_time.h"
#include "engine/reactive/observable.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/hub/time_reward_item.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {

// The cell of one chip slot: the chip, its count-down, and what a tap on it does.
class TimeRewardComponent final : public Common::FixedListPanelComponent<TimeRewardItem> {
 public:
  static void Describe(Schema<TimeRewardComponent>& schema);

  // The count-down text for the time left: days and hours, hours and minutes, or minutes and
  // seconds. Empty when nothing is left.
  static std::string FormatLeft(TimeSpan left);
  // Whether some cached chip can be opened for free now.
  static bool AnyChipReady();

  void SetData(const TimeRewardItem& item) override;
  // Redraws the count-down of the slot shown, and marks it opened once it has run out.
  void MakeWaiting();
  // Runs the count-down of the slot shown to its end within about `time` seconds.
  Observable<> ForceAnalyzeAsObservable(float time);
  const Ref<UiButton>& BtnOpen() const { return btnOpen; }

  void OnStart() override;

 private:
  void HideChip();
  void OnTap();
  void OpenForFree();
  void PresentOpened(const Ptr<message::ResOpenTimeReward>& answer);
  static Routine ForceAnalyzeRoutine(Ref<TimeRewardComponent> cell, float time);

  Ref<UiButton> btnOpen;
  Ref<SceneObject> imgLock;
  Ref<UiImage> m_ImgChipIcon;
  Ref<UiImage> m_ImgChipEffectWaiting;
  Ref<UiImage> m_ImgChipEffectComplete;
  // Its parent is the whole count-down area.
  Ref<UiImage> imgCountDownBar;
  Ref<UiText> txtCountDown;
};

}  // namespace varnex::Main::Sns
