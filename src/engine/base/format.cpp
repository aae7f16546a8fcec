/*
 * Fills patterns with arguments and renders numbers by style. FormatList copies literal text and
 * hands each item to RenderItem, which picks the argument, has it rendered and pads the result.
 * Numbers of every type become a Decimal, and RenderNumber then chooses between the general form,
 * a lettered style and a picture. From there on rounding and layout work on decimal digits alone,
 * so integers and reals share the same code.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace varnex {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest unsigned 64-bit value has 20 digits, so an integer without a style is never rounded
// or given an exponent.
constexpr int kIntegerDigits = 20;
constexpr int kWidestItem = 1000;
constexpr std::size_t kNone = std::string_view::npos;

// A number as decimal digits, so that rounding follows what is shown and not the binary value.
struct Decimal {
  bool negative = false;
  std::string digits;
  // How many of the digits stand before the decimal point; may lie outside them.
  int point = 0;

  // The precision must be at least 2, since the digits are taken from around a decimal point.
  // 1234.5 at precision 7 prints as `1.234500e+03`, which gives the digits 1234500 and point 4.
  static Decimal FromReal(double value, int precision) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t mark = text.find('e');
    const int exponent = ParseInt(text.substr(mark + 1)).value_or(0);
    return {value < 0, text[0] + text.substr(2, mark - 2), exponent + 1};
  }

  bool IsZero() const { return digits.find_first_not_of('0') == kNone; }
  // Zero has no sign, so after Round a value such as -0.001 shown with two decimals is `0.00`.
  std::string Sign() const { return negative && !IsZero() ? "-" : ""; }

  // Places outside the stored digits read as zero, which lets point be negative or larger than the
  // digit count.
  char DigitAt(int index) const {
    return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
  }

  // Keeps the given number of decimals, with a 5 or more in the next place rounding away from
  // zero. The digits 2675 with point 1 become 2.68 at two decimals.
  void Round(int decimals) {
    const bool carry = DigitAt(point + decimals) >= '5';
    digits.resize(static_cast<std::size_t>(std::max(0, point + decimals)), '0');
    if (!carry) {
      return;
    }
    // The extra zero gives the carry a place to land when all kept digits are 9, or when none are
    // kept. 9.99 at one decimal goes from 99 to 099 and then to 1 with point 2, which reads as 10.
    digits.insert(0, "0");
    ++point;
    const std::size_t last = digits.find_last_not_of('9');
    ++digits[last];
    digits.resize(last + 1);
  }

  // Cuts leading zeros before padding, so 0.5 gives an empty text when minDigits is 0.
  std::string Whole(int minDigits) const {
    std::string text;
    for (int i = 0; i < point; ++i) {
      text += DigitAt(i);
    }
    text.erase(0, text.find_first_not_of('0'));
    return PadLeft(text, minDigits, '0');
  }

  std::string Fraction(int minDigits) const {
    std::string text;
    // Starts below zero for small values: the digits 123 with point -2 give `00123`, the decimals
    // of 0.00123.
    for (int i = point; i < std::ssize(digits); ++i) {
      text += DigitAt(i);
    }
    text.erase(text.find_last_not_of('0') + 1);
    return PadRight(text, minDigits, '0');
  }
};

std::string Grouped(std::string whole) {
  // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes
  // `1234,567`, then `1,234,567`.
  for (std::size_t end = whole.size(); end > 3; end -= 3) {
    whole.insert(end - 3, ",");
  }
  return whole;
}

std::string Fixed(Decimal number, int minDecimals, int maxDecimals, bool grouped = false) {
  number.Round(maxDecimals);
  const std::string fraction = number.Fraction(minDecimals);
  const std::string whole = grouped ? Grouped(number.Whole(1)) : number.Whole(1);
  return number.Sign() + whole + (fraction.empty() ? "" : ".") + fraction;
}

// Shows up to precision significant digits, plain for exponents from -4 to precision - 1 and in
// scientific form otherwise. With precision 3, 123.4 is `123` and 1234.5 is `1.23E+03`.
std::string General(Decimal number, int precision) {
  constexpr int kSmallestPlainExponent = -4;
  const int exponent = number.point - 1;
  if (exponent >= kSmallestPlainExponent && exponent < precision) {
    return Fixed(number, 0, precision - number.point);
  }
  number.point = 1;
  return fmt::format("{}E{:+03}", Fixed(number, 0, precision - 1), exponent);
}

int CountPlaces(std::string_view picture) {
  return static_cast<int>(std::ranges::count(picture, '0') + std::ranges::count(picture, '#'));
}

// Fills the places from the right; the leftmost takes all the digits that remain.
std::string FillWhole(std::string_view picture, const std::string& digits, bool grouped) {
  std::string text;
  int places = CountPlaces(picture);
  std::size_t next = 0;
  for (const char c : picture) {
    if (c != '0' && c != '#') {
      // A comma is not copied; it only switches grouping on, which the caller has already read
      // from the picture.
      text.append(c == ',' ? 0 : 1, c);
      continue;
    }
    --places;
    // With `#,##0` and 1234567 the first place takes `1,234,` and the other three take 5, 6 and 7.
    // Places to the left of a shorter number take nothing.
    while (static_cast<int>(digits.size() - next) > places) {
      text += digits[next++];
      if (grouped && next < digits.size() && (digits.size() - next) % 3 == 0) {
        text += ',';
      }
    }
  }
  // A picture such as `.00` has no whole places, yet the whole digits must still be shown.
  return CountPlaces(picture) == 0 ? text + digits : text;
}

std::string FillFraction(std::string_view picture, const std::string& digits) {
  // Without digits there is no point either, so `0.##` shows 2 as `2`.
  std::string text = digits.empty() ? "" : ".";
  std::size_t next = 0;
  for (const char c : picture) {
    if (c != '0' && c != '#') {
      text += c;
    } else if (next < digits.size()) {
      text += digits[next++];
    }
  }
  return text;
}

std::string Picture(Decimal number, std::string_view style) {
  const std::vector<std::string> sections = Split(style, ';');
  std::string_view picture = sections[0];
  // Sections are for positive, negative and zero values in that order; a missing one falls back to
  // the first.
  if (number.IsZero() && sections.size() > 2) {
    picture = sections[2];
  } else if (number.negative && sections.size() > 1) {
    picture = sections[1];
    // The negative section brings its own marking, so -5 with `0;(0)` is `(5)`.
    number.negative = false;
  }
  if (CountPlaces(picture) == 0) {
    return std::string(picture);
  }
  const std::size_t dot = picture.find('.');
  const std::string_view whole = picture.substr(0, dot);
  const std::string_view fraction = dot == kNone ? "" : picture.substr(dot + 1);
  // Places from the first 0 onwards are obligatory, as are decimals up to the last 0: `#,##0.0#`
  // asks for one of each.
  const int minWhole = CountPlaces(whole.substr(std::min(whole.find('0'), whole.size())));
  const int minFraction = CountPlaces(fraction.substr(0, fraction.rfind('0') + 1));
  // Moving the point multiplies by 100 and must come before rounding: 0.256 with `0.0%` is
  // `25.6%`.
  number.point += Contains(picture, "%") ? 2 : 0;
  number.Round(CountPlaces(fraction));
  return number.Sign() + FillWhole(whole, number.Whole(minWhole), Contains(whole, ",")) +
         FillFraction(fraction, number.Fraction(minFraction));
}

// A letter and up to two digits.
bool IsStandard(std::string_view style) {
  return !style.empty() && style.size() <= 3 &&
         std::isalpha(static_cast<unsigned char>(style[0])) &&
         style.find_first_not_of("0123456789", 1) == kNone;
}

std::string RenderNumber(Decimal number, std::string_view style, int precision) {
  if (style.empty()) {
    return General(number, precision);
  }
  if (!IsStandard(style)) {
    return Picture(number, style);
  }
  const std::optional<int> count = ParseInt(style.substr(1));
  const int decimals = count.value_or(2);
  switch (std::toupper(style[0])) {
    case 'D': return number.Sign() + number.Whole(std::max(1, count.value_or(1)));
    case 'F': return Fixed(number, decimals, decimals);
    case 'N': return Fixed(number, decimals, decimals, true);
    case 'P': number.point += 2; return Fixed(number, decimals, decimals, true) + " %";
    case 'G': return General(number, count.value_or(0) > 0 ? decimals : precision);
    // X on a real number also ends here, since Render handles that style for integers alone.
    default: throw FormatError(fmt::format("unknown number style \"{}\"", style));
  }
}

std::string RenderReal(double value, std::string_view style, int precision) {
  // These values have no digits to split, so they are settled before FromReal and ignore the
  // style.
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  return RenderNumber(Decimal::FromReal(value, precision), style, precision);
}

std::string RenderItem(std::string_view item, std::span<const FormatArg> args) {
  // The colon is found first so that commas in the style stay there: `0,8:#,##0` has index 0,
  // width 8 and style `#,##0`.
  const std::size_t colon = item.find(':');
  const std::vector<std::string> head = Split(item.substr(0, colon), ',');
  // An unreadable index or width gets a value that the range check below rejects.
  const int index = ParseInt(head[0]).value_or(-1);
  const int width = head.size() > 1 ? ParseInt(head[1]).value_or(INT32_MAX) : 0;
  if (index < 0 || index >= std::ssize(args) || width > kWidestItem || width < -kWidestItem) {
    throw FormatError(fmt::format("cannot fill {{{}}} from {} arguments", item, args.size()));
  }
  const std::string_view style = colon == kNone ? "" : item.substr(colon + 1);
  const std::string text = args[static_cast<std::size_t>(index)].Render(style);
  return width < 0 ? PadRight(text, -width) : PadLeft(text, width);
}

}  // namespace

std::string FormatArg::Render(std::string_view style) const {
  if (const auto* text = std::get_if<std::string>(&m_value)) {
    return *text;
  }
  if (const auto* custom = std::get_if<Custom>(&m_value)) {
    return (*custom)(style);
  }
  if (const auto* real = std::get_if<float>(&m_value)) {
    return RenderReal(*real, style, kFloatDigits);
  }
  if (const auto* real = std::get_if<double>(&m_value)) {
    return RenderReal(*real, style, kDoubleDigits);
  }
  const auto [bits, isSigned, bytes] = std::get<Integer>(m_value);
  if (IsStandard(style) && std::toupper(style[0]) == 'X') {
    // The bits were widened to 64 with their sign, so the mask cuts them back to the argument's
    // own size: an 8-bit -1 shows as `ff`, not as sixteen digits.
    const std::string hex = fmt::format("{:x}", bits & (UINT64_MAX >> (64 - 8 * bytes)));
    return PadLeft(style[0] == 'X' ? ToUpper(hex) : hex, ParseInt(style.substr(1)).value_or(0),
                   '0');
  }
  const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
  // Negating as unsigned also works for the lowest 64-bit value, which has no positive signed
  // counterpart.
  const std::string digits = std::to_string(negative ? 0 - bits : bits);
  return RenderNumber({negative, digits, static_cast<int>(digits.size())}, style, kIntegerDigits);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[++i];
    } else if (const std::size_t end = pattern.find('}', i); c == '{' && end != kNone) {
      text += RenderItem(pattern.substr(i + 1, end - i - 1), args);
      i = end;
    } else {
      throw FormatError(fmt::format("unmatched brace in \"{}\"", pattern));
    }
  }
  return text;
}

}  // namespace varnex
