#pragma once

#include "engine/base/event.h"
#include "platform/qlm/modules/message.h"
#include "platform/qlm/modules/profile.h"

namespace varnex::VL::Qlm {

// Data that another member's game sent to this one.
struct QLMPacket {
  static QLMPacket Read(NativePluginUtil::MessageReader& message);

  int gameNo = 0;
  int type = 0;
  int64_t senderMemberNo = 0;
  std::string data;
};

// What the native side reports without being asked.
struct QLMEventListener {
  static QLMEventListener& Get();

  Event<> onAfterLogin;
  Event<> onAfterLogout;
  Event<> onAfterResetAccount;
  Event<> onAfterMappingToAccount;
  Event<> onBeforeLogin;
  Event<> onBeforeLogout;
  Event<> onBeforeResetAccount;
  Event<> onBeforeMappingToAccount;
  Event<> onUiShow;
  Event<> onUiHide;
  Event<> onUiClose;
  Event<> onMyProfileAllPropertiesChange;
  Event<> onMyProfileExposeIdpIdChange;
  Event<> onMyProfileIdpIdChange;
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
  Event<QLMMessage> onMessageReceive;
  Event<QLMPacket> onPacketReceive;
  Event<std::map<std::string, std::string>> onPushNotificationReceive;
};

}  // namespace varnex::VL::Qlm
