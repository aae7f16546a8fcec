#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace varnex {

// Where an account transfer was started, and what follows it.
struct TransferContext {
  bool IsFromSignUp = false;
  std::function<void()> SuccessCallback;
  bool IsDisableLocationCheck = false;
};

// The panels that issue and take an account's transfer code. The transfer notice and the sign-up
// screen find it in the scene; without it the sign-up's transfer button is disabled.
// TODO(app/settings): the panels, and their place in "Main" above the sign-up screen.
class AcConfigMenuTransferForm final : public Component {
 public:
  void OpenTransferForm(const TransferContext& context) {}
  void OpenTransferInput(const TransferContext& context) {}
};

}  // namespace varnex
