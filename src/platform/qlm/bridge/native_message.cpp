#include "platform/qlm/bridge/native_message.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex::VL::Qlm::NativePluginUtil {

void AddValue(std::string& message, bool value) { message += value ? "true$" : "false$"; }
void AddValue(std::string& message, int value) { message += fmt::format("{}$", value); }
void AddValue(std::string& message, int64_t value) { message += fmt::format("{}$", value); }
void AddValue(std::string& message, double value) { message += fmt::format("{:.15G}$", value); }

void AddValue(std::string& message, std::string_view text) {
  message += fmt::format("{}${}$", Utf16Length(text), text);
}

std::optional<std::string_view> MessageReader::NextField() const {
  const size_t end = m_rest.find('$');
  return end == std::string_view::npos ? std::nullopt : std::optional(m_rest.substr(0, end));
}

template <class Number, class Parser>
Number MessageReader::GetNumber(Parser parse) {
  const std::optional<std::string_view> field = NextField();
  if (!field) return -1;
  const std::optional<Number> value = parse(*field);
  if (!value) throw FormatError("a field of a native message is no number");
  m_rest.remove_prefix(field->size() + 1);
  return *value;
}

int MessageReader::GetIntValue() {
  return GetNumber<int>([](std::string_view field) { return ParseInt(field); });
}

int64_t MessageReader::GetLongValue() {
  return GetNumber<int64_t>([](std::string_view field) { return ParseInt64(field); });
}

double MessageReader::GetDoubleValue() { return GetNumber<double>(ParseDouble); }

bool MessageReader::GetBoolValue() {
  const std::optional<std::string_view> field = NextField();
  if (field) m_rest.remove_prefix(field->size() + 1);
  return field == "true";
}

std::string MessageReader::GetStringValue() {
  if (!NextField()) return "";
  const int length = GetIntValue();
  if (length < 0 || length >= Utf16Length(m_rest)) throw FormatError("a text is cut short");
  std::string text = Utf16Substring(m_rest, 0, length);
  m_rest.remove_prefix(std::min(text.size() + 1, m_rest.size()));
  return text;
}

int MessageReader::GetCount() {
  const int count = GetIntValue();
  if (std::cmp_greater(count, m_rest.size())) throw FormatError("a list is cut short");
  return count;
}

}  // namespace varnex::VL::Qlm::NativePluginUtil
