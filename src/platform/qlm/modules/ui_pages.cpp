#include "platform/qlm/modules/ui_pages.h"

#include "platform/qlm/log.h"

namespace varnex {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;
using VL::Qlm::UiCall;
using VL::Qlm::UiGet;

std::string QLMUiUri::GetAction() const { return Get(UiGet::Action, Index()); }

bool QLMUiUri::ContainsParameter(const std::string& key) const {
  return Get<bool>(UiGet::ContainsParameter, Index(), key);
}

std::string QLMUiUri::GetParameter(const std::string& key) const {
  return Get(UiGet::Parameter, Index(), key);
}

void QLMUiUri::SetParameter(const std::string& key, const std::string& value) const {
  Call(UiCall::SetParameter, nullptr, Index(), key, value);
}

std::optional<QLMUiUri> QLMUiFactory::GetUiUri(const std::string& action) {
  const int index = Get<int>(UiGet::UiUri, action);
  if (index != -1) return QLMUiUri(index);
  VL::Qlm::QLMLog::Error("Login or LoadServiceProperties must be called.");
  return std::nullopt;
}

bool QLMUiLauncher::Launch(const std::optional<QLMUiUri>& page) {
  return page && Get<bool>(UiGet::Launch, page->Index());
}

QLMUiUri QLMUiLauncher::GetCurrentView() { return QLMUiUri(Get<int>(UiGet::CurrentView)); }
void QLMUiLauncher::CloseAllView() { Call(UiCall::CloseAllView, nullptr); }
bool QLMUiLauncher::IsShow() { return Get<bool>(UiGet::IsShow); }

}  // namespace varnex
