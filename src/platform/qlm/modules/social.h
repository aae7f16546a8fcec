#pragma once

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// A friend at a social network.
class SocialFriendProfile : public VL::Qlm::NativeObject<SocialFriendProfile> {
 public:
  using NativeObject::NativeObject;

  std::string GetSocialId() const { return Text(VL::Qlm::SocialGet::Id); }
  std::string GetSocialNickname() const { return Text(VL::Qlm::SocialGet::Nickname); }
  std::string GetSocialPhotoUrl() const { return Text(VL::Qlm::SocialGet::PhotoUrl); }

 private:
  std::string Text(VL::Qlm::SocialGet key) const { return QlmNativeBridge::Get(key, Index()); }
};

// Look-ups between a social network's ids and the platform's member numbers.
namespace QLMSocial {

enum class GlobalIdp { FACEBOOK, GOOGLE_PLUS, APPLE_GAMECENTER };

inline void QueryQLMMemberNos(const std::vector<std::string>& idpIds,
                              QLMCallback<std::map<std::string, int64_t>> callback) {
  QlmNativeBridge::Call(VL::Qlm::SocialCall::QueryMemberNos, callback, idpIds);
}

inline void QueryIdpIds(const std::vector<int64_t>& memberNos,
                        QLMCallback<std::map<int64_t, std::string>> callback) {
  QlmNativeBridge::Call(VL::Qlm::SocialCall::QueryIdpIds, callback, memberNos);
}

inline void LoadFriends(GlobalIdp network, int index, int count,
                        QLMCallback<std::vector<SocialFriendProfile>> callback) {
  QlmNativeBridge::Call(VL::Qlm::SocialCall::LoadFriends, callback, network, index, count);
}

}  // namespace QLMSocial
}  // namespace varnex
