#pragma once

#include <concepts>

#include "engine/reactive/observable.h"
#include "engine/reactive/subject_core.h"

namespace varnex {

// Makes a property that tells nobody anything until it is first set.
struct Unpublished {};

// A value that can be watched: a subscriber gets the current one at once, then every change.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T()) {}
  explicit ReactiveProperty(const T& value) : ReactiveProperty(Unpublished()) {
    m_value = value;
    m_core->Keep(&value);
  }
  explicit ReactiveProperty(Unpublished)
      : m_core(rx::SubjectCore::Make(rx::CopyOf<T>, rx::SubjectCore::Replay::Latest)) {
    Observable<T>::operator=(Observable<T>(m_core->AsStream()));
  }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return m_value; }
  bool HasValue() const { return m_core->Kept() != nullptr; }

  // A type without == counts as changed every time.
  void SetValue(const T& value) {
    if constexpr (std::equality_comparable<T>) {
      if (HasValue() && value == m_value) return;
    }
    SetValueAndForceNotify(value);
  }
  void SetValueAndForceNotify(const T& value) {
    m_value = value;
    m_core->Next(&m_value);
  }
  void SetValueAndNotNotify(const T& value) {
    m_value = value;
    if (HasValue()) m_core->Keep(&m_value);
  }

  // Completes the subscribers. The value can still be read and set.
  void Dispose() { m_core->Complete(); }
  Observable<T> AsObservable() const { return *this; }

 private:
  std::shared_ptr<rx::SubjectCore> m_core;
  T m_value{};
};

}  // namespace varnex
