#pragma once

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/reactive/observe.h"
#include "engine/scene/component.h"

// Retrying on a signal is Observable::RetryWhen.
namespace varnex::ObservableExtension {

// Each value less the one before it.
Observable<int64_t> Delta(const Observable<int64_t>& source, int64_t initial);

// Writes every signal to the information log.
template <class T>
Observable<T> DumpWith(const Observable<T>& source, const std::string& name) {
  const auto logValue = [name](const T& value) {
    if constexpr (std::is_same_v<T, Unit>) {
      LogInfo("{} -> ()", name);
    } else {
      LogInfo("{} -> {}", name, value);
    }
  };
  return source.DoOnCancel([name] { LogInfo("{} is cancelled.", name); })
      .Do(logValue)
      .DoOnError(
          [name](const StreamError& e) { LogInfo("{} throws error : {}", name, e.Message()); })
      .DoOnCompleted([name] { LogInfo("{} is complete.", name); });
}

template <class T>
Subscription Dump(const Observable<T>& source, const std::string& name) {
  return DumpWith(source, name).CatchIgnore().Subscribe();
}

// Looks once per frame until the object has a T. Fails if the object is destroyed first.
template <class T>
Observable<Ref<T>> GetComponentUntilAsObservable(Ref<SceneObject> object) {
  return Observe::EveryUpdate()
      .Select([object] { return Ref<T>(object->GetComponent<T>()); })
      .First([](const Ref<T>& found) { return found.Get() != nullptr; });
}

// Looks once per frame for a child, emits it once and does not complete. Fails after
// maxWaitFrame + 1 looks, or never if that is below 1.
Observable<Ref<SceneObject>> GetChildTransformUntil(Ref<SceneObject> object, std::string name,
                                                    int maxWaitFrame);

}  // namespace varnex::ObservableExtension
