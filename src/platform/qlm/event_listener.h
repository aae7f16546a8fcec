/*
 * Gathers in one object what other code can hook into when the native side speaks up unasked.
 * Login, logout, account reset and account mapping each have a list of listener objects for before
 * and one for after. The other notices are Event members whose template arguments are the values a
 * handler receives. Code reaches the object through Get and adds itself to the member it cares
 * about.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/base/ptr.h"
#include "platform/qlm/core_types.h"
#include "platform/qlm/modules/message.h"
#include "platform/qlm/modules/profile.h"

namespace varnex::VL::Qlm {

// Data that another member's game sent to this one.
struct QLMPacket {
  static QLMPacket Read(NativePluginUtil::MessageReader& message);

  // The zero defaults give a packet made without Read defined numbers.
  int gameNo = 0;
  int type = 0;
  int64_t senderMemberNo = 0;
  std::string data;
};

// What the native side reports without being asked.
struct QLMEventListener {
  // Returns a reference. Keep it as one, since a copy would have lists of its own and a listener
  // added there would be missing from the shared ones.
  static QLMEventListener& Get();

  template <class Listener>
  using Listeners = std::vector<Ptr<Listener>>;

  // In the order they were added; one added twice is told twice.
  Listeners<QLMCore::QLMAfterLoginListener> afterLoginListenerList;
  Listeners<QLMCore::QLMAfterLogoutListener> afterLogoutListenerList;
  Listeners<QLMCore::QLMAfterResetAccountListener> afterResetAccountListenerList;
  Listeners<QLMCore::QLMAfterMappingToAccountListener> afterMappingToAccountListenerList;
  // Despite the ending of its name, this is a vector like the lists above: it keeps order and
  // accepts duplicates.
  Listeners<QLMCore::QLMBeforeLoginListener> sReceiveBeforeLoginListenerSet;
  Listeners<QLMCore::QLMBeforeLogoutListener> sReceiveBeforeLogoutListenerSet;
  Listeners<QLMCore::QLMBeforeResetAccountListener> sReceiveBeforeResetAccountListenerSet;
  Listeners<QLMCore::QLMBeforeMappingToAccountListener> sReceiveBeforeMappingToAccountListenerSet;
  Event<> onUiShow;
  Event<> onUiHide;
  Event<> onUiClose;
  Event<> onMyProfileAllPropertiesChange;
  Event<> onMyProfileExposeIdpIdChange;
  Event<> onMyProfileIdpIdChange;
  // Carries no value, so a handler learns only that the picture changed and has to ask for it
  // itself.
  Event<> onMyProfileImageChange;
  Event<int> onMyProfileBirthDateChange;
  Event<bool> onMyProfileExposeAgeChange;
  Event<bool> onMyProfileExposeGenderChange;
  Event<bool> onMyProfileExposeOnlineChange;
  Event<bool> onMyProfileUseAddressBookChange;
  Event<QLMDetailedProfile::QLMGender> onMyProfileGenderChange;
  Event<std::string> onMyProfileGameUserDataChange;
  Event<std::string> onMyProfileNicknameChange;
  Event<std::string> onMyProfilePhoneNoChange;
  Event<std::string> onMyProfileTodayWordsChange;
  // Hands over a NativeObject record, unlike the next event, whose packet is plain data.
  Event<QLMMessage> onMessageReceive;
  Event<QLMPacket> onPacketReceive;
  Event<std::map<std::string, std::string>> onPushNotificationReceive;
};

}  // namespace varnex::VL::Qlm
