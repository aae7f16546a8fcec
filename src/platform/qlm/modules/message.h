#pragma once

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// Records of the platform's retired services. Answers may still name them, to be disposed.
class QLMGame : public VL::Qlm::NativeObject<QLMGame> {
  using NativeObject::NativeObject;
};

class QLMGameMail : public VL::Qlm::NativeObject<QLMGameMail> {
  using NativeObject::NativeObject;
};

class QLMAchievement : public VL::Qlm::NativeObject<QLMAchievement> {
  using NativeObject::NativeObject;
};

// A message between members, and the consent to push notifications.
class QLMMessage : public VL::Qlm::NativeObject<QLMMessage> {
 public:
  using NativeObject::NativeObject;
  // The consent to advertising, and to advertising at night.
  using AgreementCallback = QLMCallback<bool, bool>;

  static bool IsEnablePushNotification() {
    return QlmNativeBridge::Get<bool>(VL::Qlm::UtilGet::IsEnablePushNotification);
  }

  static void SetPushNotification(bool enable, QLMCallback<> callback) {
    QlmNativeBridge::Call(VL::Qlm::UtilCall::SetPushNotification, callback, enable);
  }

  static void SendPushNotification(int64_t memberNo, const std::string& text,
                                   const std::map<std::string, std::string>& data,
                                   QLMCallback<> callback) {
    QlmNativeBridge::Call(VL::Qlm::UtilCall::SendPushNotification, callback, memberNo, text, data);
  }

  static void SetAdPushAgreement(bool agreedAd, bool agreedNight, bool useResultUI,
                                 AgreementCallback callback) {
    QlmNativeBridge::Call(VL::Qlm::UtilCall::SetAdPushAgreement, callback, agreedAd, agreedNight,
                          useResultUI);
  }

  static void GetAdPushAgreement(AgreementCallback callback) {
    QlmNativeBridge::Call(VL::Qlm::UtilCall::GetAdPushAgreement, callback);
  }
};

}  // namespace varnex
