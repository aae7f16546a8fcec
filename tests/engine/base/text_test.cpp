/*
 * Formats values by patterns, measures and cuts text, and parses numbers, all against literal
 * results. Format throws FormatError for a bad pattern, whereas ParseInt answers bad text with an
 * empty result.
 */
#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace varnex {
namespace {

TEST(Format, FollowsPatternsFromData) {
  // Rounding follows the decimal digits and takes halves away from zero: 0.25f gives 0.3, -2.5
  // gives -3, and 1.005f gives 1.01 though the float lies just below 1.005. A negative value that
  // rounds to zero loses its sign.
  const std::tuple<const char*, FormatArg, const char*> cases[] = {
      {"{{{0,3}|{0,-3}}}", 7, "{  7|7  }"},
      {"{0:D2} {0:0000}", -5, "-05 -0005"},
      {"{0:f1} {0:#0.0} {0:#}", 0.25f, "0.3 0.3 "},
      {"{0:0} {0:F0}", -2.5, "-3 -3"},
      {"{0:0.00}", 1.005f, "1.01"},
      {"{0:0.0} {0:F2}", -0.004, "0.0 0.00"},
      {"{0:N1} {0:#,0}", 999999.96, "1,000,000.0 1,000,000"},
      {"{0:0.00%} {0:0.###}", 0.125f, "12.50% 0.125"},
      {"{0:x} {0:X9}", -2, "fffffffe 0FFFFFFFE"},
      {"{0:+0;-0;none}", 0, "none"},
      {"{0:+0;(0)}", -4, "(4)"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 1e10f, "1E+10"},
      {"{0} {0:0}", 0.0f, "0 0"},
      {"{0}", INT64_MIN, "-9223372036854775808"},
      {"{0:MM/dd HH:mm}", DateTime(2024, 3, 9, 18, 5), "03/09 18:05"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected);
}

TEST(Format, RefusesMalformedPatterns) {
  for (const char* pattern : {"{1}", "{0", "}", "{}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Strings, CountInUtf16UnitsAndNeverSplitACharacter) {
  const std::string text = "a漢😀b";
  EXPECT_EQ(Utf16Length(text), 5);
  // The emoji takes two units, at 2 and 3, so a cut at 3 falls inside it and drops it whole.
  EXPECT_EQ(Utf16Truncate(text, 3), "a漢");
  EXPECT_EQ(Utf16Substring(text, 2), "😀b");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xE6\xBC", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(bad));
  }
}

TEST(Strings, TrimSplitAndParse) {
  EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
  EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "+-1", "1x", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace varnex
