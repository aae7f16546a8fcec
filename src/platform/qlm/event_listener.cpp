#include "platform/qlm/event_listener.h"

#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "platform/qlm/bridge/answers.h"

namespace varnex::VL::Qlm {
namespace {

// The payload is read only if somebody listens.
template <class... Data>
AnswerMethod Broadcast(Event<Data...> QLMEventListener::* member) {
  return [member](MessageReader& payload) {
    const Event<Data...>& event = QLMEventListener::Get().*member;
    if (event.HasSubscribers()) event.Emit(payload.Get<Data>()...);
  };
}

}  // namespace

QLMEventListener& QLMEventListener::Get() { return Global<QLMEventListener>(); }

QLMPacket QLMPacket::Read(MessageReader& message) {
  QLMPacket packet{message.GetIntValue(), message.GetIntValue(), message.GetLongValue()};
  const std::optional<std::string> data = FromBase64(message.GetStringValue());
  if (!data) throw NativePluginUtil::FormatError("a packet's data is not Base64");
  packet.data = *data;
  return packet;
}

AnswerTable EventAnswers() {
  return {
      {"onAfterLogin", Broadcast(&QLMEventListener::onAfterLogin)},
      {"onAfterLogout", Broadcast(&QLMEventListener::onAfterLogout)},
      {"onAfterResetAccount", Broadcast(&QLMEventListener::onAfterResetAccount)},
      {"onAfterMappingToAccount", Broadcast(&QLMEventListener::onAfterMappingToAccount)},
      {"onBeforeLogin", Broadcast(&QLMEventListener::onBeforeLogin)},
      {"onBeforeLogout", Broadcast(&QLMEventListener::onBeforeLogout)},
      {"onBeforeResetAccount", Broadcast(&QLMEventListener::onBeforeResetAccount)},
      {"onBeforeMappingToAccount", Broadcast(&QLMEventListener::onBeforeMappingToAccount)},
      {"onUiShow", Broadcast(&QLMEventListener::onUiShow)},
      {"onUiHide", Broadcast(&QLMEventListener::onUiHide)},
      {"onUiClose", Broadcast(&QLMEventListener::onUiClose)},
      {"onMyProfileAllPropertiesChange",
       Broadcast(&QLMEventListener::onMyProfileAllPropertiesChange)},
      {"onMyProfileExposeIdpIdChange", Broadcast(&QLMEventListener::onMyProfileExposeIdpIdChange)},
      {"onMyProfileIdpIdChange", Broadcast(&QLMEventListener::onMyProfileIdpIdChange)},
      {"onMyProfileImageChange", Broadcast(&QLMEventListener::onMyProfileImageChange)},
      {"onMyProfileBirthDateChange", Broadcast(&QLMEventListener::onMyProfileBirthDateChange)},
      {"onMyProfileExposeAgeChange", Broadcast(&QLMEventListener::onMyProfileExposeAgeChange)},
      {"onMyProfileExposeGenderChange",
       Broadcast(&QLMEventListener::onMyProfileExposeGenderChange)},
      {"onMyProfileExposeOnlineChange",
       Broadcast(&QLMEventListener::onMyProfileExposeOnlineChange)},
      {"onMyProfileUseAddressBookChange",
       Broadcast(&QLMEventListener::onMyProfileUseAddressBookChange)},
      {"onMyProfileGenderChange", Broadcast(&QLMEventListener::onMyProfileGenderChange)},
      {"onMyProfileGameUserDataChange",
       Broadcast(&QLMEventListener::onMyProfileGameUserDataChange)},
      {"onMyProfileNicknameChange", Broadcast(&QLMEventListener::onMyProfileNicknameChange)},
      {"onMyProfilePhoneNoChange", Broadcast(&QLMEventListener::onMyProfilePhoneNoChange)},
      {"onMyProfileTodayWordsChange", Broadcast(&QLMEventListener::onMyProfileTodayWordsChange)},
      {"onMessageReceive", Broadcast(&QLMEventListener::onMessageReceive)},
      {"onPacketReceive", Broadcast(&QLMEventListener::onPacketReceive)},
      {"onPushNotificationReceive", Broadcast(&QLMEventListener::onPushNotificationReceive)},
  };
}

}  // namespace varnex::VL::Qlm
