#pragma once

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"

namespace varnex::Main::Windows {

// Shown while the device's position is being read.
class AcConfigMenuTransferWait final : public BaseWindow<> {
 public:
  // Shows it for as long as the result is subscribed, and emits if the player closes it.
  static Observable<> ShowWhileSubscribed();

  Observable<> OnCloseAsObservable();
};

}  // namespace varnex::Main::Windows
