/*
 * Keeps the callbacks that await native answers and turns the native side's texts into typed
 * values. One global registry serves every request: registering hands out a handle, an answer
 * finds its callback by it, and unregistering ends the wait.
 */
#include "platform/qlm/bridge/native_bridge.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace varnex {
namespace {

struct Registry {
  // The next handle to give out. It starts at 0 and only rises, so it does not meet kNoHandle,
  // which is -1.
  int handle = 0;
  std::map<int, std::any> callbackDic;
};

template <class T, class Parser>
T Parsed(const std::string& text, Parser parse) {
  // Empty text means no value and gives T's default, while text that fails to parse throws.
  if (text.empty()) return T();
  const std::optional<T> value = parse(text);
  if (!value) throw VL::Qlm::NativePluginUtil::FormatError("malformed native value: " + text);
  return *value;
}

}  // namespace

namespace VL::Qlm {

int QLMCallbackHandler::RegisterAny(std::any callback) {
  Registry& registry = Global<Registry>();
  registry.callbackDic[registry.handle] = std::move(callback);
  return registry.handle++;
}

const std::any* QLMCallbackHandler::FindAny(int handle) {
  const auto& callbacks = Global<Registry>().callbackDic;
  const auto found = callbacks.find(handle);
  // Map entries do not move, so the pointer holds until this entry is erased.
  return found == callbacks.end() ? nullptr : &found->second;
}

void QLMCallbackHandler::UnregisterCallback(int handle) {
  Global<Registry>().callbackDic.erase(handle);
}

void QLMCallbackHandler::UnregisterCallbackByObject(const void* callbackObject) {
  // Compares addresses, not contents: a copy of a stored callback matches nothing.
  std::erase_if(Global<Registry>().callbackDic,
                [&](const auto& entry) { return &entry.second == callbackObject; });
}

void QlmBaseDisposable::Dispose(bool disposing) {
  // The flag is shared by all copies, so disposing of a second copy does nothing.
  if (*m_disposed) return;
  if (disposing) FreeManagedObjects();
  FreeUnmanagedObjects();
  *m_disposed = true;
}

}  // namespace VL::Qlm

namespace QlmNativeBridge {

template <>
std::string ConvertValue(const std::string& text) {
  return text;
}

template <>
bool ConvertValue(const std::string& text) {
  return Parsed<bool>(text, ParseBool);
}

template <>
int ConvertValue(const std::string& text) {
  return Parsed<int>(text, [](std::string_view digits) { return ParseInt(digits); });
}

template <>
int64_t ConvertValue(const std::string& text) {
  return Parsed<int64_t>(text, [](std::string_view digits) { return ParseInt64(digits); });
}

template <>
double ConvertValue(const std::string& text) {
  return Parsed<double>(text, ParseDouble);
}

template <>
DateTime ConvertValue(const std::string& text) {
  return Parsed<DateTime>(
      text, [](std::string_view digits) { return DateTime::ParseExact(digits, kDatePattern); });
}

}  // namespace QlmNativeBridge
}  // namespace varnex
