#include "engine/reactive/observable.h"

#include "engine/base/global.h"
#include "engine/base/ptr.h"

namespace varnex {
namespace {

struct ProcessSubscriptions : Owner {};

// Their clean-up steps may still use other globals, so they end before any is destroyed.
const bool kEndsFirst = BeforeGlobalReset(0, [] { ProcessOwner()->DisposeOwned(); });

}  // namespace

Owner* ProcessOwner() { return &Global<ProcessSubscriptions>(); }

Owner& rx::Present(Owner* owner) {
  if (!owner) ThrowAbsent(typeid(owner));
  return *owner;
}

std::function<void(const StreamError&)> rx::ErrorHandler(Callback<StreamError> onError) {
  if (!onError.untyped) return nullptr;
  return [handler = std::move(onError.untyped)](const StreamError& error) { handler(&error); };
}

}  // namespace varnex
