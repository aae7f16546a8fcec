#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace varnex {

// The shared state of something under way that can be called off.
class Disposable {
 public:
  virtual ~Disposable() = default;

  bool IsDisposed() const { return m_disposed; }
  void Dispose();

 protected:
  // Runs once, at the first Dispose().
  virtual void OnDispose() {}

 private:
  bool m_disposed = false;
};

// Keeps a callback connected; disposing, overwriting or destroying it disconnects.
class [[nodiscard]] Subscription {
 public:
  Subscription();
  explicit Subscription(std::shared_ptr<Disposable> state);
  explicit Subscription(std::function<void()> onDispose);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Dispose();

  // False once it is disposed or its source has ended.
  bool IsActive() const { return m_state && !m_state->IsDisposed(); }

 private:
  std::shared_ptr<Disposable> m_state;
};

// Holds subscriptions for as long as it lives. Scene objects and components are owners; any other
// class derives from it or has one as a member.
class Owner {
 public:
  Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner();

  void Own(Subscription subscription);

  // Disposes what is held now. The owner can take more afterwards.
  void DisposeOwned();

 protected:
  // Disposes what is held, and from now on disposes at once whatever is handed in.
  void CloseOwnership();

 private:
  std::vector<Subscription> m_owned;
  bool m_closed = false;
};

}  // namespace varnex
