/*
 * Runs the notification switches of the settings menu, one row for the device's reminders and one
 * for the server's. A device reminder is read from AcLocalNotification and written straight back
 * at a press, with no copy kept here. The server's switches pass through a working copy: Open
 * loads them and clones the stored options, a press changes the clone, and Close compares the
 * clones with the store, sends those that differ and updates the store once the server has
 * answered.
 */
#include "outgame/settings/config_menu_notification_contents.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "platform/services/local_notification_schedule.h"
#include "protocol/common/push_option.h"
#include "protocol/message/profile.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Reminder = AcLocalNotification::Type;
using Option = common::PushOptionInfo::Option;

std::string OnOff(bool isOn) {
  return AcMasterDataText::GetText(
      TEXT_ID_COMMON(isOn ? "TX_COMMON_MENU_ON_EN" : "TX_COMMON_MENU_OFF_EN"));
}

// The new state comes from the saved one, not from the label, and is worked out once, so that what
// is saved and what is shown agree.
void FlipReminder(Reminder type, UiText& label) {
  const bool isOn = !AcLocalNotification::IsEnable(type);
  AcLocalNotification::SetEnable(type, isOn);
  label.SetText(OnOff(isOn));
}

}  // namespace

void AcConfigMenuContentLocalNotification::Describe(
    Schema<AcConfigMenuContentLocalNotification>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_TextTimeReward).Required();
  schema.VARNEX_FIELD(m_TextFreeCardGacha).Required();
  schema.VARNEX_FIELD(m_TextCompetition).Required();
  schema.VARNEX_OPERATION(OnButtonTimeReward);
  schema.VARNEX_OPERATION(OnButtonFreeCardGacha);
  schema.VARNEX_OPERATION(OnButtonCompetition);
}
VARNEX_COMPONENT(AcConfigMenuContentLocalNotification);

void AcConfigMenuContentLocalNotification::_onStart() {
  m_TextTimeReward->SetText(OnOff(AcLocalNotification::IsEnable(Reminder::TimeReward)));
  m_TextFreeCardGacha->SetText(OnOff(AcLocalNotification::IsEnable(Reminder::FreeCardGacha)));
  m_TextCompetition->SetText(OnOff(AcLocalNotification::IsEnable(Reminder::Competition)));
}

void AcConfigMenuContentLocalNotification::OnButtonTimeReward() {
  FlipReminder(Reminder::TimeReward, *m_TextTimeReward);
}

void AcConfigMenuContentLocalNotification::OnButtonFreeCardGacha() {
  FlipReminder(Reminder::FreeCardGacha, *m_TextFreeCardGacha);
}

void AcConfigMenuContentLocalNotification::OnButtonCompetition() {
  FlipReminder(Reminder::Competition, *m_TextCompetition);
}

void AcConfigMenuContentServerlNotification::Describe(
    Schema<AcConfigMenuContentServerlNotification>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_textTweetReply).Required();
  // Not required, unlike the label above, which ShowTweetReply uses without a check.
  schema.VARNEX_FIELD(m_goTweetReply);
  schema.VARNEX_OPERATION(OnButtonTweetReply);
}
VARNEX_COMPONENT(AcConfigMenuContentServerlNotification);

// The switches come from the server the first time the menu shows them; a hidden row, as in a
// battle, asks for nothing.
void AcConfigMenuContentServerlNotification::Open() {
  if (!Object().IsActive()) return;
  // A failed load leaves m_pushOptionList and the label as they were.
  ObservableUserData::GetPushOption(true).Subscribe(
      this, [this] { TakeStoredSwitches(); }, [](const StreamError&) {});
}

// Each option is cloned, not shared. With the store's own objects in the list, a press would
// change the store as well, and Close would find no difference to send. The clear drops presses
// left from an earlier opening.
void AcConfigMenuContentServerlNotification::TakeStoredSwitches() {
  m_pushOptionList.clear();
  for (const Ptr<common::PushOptionInfo>& option : ObservableUserData::PushOption().List()) {
    if (option) m_pushOptionList.push_back(MakePtr<common::PushOptionInfo>(*option));
  }
  ShowTweetReply();
}

// False for an empty list or one without this option, so the label then reads off.
bool AcConfigMenuContentServerlNotification::IsTweetReplyOn() const {
  return std::ranges::any_of(m_pushOptionList, [](const Ptr<common::PushOptionInfo>& option) {
    return option->option == Option::OPTION_TWEETREPLY && option->on;
  });
}

void AcConfigMenuContentServerlNotification::ShowTweetReply() {
  m_textTweetReply->SetText(OnOff(IsTweetReplyOn()));
}

// Without a stored switch there is nothing to change, and the label goes on telling the truth.
void AcConfigMenuContentServerlNotification::OnButtonTweetReply() {
  const auto found = std::ranges::find(m_pushOptionList, Option::OPTION_TWEETREPLY,
                                       [](const auto& option) { return option->option; });
  // Changes the clone alone; nothing is sent until Close.
  if (found != m_pushOptionList.end()) (*found)->on = !(*found)->on;
  ShowTweetReply();
}

// Compares end states and does not count presses: off, on, off again equals the stored value and
// sends nothing. A row that never loaded has an empty list and returns early too.
void AcConfigMenuContentServerlNotification::Close() {
  std::vector<Ptr<common::PushOptionInfo>> changed;
  for (const Ptr<common::PushOptionInfo>& option : m_pushOptionList) {
    // An option that the store does not hold has nothing to be compared with and is left out.
    const auto stored = ObservableUserData::PushOption().Get(static_cast<int>(option->option));
    if (stored && stored->on != option->on) changed.push_back(option);
  }
  if (changed.empty()) return;
  // The handler holds its own copy of the list of pointers, which keeps these options alive until
  // the answer, even if the menu is opened again and m_pushOptionList is cleared. An error leaves
  // the store with its old values.
  ObservableSocket::Request(message::ReqSetPushOptionInfoList{.pushOptionList = changed})
      .Subscribe(
          this,
          [changed](const auto&) {
            for (const Ptr<common::PushOptionInfo>& option : changed) {
              // Cloned once more, because m_pushOptionList may still hold the same object and a
              // later press would otherwise reach into the store.
              ObservableUserData::PushOption().Put(MakePtr<common::PushOptionInfo>(*option));
            }
          },
          [](const StreamError&) {});
}

}  // namespace varnex
