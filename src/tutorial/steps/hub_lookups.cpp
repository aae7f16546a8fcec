// The home hub's controls that the chip tour points at.
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/time_reward_component.h"
#include "outgame/hub/time_reward_list_view.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

using Main::Sns::TimeRewardComponent;
using structure::TimeReward;

// Finds the controls for the timed reward chips: the button that leads to them, the tutorial's own
// entry in their list, and two parts of the reward window. The first two go through a manager or
// list component on the object found, while the window's parts are reached by path alone, with
// this shared prefix.
constexpr const char* kChipWindowButtons =
    "MainUIRoot/Centor/Windows/TimeRewardCardGet/Contents/Window/Info00/ButtonRoot/";

}  // namespace

Observable<Ref<UiButton>> AcTutorialManager::GetTimeRewardButton() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      "MainUIRoot/Centor/SNSViewRoot/SNSMenu/SNSViewButton", [](SceneObject& object) {
        const auto* buttons = object.GetComponent<Main::Sns::SNSButtonManager>();
        // The path leads to the object with the manager, and the button is read from the manager's
        // entry.
        return buttons ? buttons->TimeReward().m_Button.Get() : nullptr;
      });
}

Observable<Ref<TimeRewardComponent>> AcTutorialManager::GetTimeRewardComponent() {
  return GetComponentFromObjectNameAsObservable<TimeRewardComponent>(
      "MainUIRoot/Centor/SNSViewRoot/MenuTimeReward",
      [](SceneObject& object) -> TimeRewardComponent* {
        const auto* list = object.GetComponent<Main::Sns::TimeRewardListView>();
        if (!list) return nullptr;
        // The first active cell whose reward is marked as obtained by the tutorial wins. The whole
        // component is returned, so the caller can reach its item too.
        for (const Ref<TimeRewardComponent>& cell : list->Contents()) {
          if (cell && cell->Object().IsActive() &&
              cell->Item.obtainBy == TimeReward::ObtainBy::Tutorial) {
            return cell.Get();
          }
        }
        return nullptr;
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetChipRewardCloseButtonAsObservable() {
  // The button component is on the "Image" child, not on "Button" itself.
  return GetComponentFromObjectNameAsObservable<UiButton>(std::string(kChipWindowButtons) +
                                                          "Button/Image");
}

Observable<Ref<UiImage>> AcTutorialManager::GetChipRewardPrimeLockImageAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiImage>(std::string(kChipWindowButtons) +
                                                         "ButtonPrime/Lock");
}

}  // namespace varnex
