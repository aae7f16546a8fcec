#pragma once

#include <map>
#include <tuple>

#include "protocol/common/account.h"
#include "protocol/common/push_option.h"

namespace varnex::standin {

// What is known of an account beside its user record.
struct AccountFacts {
  static constexpr const char* kKind = "account";
  auto Fields() { return std::tie(isSalvage, innerAccountType, linkedWith, pushOptions); }

  bool isSalvage = false;
  common::InnerAccountType innerAccountType{};
  common::SaveConnectAccountType linkedWith{};
  std::map<common::PushOptionInfo::Option, bool> pushOptions = {
      {common::PushOptionInfo::Option::OPTION_TWEETREPLY, true}};
};

}  // namespace varnex::standin
