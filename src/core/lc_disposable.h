#pragma once

namespace varnex {

// Base of models that are shut down explicitly, once. An object that is destroyed without Dispose()
// runs neither hook: what must always be released belongs in a destructor.
class LcDisposable {
 public:
  virtual ~LcDisposable() = default;

  void Dispose();
  bool IsDisposed() const { return mDisposed; }

 protected:
  // Drops links to other objects and disposes the owned ones.
  virtual void _onDisposeManaged() {}
  virtual void _onDisposeUnmanaged() {}

  void ThrowExceptionIfDisposed() const;

 private:
  bool mDisposed = false;
};

}  // namespace varnex
