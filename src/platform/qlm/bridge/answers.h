#pragma once

#include <tuple>

#include <fmt/format.h>

#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/log.h"

// The methods that the native side calls by name, and the frame that most of them share.
namespace varnex::VL::Qlm {

using NativePluginUtil::MessageReader;
using AnswerMethod = std::function<void(MessageReader& payload)>;
using AnswerTable = std::map<std::string_view, AnswerMethod>;

AnswerTable AccountAnswers();
AnswerTable ModuleAnswers();
AnswerTable EventAnswers();

// What the log says of an answer. In `success`, "{n}" stands for the n-th field's value or count.
struct AnswerLog {
  void Write(const QLMResult& result, fmt::format_args figures = {}) const;

  std::string_view success;
  std::string_view failedTo;
};

template <class T>
int64_t FigureOf(const T& field) {
  if constexpr (std::is_scalar_v<T>) {
    return static_cast<int64_t>(field);
  } else if constexpr (requires { field.size(); }) {
    return std::ssize(field);
  } else {
    return field.Index();
  }
}

// Reads the handle, the Data fields and the result, and hands them with the handle's callback to
// `finish`. An answer whose handle has no Callback is dropped.
template <class Callback, class... Data, class Finish>
AnswerMethod AnswerWith(AnswerLog log, Finish finish) {
  return [=](MessageReader& payload) {
    const int handle = payload.GetIntValue();
    const auto callback = QLMCallbackHandler::GetCallback<Callback>(handle);
    if (!callback) return;
    const std::tuple<Data...> fields{payload.Get<Data>()...};
    const QLMResult result = QLMResult::Read(payload);
    std::apply(
        [&](const Data&... data) {
          log.Write(result, fmt::make_format_args(FigureOf(data)...));
          finish(callback, result, data...);
        },
        fields);
    QLMCallbackHandler::UnregisterCallback(handle);
  };
}

// The same for an answer whose fields go straight to the callback.
template <class... Data>
AnswerMethod Answer(AnswerLog log = {}) {
  return AnswerWith<QLMCallback<Data...>, Data...>(
      log, [](const auto& callback, const auto&... all) { callback(all...); });
}

}  // namespace varnex::VL::Qlm
