/*
 * Looks up ids and friends at social networks through the native side of the platform. The free
 * functions pass their arguments and callback to the proxy, which sends them with Call.
 * LoadFriends answers with profile records, and these read their texts later, one by one, by the
 * index they hold.
 */
#include "platform/qlm/modules/social.h"

#include "engine/base/global.h"
#include "platform/qlm/modules/native_ranking.h"

namespace varnex {
namespace VL::Qlm {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;

IQlmSocial& SocialProxy() { return Global<NativeQlmSocial>(); }

// The answer is a map keyed by the network's ids, so an id listed twice can have one entry at
// most. Look results up by id, not by position in the request.
void NativeQlmSocial::QueryMemberNos(const std::vector<std::string>& idpIds,
                                     QLMSocial::QLMQueryQLMMemberNosCB callback) {
  Call(SocialCall::QueryMemberNos, std::move(callback), idpIds);
}

void NativeQlmSocial::QueryIdpIds(const std::vector<int64_t>& memberNos,
                                  QLMSocial::QLMQueryIdpIdsCB callback) {
  Call(SocialCall::QueryIdpIds, std::move(callback), memberNos);
}

// The provider goes first, then the range as the caller gave it, with no check on either number.
void NativeQlmSocial::LoadFriends(QLMSocial::GlobalIdp provider, int index, int count,
                                  QLMSocial::QLMLoadFriendsCB callback) {
  Call(SocialCall::LoadFriends, std::move(callback), provider, index, count);
}

// This index is that of a profile object, unlike the index that LoadFriends takes from its caller.
std::string NativeQlmSocial::GetSocialId(int index) { return Get(SocialGet::Id, index); }
std::string NativeQlmSocial::GetSocialNickname(int index) {
  return Get(SocialGet::Nickname, index);
}
std::string NativeQlmSocial::GetSocialPhotoUrl(int index) {
  return Get(SocialGet::PhotoUrl, index);
}

}  // namespace VL::Qlm

std::string SocialFriendProfile::GetSocialId() const {
  return VL::Qlm::SocialProxy().GetSocialId(Index());
}
std::string SocialFriendProfile::GetSocialNickname() const {
  return VL::Qlm::SocialProxy().GetSocialNickname(Index());
}
std::string SocialFriendProfile::GetSocialPhotoUrl() const {
  return VL::Qlm::SocialProxy().GetSocialPhotoUrl(Index());
}

namespace QLMSocial {

void QueryQLMMemberNos(const std::vector<std::string>& idpIds, QLMQueryQLMMemberNosCB callback) {
  VL::Qlm::SocialProxy().QueryMemberNos(idpIds, std::move(callback));
}

void QueryIdpIds(const std::vector<int64_t>& memberNos, QLMQueryIdpIdsCB callback) {
  VL::Qlm::SocialProxy().QueryIdpIds(memberNos, std::move(callback));
}

void LoadFriends(GlobalIdp network, int index, int count, QLMLoadFriendsCB callback) {
  VL::Qlm::SocialProxy().LoadFriends(network, index, count, std::move(callback));
}

}  // namespace QLMSocial
}  // namespace varnex
