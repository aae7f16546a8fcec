/*
 * Small controls that hold a state and keep their look in step with it: a scroll-to-top button, an
 * on/off button and a row of tabs. Each subscribes to its buttons' clicks at creation or start.
 * The last two report a click through an event, which setting their state from code does not emit.
 */
#include "outgame/home/widgets/state_widgets.h"

#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {

void BtnScrollToTop::Describe(Schema<BtnScrollToTop>& schema) {
  schema.VARNEX_FIELD(m_btnScrollToTop).Required();
  schema.VARNEX_FIELD(m_twValueScrollToTop).Required();
  schema.VARNEX_FIELD(m_scroll);
}
VARNEX_COMPONENT(BtnScrollToTop);

void BtnScrollToTop::OnCreate() {
  m_btnScrollToTop->SetInteractable(false);
  m_twValueScrollToTop->Stop();
  // Without a scroll view nothing is subscribed and the button stays not interactable.
  if (!m_scroll) return;
  m_btnScrollToTop->Clicked().Subscribe(this, [this] { StartScrollToTop(); });
  m_twValueScrollToTop->ValueChanged().Subscribe(this, [this](float position) {
    m_scroll->SetVerticalPosition(position);
    UpdateButton();
  });
  m_scroll->Scrolled().Subscribe(this, [this] { UpdateButton(); });
}

bool BtnScrollToTop::IsAtTop() const {
  // Position 1 is the top; the small margin lets a scroll that stops just short of it count as
  // arrived.
  constexpr float kNearTop = 0.99f;
  return !m_scroll || m_scroll->VerticalPosition() >= kNearTop;
}

void BtnScrollToTop::StartScrollToTop() {
  if (IsAtTop()) return;
  // Disabled while the tween runs. Each value it gives moves the view and calls UpdateButton,
  // which enables the button again once the position reaches 0.99.
  m_btnScrollToTop->SetEnabled(false);
  m_twValueScrollToTop->from = m_scroll->VerticalPosition();
  m_twValueScrollToTop->to = 1;
  m_twValueScrollToTop->PlayForward();
}

void BtnScrollToTop::UpdateButton() {
  if (IsAtTop()) m_btnScrollToTop->SetEnabled(true);
  m_btnScrollToTop->SetInteractable(!IsAtTop());
}

namespace Main::Util {

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
  schema.VARNEX_FIELD(bunnton).Required();
  schema.VARNEX_FIELD(onImage).Required();
  schema.VARNEX_FIELD(offImage).Required();
  schema.VARNEX_FIELD(blockmsec);
  schema.VARNEX_FIELD(OnValueChanged);
}
VARNEX_COMPONENT(ToggleButton);

void ToggleButton::OnStart() {
  bunnton->Clicked().Subscribe(this, [this] { Flip(); });
}

void ToggleButton::SetIsOn(bool value) {
  isOn = value;
  onImage->Object().SetActive(value);
  offImage->Object().SetActive(!value);
}

void ToggleButton::Flip() {
  if (!bunnton->IsEnabled()) return;
  bunnton->SetEnabled(false);
  // Divided as a float so that parts of a second survive: 1500 gives 1.5 seconds, not 1. Further
  // clicks are ignored until the timer ends.
  Observe::Timer(static_cast<float>(blockmsec) / 1000).Subscribe(this, [this] {
    bunnton->SetEnabled(true);
  });
  // The state changes before the event, so a listener that calls IsOn sees the new value.
  isOn = !isOn;
  OnValueChanged.Emit(isOn);
  bunnton->SetTargetGraphic(isOn ? onImage : offImage);
}

}  // namespace Main::Util

namespace Main::Common {

void TabButtonPanel::TabButton::Describe(Schema<TabButton>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(selected).Required();
}

void TabButtonPanel::Describe(Schema<TabButtonPanel>& schema) {
  schema.VARNEX_FIELD(btnTabList).Required();
  schema.VARNEX_FIELD(OnSelectTab);
}
VARNEX_COMPONENT(TabButtonPanel);

void TabButtonPanel::OnStart() {
  for (int index = 0; index < std::ssize(btnTabList); ++index) {
    btnTabList[index].button->Clicked().Subscribe(this, [this, index] {
      // Selects first, so listeners find CurrentTabIndex already updated. Init selects without
      // emitting, so the caller must show the first tab's content itself.
      Select(index);
      OnSelectTab.Emit(index);
    });
  }
}

bool TabButtonPanel::Init(int initialIndex) {
  if (currentTabIndex > 0) return false;
  Select(initialIndex);
  return true;
}

void TabButtonPanel::Select(int index) {
  currentTabIndex = index;
  for (int tab = 0; tab < std::ssize(btnTabList); ++tab) {
    btnTabList[tab].selected->SetActive(tab == index);
    // The current tab cannot be pressed again, so a click on it does not repeat the event.
    btnTabList[tab].button->SetInteractable(tab != index);
  }
}

}  // namespace Main::Common
}  // namespace varnex
