#pragma once

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// A friend at a social network.
class SocialFriendProfile : public VL::Qlm::NativeObject<SocialFriendProfile> {
 public:
  using NativeObject::NativeObject;

  std::string GetSocialId() const;
  std::string GetSocialNickname() const;
  std::string GetSocialPhotoUrl() const;
};

// Look-ups between a social network's ids and the platform's member numbers.
namespace QLMSocial {

enum class GlobalIdp { FACEBOOK, GOOGLE_PLUS, APPLE_GAMECENTER };

using QLMQueryQLMMemberNosCB = QLMCallback<std::map<std::string, int64_t>>;
using QLMQueryIdpIdsCB = QLMCallback<std::map<int64_t, std::string>>;
using QLMLoadFriendsCB = QLMCallback<std::vector<SocialFriendProfile>>;

void QueryQLMMemberNos(const std::vector<std::string>& idpIds, QLMQueryQLMMemberNosCB callback);
void QueryIdpIds(const std::vector<int64_t>& memberNos, QLMQueryIdpIdsCB callback);
void LoadFriends(GlobalIdp network, int index, int count, QLMLoadFriendsCB callback);

}  // namespace QLMSocial
}  // namespace varnex
