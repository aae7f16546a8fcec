#pragma once

#include "core/singleton.h"
#include "engine/reactive/observe.h"

namespace varnex {

// The settings menu.
// TODO(app/settings): the menu.
class AcConfigMenueWindow final : public Singleton<AcConfigMenueWindow> {
 public:
  static void Open() {}
  static void Close() {}
  static bool IsOpen() { return false; }
  static Observable<Unit> OnExitAsObservable() { return Observe::Never<Unit>(); }
};

}  // namespace varnex
