#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

class FloatTween;
class UiButton;
class UiGraphic;
class UiScrollView;

// Scrolls a view back to its top, and can be pressed only while it is not there.
class BtnScrollToTop final : public Component {
 public:
  static void Describe(Schema<BtnScrollToTop>& schema);
  void StartScrollToTop();
  void OnCreate() override;

 private:
  bool IsAtTop() const;
  void UpdateButton();

  Ref<UiButton> m_btnScrollToTop;
  Ref<FloatTween> m_twValueScrollToTop;
  Ref<UiScrollView> m_scroll;
};

namespace Main {

// One option of a dropdown.
template <class T>
struct DropdownInfo {
  int Index = 0;
  std::string Label;
  T Data{};
};

namespace Util {

// An on/off button. A click flips the state, but the look changes only with SetIsOn, which the
// screen calls once the change is confirmed.
class ToggleButton final : public Component {
 public:
  static void Describe(Schema<ToggleButton>& schema);

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void OnStart() override;

  Event<bool> OnValueChanged;

 private:
  void Flip();

  Ref<UiButton> bunnton;
  Ref<UiGraphic> onImage;
  Ref<UiGraphic> offImage;
  int blockmsec = 1000;
  bool isOn = false;
};

}  // namespace Util

namespace Common {

// A row of tab buttons.
class TabButtonPanel final : public Component {
 public:
  struct TabButton {
    static void Describe(Schema<TabButton>& schema);
    Ref<UiButton> button;
    Ref<SceneObject> selected;
  };

  static void Describe(Schema<TabButtonPanel>& schema);

  int CurrentTabIndex() const { return currentTabIndex; }
  // False, changing nothing, if a tab beyond the first is current.
  bool Init(int initialIndex);
  void OnStart() override;

  Event<int> OnSelectTab;

 private:
  void Select(int index);

  std::vector<TabButton> btnTabList;
  int currentTabIndex = -1;
};

}  // namespace Common
}  // namespace Main
}  // namespace varnex
