/*
 * Builds a stream of differences and a search for a named child that is repeated each frame.
 */
#include "core/async/observable_extension.h"

namespace varnex::ObservableExtension {

// The initial value precedes the first: 5, 8, 6 with initial 3 gives 2, 3, -2.
Observable<int64_t> Delta(const Observable<int64_t>& source, int64_t initial) {
  return source.StartWith(initial).Pairwise().Select([](const Change<int64_t>& step) {
    // Unsigned subtraction wraps, where signed overflow would be undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(step.current) - step.previous);
  });
}

Observable<Ref<SceneObject>> GetChildTransformUntil(Ref<SceneObject> object, std::string name,
                                                    int maxWaitFrame) {
  const auto look = [=](int framesWaited) {
    const Ref<SceneObject> child = object->FindChild(name);
    // With maxWaitFrame 2, counts 0 and 1 pass and 2 throws.
    if (!child && maxWaitFrame >= 1 && framesWaited >= maxWaitFrame) {
      throw std::runtime_error("Can't find child transform : " + name);
    }
    return child;
  };
  return Observe::EveryUpdate()
      .Select(look)
      .First([](const Ref<SceneObject>& child) { return child.Get() != nullptr; })
      .Concat(Observe::Never<Ref<SceneObject>>());
}

}  // namespace varnex::ObservableExtension
