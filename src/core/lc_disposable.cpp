/*
 * Runs the two shutdown hooks at most once, and lets derived classes refuse work afterwards.
 */
#include "core/lc_disposable.h"

#include <stdexcept>
#include <utility>

#include "engine/base/diagnostics.h"

namespace varnex {

void LcDisposable::Dispose() {
  // The flag is set before the hooks run, so a hook that calls Dispose() again returns here.
  if (std::exchange(mDisposed, true)) return;
  _onDisposeManaged();
  _onDisposeUnmanaged();
}

void LcDisposable::ThrowExceptionIfDisposed() const {
  if (mDisposed) throw std::logic_error("Cannot use a disposed " + ReadableName(typeid(*this)));
}

}  // namespace varnex
