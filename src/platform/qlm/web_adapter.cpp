#include "platform/qlm/web_adapter.h"

#include "platform/qlm/log.h"

namespace varnex {
namespace {

constexpr const char* kAddOnRequired = QLMStringRes::NEED_PIBBET_MIX_SDK;

}  // namespace

bool WebAdapterInterface::HasWebAdapter() {
  VL::Qlm::QLMLog::Error(kAddOnRequired);
  return false;
}

void WebAdapterInterface::Initialize() { VL::Qlm::QLMLog::Error(kAddOnRequired); }

bool WebAdapterInterface::IsOpenWebview() {
  VL::Qlm::QLMLog::Error(kAddOnRequired);
  return false;
}

void WebAdapterInterface::OpenWebview(const std::string&, bool, const QLMCore::VoidDelegate&) {
  VL::Qlm::QLMLog::Error(kAddOnRequired);
}

void WebAdapterInterface::OpenLoginWebview(const std::string&, const QLMCore::ResultDelegate&) {
  VL::Qlm::QLMLog::Error(kAddOnRequired);
}

QLMCore::ExplorerState WebAdapterInterface::GetExplorerState() {
  VL::Qlm::QLMLog::Error(kAddOnRequired);
  return QLMCore::ExplorerState::NOT_SUPPORTED;
}

void WebAdapterInterface::SetWebviewDebugEnable(bool) { VL::Qlm::QLMLog::Error(kAddOnRequired); }

}  // namespace varnex
