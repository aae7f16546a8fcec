#pragma once

#include <functional>
#include <string>

namespace varnex {

namespace VL::Qlm::NativePluginUtil {
class MessageReader;
}  // namespace VL::Qlm::NativePluginUtil

// How a request to the platform SDK ended.
struct QLMResult {
  static constexpr const char* QLM_RESULT_DOMAIN_LOGINSERVICE = "LOGINSERVICE";
  static constexpr const char* QLM_RESULT_DOMAIN_QLMSERVICE = "QLMSERVICE";

  // The codes that the game tests for or produces.
  enum QLMResultCode : int {
    QLM_RESULT_CODE_SUCCESS = 0,
    QLM_RESULT_CODE_ERROR = 1,
    QLM_RESULT_CODE_CONNECTION_FAIL = 0x1001,
    QLM_RESULT_CODE_TIMEOUT = 0x1002,
    QLM_RESULT_CODE_INVALID_PARAMETER = 0x1003,
    QLM_RESULT_CODE_NOT_LOGIN = 0x1009,
    QLM_RESULT_CODE_NOT_SUPPORTED_FUNCTION = 0x100A,
    QLM_RESULT_CODE_LOGIN_FAIL = 0x4001,
    QLM_RESULT_CODE_USER_CANCELED = 0x4005,
    QLM_RESULT_CODE_AUTHCODE_EMPTY = 0x4006,
    QLM_RESULT_CODE_TICKETAUTH = 0x10001,
    QLM_RESULT_CODE_ALREADY_MAPPED_ACCOUNT_TO_SNO = 0x14006D,
    QLM_RESULT_CODE_INVALID_NETWORK = static_cast<int>(0x8100D001),
  };

  // For an operation that this platform lacks, so that the caller goes on as on success.
  static QLMResult CreateNotSupportPlatformSuccessResult(std::string domain);
  static QLMResult Read(VL::Qlm::NativePluginUtil::MessageReader& message);

  bool IsSuccess() const { return code == QLM_RESULT_CODE_SUCCESS; }
  std::string ToString() const;

  std::string domain;
  int code = QLM_RESULT_CODE_SUCCESS;
  int detailCode = 0;
  std::string message;
};

// Appends it to a native message.
void AddValue(std::string& message, const QLMResult& result);

// Hears the answer to a request: the result, then the answer's data in the order it is sent.
template <class... Data>
using QLMCallback = std::function<void(const QLMResult&, Data...)>;

}  // namespace varnex
