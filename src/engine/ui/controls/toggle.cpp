/*
 * Switches a toggle and keeps its group to one that is on. Changes by tap or by code go through
 * Set, which asks the group for the toggle that was on and turns that one off. Toggles enter the
 * group's list themselves, and membership is checked again whenever the list is read.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/schema.h"

namespace varnex {

Ref<UiToggleGroup> UiToggle::Group() const {
  if (m_group || !Object().Parent()) return m_group;
  return Object().Parent()->GetComponent<UiToggleGroup>();
}

void UiToggle::SetGroup(Ref<UiToggleGroup> group) {
  m_group = std::move(group);
  JoinGroup();
}

void UiToggle::JoinGroup() {
  const Ref<UiToggleGroup> group = Group();
  if (!group) return;
  // Drops dead entries and this toggle's old one, so it is listed once. The list of a group it has
  // left may still name it; ActiveToggle filters that out.
  std::erase_if(group->m_toggles, [this](auto& toggle) { return !toggle || &*toggle == this; });
  group->m_toggles.emplace_back(this);
}

void UiToggle::SetIsOn(bool isOn) { Set(isOn, true); }

void UiToggle::SetIsOnSilently(bool isOn) { Set(isOn, false); }

void UiToggle::Set(bool isOn, bool notify) {
  if (m_isOn == isOn) return;
  const Ref<UiToggleGroup> group = Group();
  // Found before m_isOn changes, or the search could return this toggle itself.
  const Ref<UiToggle> previous = isOn && group ? group->ActiveToggle() : nullptr;
  m_isOn = isOn;
  JoinGroup();
  ShowState();
  // The previous toggle reports false before this one reports true; its listeners already see this
  // one on.
  if (previous) previous->Set(false, notify);
  if (notify) m_valueChanged.Emit(isOn);
}

void UiToggle::ShowState() {
  if (m_shownWhenOn) m_shownWhenOn->SetActive(m_isOn);
  if (m_shownWhenOff) m_shownWhenOff->SetActive(!m_isOn);
}

void UiToggle::OnEnable() {
  JoinGroup();
  ShowState();
}

void UiToggle::OnPointerClick(PointerEvent& event) {
  const Ref<UiToggleGroup> group = Group();
  // Binds taps only: SetIsOn(false) from code can still leave the group with none on.
  const bool mustStayOn = m_isOn && group && !group->AllowsSwitchOff();
  if (CanOperate() && !mustStayOn) SetIsOn(!m_isOn);
}

Ref<UiToggle> UiToggleGroup::ActiveToggle() const {
  // Children that have never been active have not joined yet.
  std::vector<Ref<UiToggle>> toggles = m_toggles;
  // Children without a toggle add null entries, and joined ones appear twice; the loop skips the
  // first and stops at one match.
  for (SceneObject* child : Object().Children()) toggles.push_back(child->GetComponent<UiToggle>());
  for (const Ref<UiToggle>& toggle : toggles) {
    if (toggle && toggle->IsOn() && toggle->Group().Get() == this) return toggle;
  }
  return nullptr;
}

void UiToggle::Describe(Schema<UiToggle>& schema) {
  schema.Extends<UiControl>();
  schema.Field("is_on", &UiToggle::m_isOn);
  schema.Field("toggle_group", &UiToggle::m_group);
  schema.Field("shown_when_on", &UiToggle::m_shownWhenOn);
  schema.Field("shown_when_off", &UiToggle::m_shownWhenOff);
  schema.Field("on_change", &UiToggle::m_valueChanged);
  schema.VARNEX_OPERATION(SetIsOn);
}
VARNEX_COMPONENT(UiToggle);

void UiToggleGroup::Describe(Schema<UiToggleGroup>& schema) {
  schema.Field("allows_switch_off", &UiToggleGroup::m_allowsSwitchOff);
}
VARNEX_COMPONENT(UiToggleGroup);

}  // namespace varnex
