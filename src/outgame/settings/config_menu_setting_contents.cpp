/*
 * Drives the settings rows that show one value and change it by a press. A row's behaviour lies in
 * a constant table of plain functions, and its class does little more than hand that table to one
 * of two bases: Step moves a number within a range, Switch goes on to the next choice. Both read
 * the value through the getter, write it through the setter and then call _updateValue, which
 * reads it again for the label. No row keeps a copy of its value, so AcConfigParam remains the one
 * source.
 */
#include "outgame/settings/config_menu_setting_contents.h"

#include "app/config_param.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "common/dialogs/common_dialog_manager.h"
#include "core/lc_utility.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "platform/services/common_plugin.h"

namespace varnex {
namespace {

using Switching = AcConfigMenuContentCameraAutoSwitching;

// Levels count from 0, so 3 as the highest gives four of them.
constexpr int kMaxOffsetLevel = 3;
constexpr int kMinTurnAroundSpeedLevel = 1;
constexpr int kMaxTurnAroundSpeedLevel = 10;
constexpr int kMinVarnexOffset = 1;
constexpr int kMaxVarnexOffset = 10;

std::string Common(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_COMMON(key)); }
std::string OnOff(int value) {
  return Common(value != 0 ? "TX_COMMON_MENU_ON_EN" : "TX_COMMON_MENU_OFF_EN");
}
std::string Number(int value) { return std::to_string(value); }
int Toggle(int value) { return value != 0 ? 0 : 1; }
// Runs 0, 1, 2, 3 and back to 0. A saved value above 3 also goes to 0 at the next press.
int NextOffset(int value) { return value < kMaxOffsetLevel ? value + 1 : 0; }

// Fits a bool getter to the int form that the tables take. The getter is a template argument, not
// a captured value, so the result is still a plain function that a function pointer can hold.
template <bool (*Get)()>
int AsInt() {
  return Get() ? 1 : 0;
}
// The counterpart for setters; a value other than 0 is stored as true.
template <void (*Set)(bool)>
void FromInt(int value) {
  Set(value != 0);
}

// OFF has no case of its own: it shares the default with values outside the enum, so an unexpected
// saved number reads as off.
std::string SwitchingLabel(int value) {
  switch (value) {
    case Switching::ON: return OnOff(1);
    case Switching::BLUE: return Common("TX_COMMON_MENU_BLUE_EN");
    case Switching::RED: return Common("TX_COMMON_MENU_RED_EN");
    default: return OnOff(0);
  }
}

// Explains why vibration stays off on a device that cannot rumble.
bool MayVibrate(Component& row) {
  if (AcCommonPlugin::IsSupportVibration()) return true;
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "TX_HOME_MENU_SOUND_VIBRATION",
          [](CommonDialog& dialog) {
            dialog.SetTitleText(Common("TX_HOME_MENU_SOUND_VIBRATION"));
            dialog.SetBodyText(Common("TX_HOME_MENU_SOUND_VIBRATION_UNSUPPORTED"));
            dialog.AddButton(DialogButtonRole::Ok, "OK", 0, true);
          })
      .Subscribe(&row);
  // Returned without waiting for the dialog to be answered. OnSwitch then stops before the setter,
  // so value and label stay as they are.
  return false;
}

// Rows keep a reference to their table, not a copy, so the tables from here on must outlive them.
// Namespace scope ensures that; a table built inside a constructor would leave the reference
// dangling.
const AcConfigMenuContentStep::Range kQualityLevel{
    AcConfigParam::QualityLevel, AcConfigParam::SetQualityLevel,
    AcConfigQualityLevelDefine::MIN_LEVEL, AcConfigQualityLevelDefine::MAX_LEVEL, false};
const AcConfigMenuContentStep::Range kTurnAroundSpeed{
    AcConfigParam::TurnAroundSpeed, AcConfigParam::SetTurnAroundSpeed, kMinTurnAroundSpeedLevel,
    kMaxTurnAroundSpeedLevel, false};
// The one range here that wraps: up from 10 hands 11 to LimitLoopIndex, where the two ranges above
// would clamp to their maximum.
const AcConfigMenuContentStep::Range kVarnexPos{AcConfigParam::VarnexOffset,
                                                AcConfigParam::SetVarnexOffset, kMinVarnexOffset,
                                                kMaxVarnexOffset, true};

const AcConfigMenuContentSwitch::Choice kTopUIOffset{
    AcConfigParam::TopMenuOffsetLevel, AcConfigParam::SetTopMenuOffsetLevel, NextOffset, Number};
const AcConfigMenuContentSwitch::Choice kBottomUIOffset{AcConfigParam::BottomMenuOffsetLevel,
                                                        AcConfigParam::SetBottomMenuOffsetLevel,
                                                        NextOffset, Number};
const AcConfigMenuContentSwitch::Choice kCameraReverseLR{
    AsInt<AcConfigParam::IsCameraReverseLR>, FromInt<AcConfigParam::SetIsCameraReverseLR>, Toggle,
    [](int value) {
      return Common(value != 0 ? "TX_COMMON_MENU_REBIRTH" : "TX_COMMON_MENU_NORMAL");
    }};
const AcConfigMenuContentSwitch::Choice kCameraAutoReset{
    AsInt<AcConfigParam::IsCameraAutoReset>, FromInt<AcConfigParam::SetIsCameraAutoReset>, Toggle,
    OnOff};
// TYPE_NUM is 4, so RED goes to (3 + 1) % 4 = 0, which is OFF. A new choice must be placed before
// TYPE_NUM to join the cycle, and needs a case in SwitchingLabel.
const AcConfigMenuContentSwitch::Choice kCameraAutoSwitching{
    AcConfigParam::CameraAutoSwitching, AcConfigParam::SetCameraAutoSwitching,
    [](int value) { return (value + 1) % Switching::TYPE_NUM; }, SwitchingLabel};
const AcConfigMenuContentSwitch::Choice kMinimapRotate{AsInt<AcConfigParam::IsMinimapRotate>,
                                                       FromInt<AcConfigParam::SetIsMinimapRotate>,
                                                       Toggle, OnOff};
// Needs no AsInt or FromInt, since this setting is an int already, though just 0 and 1 are written
// from here.
const AcConfigMenuContentSwitch::Choice kNotificationOffset{
    AcConfigParam::BannerNotificationOffset, AcConfigParam::SetBannerNotificationOffset,
    [](int value) { return value == 0 ? 1 : 0; }, OnOff};
// UpdateLayout stands in the afterPress place, so it runs after a press but not when the row first
// shows its label.
const AcConfigMenuContentSwitch::Choice kChatLayoutLR{
    AsInt<AcConfigParam::IsChatWindowLayoutLeft>,
    FromInt<AcConfigParam::SetIsChatWindowLayoutLeft>,
    Toggle,
    [](int value) {
      return Common(value != 0 ? "TX_COMMON_MENU_BATTLE_CHAT_LEFT"
                               : "TX_COMMON_MENU_BATTLE_CHAT_RIGHT");
    },
    nullptr,
    AcBattleGuiChatManager::UpdateLayout};
// Two nullptrs put this function in the afterRefresh place. It therefore runs whenever the label
// is written, at the start of the row as well as after a press. The places are told apart by order
// alone, so count them when changing a table.
const AcConfigMenuContentSwitch::Choice kZoomMapTranslucentBG{
    AsInt<AcConfigParam::IsZoomMapTranslucentBG>,
    FromInt<AcConfigParam::SetIsZoomMapTranslucentBG>,
    Toggle,
    OnOff,
    nullptr,
    nullptr,
    AcBattleGuiBattleWatch::UpdateZoomMapTranslucentBG};
// MayVibrate is asked at each press, whichever way the switch would go.
const AcConfigMenuContentSwitch::Choice kVibrateOnBattleStart{
    AsInt<AcConfigParam::IsVibrateOnBattleStart>, FromInt<AcConfigParam::SetIsVibrateOnBattleStart>,
    Toggle, OnOff, MayVibrate};
// This row's words are not translated.
const AcConfigMenuContentSwitch::Choice kVisibleFriend{
    AsInt<AcConfigParam::IsVisibleFriend>, FromInt<AcConfigParam::SetIsVisibleFriend>, Toggle,
    [](int value) { return std::string(value != 0 ? "ON" : "OFF"); }};
const AcConfigMenuContentSwitch::Choice kDistributorMode{AsInt<AcConfigParam::DistributorMode>,
                                                         FromInt<AcConfigParam::SetDistributorMode>,
                                                         Toggle, OnOff};

}  // namespace

void AcConfigMenuContentSetting::Describe(Schema<AcConfigMenuContentSetting>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_txtValue).Required();
}

// Rows built with true read their value again at each opening. The others go on showing what
// _onStart or the last press wrote, so a change made elsewhere would not appear in them.
void AcConfigMenuContentSetting::Open() {
  if (m_refreshesOnOpen) _updateValue();
}

// The first refresh has to wait until here: _updateValue is pure virtual in this class, and a call
// from its constructor would not reach the override in Step or Switch.
void AcConfigMenuContentSetting::_onStart() { _updateValue(); }

void AcConfigMenuContentStep::Describe(Schema<AcConfigMenuContentStep>& schema) {
  schema.Extends<AcConfigMenuContentSetting>();
  schema.VARNEX_FIELD(m_btnDown);
  schema.VARNEX_FIELD(m_btnUp);
  schema.VARNEX_OPERATION(OnUp);
  schema.VARNEX_OPERATION(OnDown);
}

// Shared by OnUp with 1 and OnDown with -1. For turning speed, up from 10 gives 11, which is
// clamped back to 10. The setter is called even when the value ends up the same.
void AcConfigMenuContentStep::Step(int step) {
  const int value = m_range.get() + step;
  m_range.set(m_range.wraps ? LcUtility::LimitLoopIndex(m_range.min, m_range.max, value)
                            : std::clamp(value, m_range.min, m_range.max));
  _updateValue();
}

// Within 1 to 10, down is disabled at 1 and up at 10. The same test applies to a row that wraps,
// so buttons bound there would stop it at the ends; leaving them unbound lets it go round.
void AcConfigMenuContentStep::_updateValue() {
  const int value = m_range.get();
  m_txtValue->SetText(Number(value));
  if (m_btnDown) m_btnDown->SetInteractable(value > m_range.min);
  if (m_btnUp) m_btnUp->SetInteractable(value < m_range.max);
}

void AcConfigMenuContentSwitch::Describe(Schema<AcConfigMenuContentSwitch>& schema) {
  schema.Extends<AcConfigMenuContentSetting>();
  schema.VARNEX_OPERATION(OnSwitch);
}

// The order matters. The check comes first, so a refusal changes nothing; the setter runs before
// the label, which reads the value back; afterPress comes last and finds the new value in force.
void AcConfigMenuContentSwitch::OnSwitch() {
  if (m_choice.mayChange && !m_choice.mayChange(*this)) return;
  m_choice.set(m_choice.next(m_choice.get()));
  _updateValue();
  if (m_choice.afterPress) m_choice.afterPress();
}

// Reached from _onStart, from OnSwitch and, for rows that refresh on opening, from Open, so
// afterRefresh must bear being called repeatedly with an unchanged value.
void AcConfigMenuContentSwitch::_updateValue() {
  m_txtValue->SetText(m_choice.label(m_choice.get()));
  if (m_choice.afterRefresh) m_choice.afterRefresh();
}

// The second argument in these constructors decides whether Open refreshes the row. Quality level,
// turning speed and the two UI offsets pass true, the rest false.
AcConfigMenuContentQualityLevel::AcConfigMenuContentQualityLevel()
    : AcConfigMenuContentStep(kQualityLevel, true) {}
AcConfigMenuContentTurnAroundSpeed::AcConfigMenuContentTurnAroundSpeed()
    : AcConfigMenuContentStep(kTurnAroundSpeed, true) {}
AcConfigMenuContentVarnexPos::AcConfigMenuContentVarnexPos()
    : AcConfigMenuContentStep(kVarnexPos, false) {}
AcConfigMenuContentTopUIOffset::AcConfigMenuContentTopUIOffset()
    : AcConfigMenuContentSwitch(kTopUIOffset, true) {}
AcConfigMenuContentBottomUIOffset::AcConfigMenuContentBottomUIOffset()
    : AcConfigMenuContentSwitch(kBottomUIOffset, true) {}
AcConfigMenuContentCameraReverseLR::AcConfigMenuContentCameraReverseLR()
    : AcConfigMenuContentSwitch(kCameraReverseLR, false) {}
AcConfigMenuContentCameraAutoReset::AcConfigMenuContentCameraAutoReset()
    : AcConfigMenuContentSwitch(kCameraAutoReset, false) {}
AcConfigMenuContentCameraAutoSwitching::AcConfigMenuContentCameraAutoSwitching()
    : AcConfigMenuContentSwitch(kCameraAutoSwitching, false) {}
AcConfigMenuContentMinimapRotate::AcConfigMenuContentMinimapRotate()
    : AcConfigMenuContentSwitch(kMinimapRotate, false) {}
AcConfigMenuContentNotificationOffset::AcConfigMenuContentNotificationOffset()
    : AcConfigMenuContentSwitch(kNotificationOffset, false) {}
AcConfigMenuContentChatLayoutLR::AcConfigMenuContentChatLayoutLR()
    : AcConfigMenuContentSwitch(kChatLayoutLR, false) {}
// With false here, the map's background is updated at the start and after a press, not at each
// opening.
AcConfigMenuContentZoomMapTranslucentBG::AcConfigMenuContentZoomMapTranslucentBG()
    : AcConfigMenuContentSwitch(kZoomMapTranslucentBG, false) {}
AcConfigMenuContentVibrateOnBattleStart::AcConfigMenuContentVibrateOnBattleStart()
    : AcConfigMenuContentSwitch(kVibrateOnBattleStart, false) {}
AcConfigMenuContentVisibleFriend::AcConfigMenuContentVisibleFriend()
    : AcConfigMenuContentSwitch(kVisibleFriend, false) {}
AcConfigMenuContentDistributorMode::AcConfigMenuContentDistributorMode()
    : AcConfigMenuContentSwitch(kDistributorMode, false) {}

// The concrete rows are registered, while Setting, Step and Switch are not: their constructors are
// protected, so they serve as bases only.
VARNEX_COMPONENT(AcConfigMenuContentQualityLevel);
VARNEX_COMPONENT(AcConfigMenuContentTurnAroundSpeed);
VARNEX_COMPONENT(AcConfigMenuContentVarnexPos);
VARNEX_COMPONENT(AcConfigMenuContentTopUIOffset);
VARNEX_COMPONENT(AcConfigMenuContentBottomUIOffset);
VARNEX_COMPONENT(AcConfigMenuContentCameraReverseLR);
VARNEX_COMPONENT(AcConfigMenuContentCameraAutoReset);
VARNEX_COMPONENT(AcConfigMenuContentCameraAutoSwitching);
VARNEX_COMPONENT(AcConfigMenuContentMinimapRotate);
VARNEX_COMPONENT(AcConfigMenuContentNotificationOffset);
VARNEX_COMPONENT(AcConfigMenuContentChatLayoutLR);
VARNEX_COMPONENT(AcConfigMenuContentZoomMapTranslucentBG);
VARNEX_COMPONENT(AcConfigMenuContentVibrateOnBattleStart);
VARNEX_COMPONENT(AcConfigMenuContentVisibleFriend);
VARNEX_COMPONENT(AcConfigMenuContentDistributorMode);

}  // namespace varnex
