#pragma once

#include <vector>

#include "engine/ui/controls/button.h"

namespace varnex {

class UiToggleGroup;

// An on/off switch, a check box or, in a group, a tab or radio button.
class UiToggle : public UiControl {
 public:
  static void Describe(Schema<UiToggle>& schema);

  bool IsOn() const { return m_isOn; }
  // Raises ValueChanged if the value changes.
  void SetIsOn(bool isOn);
  void SetIsOnSilently(bool isOn);
  Event<bool>& ValueChanged() { return m_valueChanged; }
  // The one that was set, or else the one on the parent object.
  Ref<UiToggleGroup> Group() const;
  void SetGroup(Ref<UiToggleGroup> group);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool isOn, bool notify);
  void ShowState();
  void JoinGroup();

  bool m_isOn = false;
  Ref<UiToggleGroup> m_group;
  Ref<SceneObject> m_shownWhenOn;
  Ref<SceneObject> m_shownWhenOff;
  Event<bool> m_valueChanged;
};

// Keeps at most one of its toggles on.
class UiToggleGroup : public Component {
 public:
  static void Describe(Schema<UiToggleGroup>& schema);

  // Whether a tap on the toggle that is on turns it off.
  bool AllowsSwitchOff() const { return m_allowsSwitchOff; }
  void SetAllowsSwitchOff(bool allows) { m_allowsSwitchOff = allows; }
  Ref<UiToggle> ActiveToggle() const;

 private:
  friend class UiToggle;

  bool m_allowsSwitchOff = false;
  std::vector<Ref<UiToggle>> m_toggles;
};

}  // namespace varnex
