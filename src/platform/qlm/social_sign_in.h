#pragma once

#include <string>
#include <vector>

#include "platform/qlm/core_types.h"

namespace varnex {
class Json;
}  // namespace varnex

// Logins and links that first fetch a credential from Facebook or Google on the device.
namespace varnex::VL::Qlm::SocialSignIn {

// False, with nothing done, if the network has no adapter here.
bool Login(QLMCore::QLMLoginType network, QLMCore::ResultDelegate callback);
bool Map(QLMCore::QLMLoginType network, bool overwrite,
         QLMCore::QLMReMappingAndMemberNoCB callback);

// Signs out of the network whose credential the current login used.
void IDPLogout();

// The permissions that the launching information names; empty if it names none.
std::vector<std::string> GetFacebookPermission(const Json& launchingInfo);

}  // namespace varnex::VL::Qlm::SocialSignIn
