#include <fmt/format.h>

#include "engine/base/date_time.h"

namespace varnex {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr size_t kShortNameLength = 3;
constexpr size_t kFractionDigits = 7;

// The pattern letters of year, month, day, hour, minute and second, and their values.
constexpr std::string_view kFieldLetters = "yMdHms";
using Fields = std::array<int, 6>;

std::optional<DateTime> FromFields(const Fields& fields) {
  try {
    return DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Takes digits and separators off the front of a text.
struct Scanner {
  std::string_view rest;

  std::string_view Digits(size_t most) {
    const size_t count = std::min({rest.find_first_not_of("0123456789"), rest.size(), most});
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
  }

  bool Skip(std::string_view anyOf) {
    const size_t count = std::min(rest.find_first_not_of(anyOf), rest.size());
    rest.remove_prefix(count);
    return count > 0;
  }

  bool Take(std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }
};

// No digits give -1, which no field accepts.
int Number(std::string_view digits) { return digits.empty() ? -1 : std::stoi(std::string(digits)); }

bool ScanDate(Scanner& scanner, Fields& fields) {
  std::array<std::string_view, 3> parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && !scanner.Skip("/-. ")) return false;
    parts[i] = scanner.Digits(4);
  }
  const bool yearIsLast = parts[0].size() <= 2 && parts[2].size() == 4;
  if (yearIsLast) std::rotate(parts.begin(), parts.begin() + 2, parts.end());
  std::transform(parts.begin(), parts.end(), fields.begin(), Number);
  return true;
}

// Returns the fraction of a second.
TimeSpan ScanTime(Scanner& scanner, Fields& fields) {
  int& hour = fields[3];
  hour = Number(scanner.Digits(2));
  fields[4] = scanner.Take(":") ? Number(scanner.Digits(2)) : -1;
  if (scanner.Take(":")) fields[5] = Number(scanner.Digits(2));
  std::string fraction(scanner.Take(".") ? scanner.Digits(SIZE_MAX) : "");
  fraction.resize(kFractionDigits, '0');
  scanner.Skip(" ");
  if (scanner.Take("PM") && hour >= 0 && hour < 12) hour += 12;
  if (scanner.Take("AM") && hour == 12) hour = 0;
  scanner.Take("Z");
  return TimeSpan(Number(fraction));
}

size_t RunLength(std::string_view pattern) {
  return std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
}

std::string Padded(int64_t value, size_t width) { return fmt::format("{:0{}}", value, width); }

std::string NumberOrName(int value, std::string_view name, size_t width) {
  if (width < kShortNameLength) return Padded(value, width);
  return std::string(width == kShortNameLength ? name.substr(0, width) : name);
}

std::string FormatField(DateTime date, char letter, size_t width) {
  switch (letter) {
    case 'y': return Padded(width <= 2 ? date.Year() % 100 : date.Year(), width);
    case 'M': return NumberOrName(date.Month(), kMonthNames.at(date.Month() - 1), width);
    case 'd': return NumberOrName(date.Day(), kDayNames.at(date.DayOfWeek()), width);
    case 'H': return Padded(date.Hour(), width);
    case 'h': return Padded((date.Hour() + 11) % 12 + 1, width);
    case 'm': return Padded(date.Minute(), width);
    case 's': return Padded(date.Second(), width);
    case 'f':
      return Padded(date.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, width);
    case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, width);
    default: return std::string(width, letter);
  }
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  Scanner scanner{text};
  Fields fields{};
  scanner.Skip(kSpaces);
  if (!ScanDate(scanner, fields)) return std::nullopt;
  TimeSpan fraction;
  if (scanner.Skip(" T") && !scanner.rest.empty()) fraction = ScanTime(scanner, fields);
  scanner.Skip(kSpaces);
  const std::optional<DateTime> date = FromFields(fields);
  if (!date || !scanner.rest.empty()) return std::nullopt;
  return *date + fraction;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Scanner scanner{text};
  Fields fields = {1, 1, 1, 0, 0, 0};
  while (!pattern.empty()) {
    const size_t width = RunLength(pattern);
    const size_t field = kFieldLetters.find(pattern.front());
    if (field != std::string_view::npos) {
      const std::string_view digits = scanner.Digits(width);
      if (digits.size() != width) return std::nullopt;
      fields.at(field) = Number(digits);
    } else if (!scanner.Take(pattern.substr(0, width))) {
      return std::nullopt;
    }
    pattern.remove_prefix(width);
  }
  return scanner.rest.empty() ? FromFields(fields) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t length = RunLength(pattern);
    if (letter == '\'' || letter == '"') {
      const size_t end = std::min(pattern.find(letter, 1), pattern.size());
      text += pattern.substr(1, end - 1);
      length = end + 1;
    } else if (letter == '\\') {
      text += pattern.substr(1, 1);
      length = 2;
    } else {
      text += FormatField(*this, letter, length);
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

}  // namespace varnex
