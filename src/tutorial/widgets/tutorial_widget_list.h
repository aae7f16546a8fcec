#pragma once

#include <vector>

#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "engine/scene/ref.h"

namespace varnex {

// The live widgets of one kind, in order of creation, so that a chain can close them all at once.
template <class T>
class TutorialWidgetList {
 public:
  static void Add(T* widget) { Items().emplace_back(widget); }
  static void Remove(T* widget) {
    std::erase_if(Items(), [widget](const Ref<T>& item) { return !item || item.Get() == widget; });
  }

  static void CloseAll() {
    for (const Ref<T>& widget : std::exchange(Items(), {})) {
      if (widget) widget->Close();
    }
  }

  // One unit as each has closed; one at once when none is open.
  static Observable<> CloseAllAsObservable() {
    std::vector<Observable<>> closes;
    for (const Ref<T>& widget : std::exchange(Items(), {})) {
      if (!widget) continue;
      closes.push_back(widget->OnCloseAsObservable());
      widget->Close();
    }
    return closes.empty() ? Observe::Return() : Observe::Merge(closes);
  }

 private:
  static std::vector<Ref<T>>& Items() { return Global<Store>().items; }
  struct Store {
    std::vector<Ref<T>> items;
  };
};

}  // namespace varnex
