/*
 * Opens, inspects and closes the platform's own pages through the native side. An action name is
 * first exchanged for a QLMUiUri, whose parameters can then be read or set, and Launch finally
 * opens it. The record holds an index alone; its values stay on the native side and are reached
 * through the proxy.
 */
#include "platform/qlm/modules/ui_pages.h"

#include "engine/base/global.h"
#include "platform/qlm/log.h"

namespace varnex {
namespace VL::Qlm {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;

IQlmUi& UiProxy() { return Global<NativeQlmUi>(); }

std::optional<QLMUiUri> NativeQlmUi::GetUiUri(const std::string& action) {
  // The native side answers with an object index, or with -1 if it has no such address. An index
  // of 0 is therefore valid and gives a record.
  const int index = Get<int>(UiGet::UiUri, action);
  if (index != -1) return QLMUiUri(index);
  QLMLog::Error("Login or LoadServiceProperties must be called.");
  return std::nullopt;
}

// An empty uri gives false without touching the bridge, so the result of GetUiUri can be passed in
// directly. The second parameter is ignored.
bool NativeQlmUi::Launch(const std::optional<QLMUiUri>& uri, bool) {
  return uri && Get<bool>(UiGet::Launch, uri->Index());
}

QLMUiUri NativeQlmUi::GetCurrentView() { return QLMUiUri(Get<int>(UiGet::CurrentView)); }
void NativeQlmUi::CloseAllView() { Call(UiCall::CloseAllView, nullptr); }
bool NativeQlmUi::IsShow() { return Get<bool>(UiGet::IsShow); }
// Gives back the native object, after which its index must not be used for reads.
void NativeQlmUi::RemoveUri(int index) { QlmNativeBridge::ReleaseObject(index); }
std::string NativeQlmUi::GetAction(int index) { return Get(UiGet::Action, index); }

bool NativeQlmUi::ContainsParameter(int index, const std::string& key) {
  return Get<bool>(UiGet::ContainsParameter, index, key);
}

std::string NativeQlmUi::GetParameter(int index, const std::string& key) {
  return Get(UiGet::Parameter, index, key);
}

void NativeQlmUi::SetParameter(int index, const std::string& key, const std::string& value) {
  Call(UiCall::SetParameter, nullptr, index, key, value);
}

}  // namespace VL::Qlm

using VL::Qlm::UiProxy;

std::string QLMUiUri::GetAction() const { return UiProxy().GetAction(Index()); }

bool QLMUiUri::ContainsParameter(const std::string& key) const {
  return UiProxy().ContainsParameter(Index(), key);
}

std::string QLMUiUri::GetParameter(const std::string& key) const {
  return UiProxy().GetParameter(Index(), key);
}

void QLMUiUri::SetParameter(const std::string& key, const std::string& value) const {
  UiProxy().SetParameter(Index(), key, value);
}

// Releases this record's native object through the proxy, like its other operations.
void QLMUiUri::FreeManagedObjects() { UiProxy().RemoveUri(Index()); }

std::optional<QLMUiUri> QLMUiFactory::GetUiUri(const std::string& action) {
  return UiProxy().GetUiUri(action);
}

bool QLMUiLauncher::Launch(const std::optional<QLMUiUri>& page) {
  // The false is only there to satisfy the interface; NativeQlmUi does not read it.
  return UiProxy().Launch(page, false);
}

QLMUiUri QLMUiLauncher::GetCurrentView() { return UiProxy().GetCurrentView(); }
void QLMUiLauncher::CloseAllView() { UiProxy().CloseAllView(); }
bool QLMUiLauncher::IsShow() { return UiProxy().IsShow(); }

}  // namespace varnex
