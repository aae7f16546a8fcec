#pragma once

namespace varnex {
namespace detail {
void OnGlobalReset(void (*destroy)());
}  // namespace detail

// The process's one T, made at first use. All mutable process-wide state lives in one of these,
// so that ResetGlobals() gives each test a new process. Main thread only.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::OnGlobalReset([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

// Called at the start of every reset, while all globals still live; lower orders run first.
// Returns true so that it can initialise a namespace-scope constant.
bool BeforeGlobalReset(int order, void (*step)());

// Called at the end of every reset.
bool AfterGlobalReset(void (*step)());

// Destroys every Global<T>(), the newest first. Programs call it before they exit.
void ResetGlobals();

}  // namespace varnex
