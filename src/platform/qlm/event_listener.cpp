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

// Every listener of the list, in its order; the payload is not read.
template <class Listener>
AnswerMethod Tell(QLMEventListener::Listeners<Listener> QLMEventListener::* list,
                  void (Listener::*operation)()) {
  return [=](MessageReader&) {
    // A listener may add or remove listeners; those told are the ones there were.
    const QLMEventListener::Listeners<Listener> listeners = QLMEventListener::Get().*list;
    for (const Ptr<Listener>& listener : listeners) ((*listener).*operation)();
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
      {"onAfterLogin", Tell(&QLMEventListener::afterLoginListenerList,
                            &QLMCore::QLMAfterLoginListener::OnAfterLogin)},
      {"onAfterLogout", Tell(&QLMEventListener::afterLogoutListenerList,
                             &QLMCore::QLMAfterLogoutListener::OnAfterLogout)},
      {"onAfterResetAccount", Tell(&QLMEventListener::afterResetAccountListenerList,
                                   &QLMCore::QLMAfterResetAccountListener::OnAfterResetAccount)},
      {"onAfterMappingToAccount",
       Tell(&QLMEventListener::afterMappingToAccountListenerList,
            &QLMCore::QLMAfterMappingToAccountListener::OnAfterMappingToAccount)},
      {"onBeforeLogin", Tell(&QLMEventListener::sReceiveBeforeLoginListenerSet,
                             &QLMCore::QLMBeforeLoginListener::OnBeforeLogin)},
      {"onBeforeLogout", Tell(&QLMEventListener::sReceiveBeforeLogoutListenerSet,
                              &QLMCore::QLMBeforeLogoutListener::OnBeforeLogout)},
      {"onBeforeResetAccount", Tell(&QLMEventListener::sReceiveBeforeResetAccountListenerSet,
                                    &QLMCore::QLMBeforeResetAccountListener::OnBeforeResetAccount)},
      {"onBeforeMappingToAccount",
       Tell(&QLMEventListener::sReceiveBeforeMappingToAccountListenerSet,
            &QLMCore::QLMBeforeMappingToAccountListener::OnBeforeMappingToAccount)},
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
