#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace varnex {

// Thrown when an absent Ptr or Ref is dereferenced.
class AbsentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Names the pointer type that was absent and the place it was used from.
[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

// A shared, nullable record or model. It is a std::shared_ptr whose dereference is checked.
template <class T>
class Ptr : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;

  Ptr() = default;
  Ptr(std::shared_ptr<T> shared) noexcept : std::shared_ptr<T>(std::move(shared)) {}

  T* operator->() const {
    T* target = this->get();
    if (!target) ThrowAbsent(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }

  // The same object as a subclass; absent if it is not one.
  template <class U>
  Ptr<U> As() const {
    return std::dynamic_pointer_cast<U>(*this);
  }
};

// A back-link that does not keep its target alive.
template <class T>
using WeakPtr = std::weak_ptr<T>;

// A plain `new`, because std::make_shared costs three times as much to compile per type.
template <class T, class... Args>
Ptr<T> MakePtr(Args&&... args) {
  return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace varnex

template <class T>
struct std::hash<varnex::Ptr<T>> : std::hash<std::shared_ptr<T>> {};
