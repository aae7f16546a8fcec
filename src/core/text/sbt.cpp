/*
 * Turns each kind of value into text and hands it to the string_view overload, the one place that
 * grows the buffer, so that chained calls keep adding to the same builder.
 */
#include "core/text/sbt.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "engine/base/strings.h"

namespace varnex::StringBufferTemporary {

Sbt& Sbt::i() {
  Sbt& shared = Global<Sbt>();
  // Any text still held through an earlier reference to the shared builder is gone from here on.
  shared.sb.clear();
  return shared;
}

Sbt& Sbt::operator+(std::string_view text) {
  sb += text;
  return *this;
}

Sbt& Sbt::operator+(char character) { return *this + std::string_view(&character, 1); }
Sbt& Sbt::operator+(int number) { return *this + int64_t{number}; }
Sbt& Sbt::operator+(int64_t number) { return *this + fmt::format_int(number).c_str(); }
Sbt& Sbt::operator+(float number) { return *this + std::string_view(FormatValue(number)); }

std::string Sbt::ToString(int number, int digits) {
  // Widened first, because the lowest int has no positive int counterpart.
  std::string text = PadLeft(std::to_string(std::abs(int64_t{number})), digits, '0');
  // Padding has made the text at least this long. With 2 digits, 1234 gives "34" and -5 gives
  // "-05".
  if (digits > 0) text.erase(0, text.size() - digits);
  return number < 0 ? "-" + text : text;
}

std::string Sbt::ToString(float number, std::string_view pattern) {
  return Format(pattern, number);
}

std::string Sbt::ToHexString(std::string_view bytes, bool isLower) {
  return isLower ? ToHex(bytes) : ToUpper(ToHex(bytes));
}

}  // namespace varnex::StringBufferTemporary
