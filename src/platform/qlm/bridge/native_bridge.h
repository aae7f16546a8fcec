#pragma once

#include <any>
#include <functional>

#include "engine/base/date_time.h"
#include "engine/base/ptr.h"
#include "platform/qlm/bridge/native_library.h"
#include "platform/qlm/bridge/native_message.h"
#include "platform/qlm/result.h"

namespace varnex {
namespace VL::Qlm {

// The callbacks that await an answer, by handle. Handles are never reused.
namespace QLMCallbackHandler {
inline constexpr int kNoHandle = -1;

int RegisterAny(std::any callback);
const std::any* FindAny(int handle);
void UnregisterCallback(int handle);
// Removes every entry that holds this very callback object (as FindAny gives it), under any
// handle; an object that is not a stored callback removes nothing.
void UnregisterCallbackByObject(const void* callbackObject);

template <class Signature>
int RegisterCallback(std::function<Signature> callback) {
  return callback ? RegisterAny(std::move(callback)) : kNoHandle;
}
inline int RegisterCallback(std::nullptr_t) { return kNoHandle; }

// Empty unless the handle's callback is of exactly this type.
template <class Callback>
Callback GetCallback(int handle) {
  const auto* callback = std::any_cast<Callback>(FindAny(handle));
  return callback ? *callback : Callback();
}
}  // namespace QLMCallbackHandler

// Stands for an object that the native side keeps under an index. Copies share it and its
// disposed flag, so that it is freed once, whichever copy disposes of it.
class QlmBaseDisposable {
 public:
  explicit QlmBaseDisposable(int index) : m_index(index) {}
  QlmBaseDisposable(const QlmBaseDisposable&) = default;
  QlmBaseDisposable& operator=(const QlmBaseDisposable&) = default;
  virtual ~QlmBaseDisposable() = default;

  int Index() const { return m_index; }
  void Dispose() { Dispose(true); }

 protected:
  // Does nothing once disposed; otherwise frees the managed objects when asked to, then the
  // unmanaged ones.
  virtual void Dispose(bool disposing);
  virtual void FreeManagedObjects() {}
  virtual void FreeUnmanagedObjects() {}

 private:
  int m_index;
  Ptr<bool> m_disposed = MakePtr<bool>(false);
};

// Lets a message's object index be read as the record T, which releases its native object when
// disposed of.
template <class T, class Base = QlmBaseDisposable>
class NativeObject : public Base {
 public:
  explicit NativeObject(int index) : Base(index) {}

  static T Read(NativePluginUtil::MessageReader& message) { return T(message.GetIntValue()); }

 protected:
  void FreeManagedObjects() override;
};

}  // namespace VL::Qlm

// The one way from the SDK layer to the native side.
namespace QlmNativeBridge {

// An empty text gives T's default, and the minimum for a date. A malformed one throws. T is bool,
// int, int64_t, double, std::string or DateTime.
template <class T>
T ConvertValue(const std::string& text);

template <class Callback, class... Fields>
void Call(VL::Qlm::CallKey key, Callback callback, const Fields&... fields) {
  const int handle = VL::Qlm::QLMCallbackHandler::RegisterCallback(std::move(callback));
  VL::Qlm::NativeLibrary::Get().Call(key, handle,
                                     VL::Qlm::NativePluginUtil::MakeMessage(fields...));
}

template <class T = std::string, class... Fields>
T Get(VL::Qlm::GetKey key, const Fields&... fields) {
  const std::string message = VL::Qlm::NativePluginUtil::MakeMessage(fields...);
  return ConvertValue<T>(VL::Qlm::NativeLibrary::Get().Read(key, message));
}

template <class Callback, class... Fields>
void CallObject(int index, std::string_view method, Callback callback, const Fields&... fields) {
  const int handle = VL::Qlm::QLMCallbackHandler::RegisterCallback(std::move(callback));
  VL::Qlm::NativeLibrary::Get().CallObject(index, method, handle,
                                           VL::Qlm::NativePluginUtil::MakeMessage(fields...));
}

template <class T = std::string, class... Fields>
T GetObject(int index, std::string_view method, const Fields&... fields) {
  const std::string message = VL::Qlm::NativePluginUtil::MakeMessage(fields...);
  return ConvertValue<T>(VL::Qlm::NativeLibrary::Get().ReadObject(index, method, message));
}

// Frees the native object that the index names.
inline void ReleaseObject(int index) { VL::Qlm::NativeLibrary::Get().removeObject(index); }

inline constexpr int kStatic = -1;
inline constexpr std::string_view kDatePattern = "yyyyMMddHHmmss";

}  // namespace QlmNativeBridge

template <class T, class Base>
void VL::Qlm::NativeObject<T, Base>::FreeManagedObjects() {
  // The same as the SDK utilities' ReleaseObject.
  QlmNativeBridge::ReleaseObject(this->Index());
}

}  // namespace varnex
