#include "platform/qlm/result.h"

#include <fmt/format.h>

#include "platform/qlm/bridge/native_message.h"
#include "platform/qlm/log.h"

namespace varnex {

QLMResult QLMResult::CreateNotSupportPlatformSuccessResult(std::string domain) {
  return {.domain = std::move(domain),
          .message = QLMStringRes::NOT_SUPPORTED_PLATFORM_ALWAYS_SUCCESS};
}

QLMResult QLMResult::Read(VL::Qlm::NativePluginUtil::MessageReader& message) {
  return {message.GetStringValue(), message.GetIntValue(), message.GetIntValue(),
          message.GetStringValue()};
}

std::string QLMResult::ToString() const {
  return fmt::format("QLMResult [Domain={}, Code={:X}, DetailCode={:X}]", domain,
                     static_cast<uint32_t>(code), static_cast<uint32_t>(detailCode));
}

void AddValue(std::string& message, const QLMResult& result) {
  message += VL::Qlm::NativePluginUtil::MakeMessage(result.domain, result.code, result.detailCode,
                                                    result.message);
}

}  // namespace varnex
