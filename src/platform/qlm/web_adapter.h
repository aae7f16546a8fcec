#pragma once

#include <functional>
#include <string>

#include "platform/qlm/core_types.h"

namespace varnex {

// The platform's web-view add-on, which this program is built without: each operation says so in
// the SDK log and does nothing.
class WebAdapterInterface {
 public:
  virtual ~WebAdapterInterface() = default;

  virtual bool HasWebAdapter();
  virtual void Initialize();
  virtual bool IsOpenWebview();
  // The callback is never called.
  virtual void OpenWebview(const std::string& address, bool isTitleBar,
                           const QLMCore::VoidDelegate& callback);
  virtual void OpenLoginWebview(const std::string& loginType,
                                const QLMCore::ResultDelegate& callback);
  virtual QLMCore::ExplorerState GetExplorerState();
  virtual void SetWebviewDebugEnable(bool enable);
};

class WebAdapterImplementation final : public WebAdapterInterface {};

}  // namespace varnex
