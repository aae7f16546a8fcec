/*
 * Compares the exact lines the logger sends to the engine's log and to its mirror, and checks
 * which types it treats as simple. The fixture switches on four levels and listens to both
 * outputs, so each test logs first and then compares the collected lines. Line numbers are
 * expected to start at 0 in each test.
 */
#include "core/diagnostics/lc_logger.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/base/data_node.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/ptr.h"
#include "support/base/logged_errors.h"

namespace varnex {

// Opens the message builder to the tests, so a made-up frame can be passed in without logging
// anything.
struct LcLoggerProbe {
  static std::string BuildMessage(const StackFrame& frame, std::string_view message) {
    return LcLogger::_BuildMessage(frame, message);
  }
};

namespace {

constexpr auto kEveryLevel =
    EDebugLevel::DEBUG | EDebugLevel::WARNING | EDebugLevel::ERROR | EDebugLevel::BYTE_DUMP;

// What the logger wrote, to the engine's log and to the mirror.
struct LoggerLines : testing::Test {
  LoggerLines() { LcLogger::SetCurrentDebugLevel(kEveryLevel); }

  // Declared before the two subscriptions that write to them, so both lists exist first and are
  // destroyed last.
  std::vector<std::string> engine;
  std::vector<std::string> mirror;
  Subscription mirroring =
      LcLogger::Mirror().Subscribe([this](const std::string& line) { mirror.push_back(line); });
  Subscription listening =
      ListenToLog([this](LogLevel, std::string_view line) { engine.emplace_back(line); });
};

// The mirror puts a level tag before each line and the engine's log does not. Warnings and errors
// show no number but still count, so the debug line after four of them is number 4.
TEST_F(LoggerLines, TheStackDepthAndTheFrameChangeNothingInAWarningOrAnError) {
  LcLogger::Warning("w1", 3);
  LcLogger::Warning("w2", StackFrame::Here());
  LcLogger::Error("e1", 5);
  LcLogger::Error("e2", StackFrame::Here());
  LcLogger::Debug("d");
  EXPECT_EQ(engine, (std::vector<std::string>{"w1", "w2", "e1", "e2", "(4)d"}));
  EXPECT_EQ(mirror, (std::vector<std::string>{"[warning]w1", "[warning]w2", "[error]e1",
                                              "[error]e2", "[log](4)d"}));
  EXPECT_EQ(TakeLoggedErrors("e"), 2);
}

// The last debug line gets number 0, which shows that the silent calls did not move the count
// either.
TEST_F(LoggerLines, AFormatWithArgumentsAndTheDumpsToNowhereWriteNothing) {
  LcLogger::Debug("{0} of {1}", 1, 2);
  LcLogger::Debug("{0}", "x");
  const DataNode record = DataNode::Parse("{a: 1, b: [2]}");
  LcLogger::var_dump(record, 0);
  const std::vector<DataNode> records{record, record};
  LcLogger::var_dump_array(records, 1);
  EXPECT_TRUE(engine.empty());
  EXPECT_TRUE(mirror.empty());
  LcLogger::Debug("d");
  EXPECT_EQ(mirror, std::vector<std::string>{"[log](0)d"});
}

TEST_F(LoggerLines, ALocatedMessageNamesTheFileAfterItsLastBackslash) {
  LcLogger::Debug("first");
  const StackFrame windowsPath{"C:\\game\\Battle\\HeroControl.cs", 214, "Void Move(Single)"};
  EXPECT_EQ(LcLoggerProbe::BuildMessage(windowsPath, "stuck"),
            "(1) HeroControl.cs 214\nVoid Move(Single)\nstuck");
  // Forward slashes do not separate here, so the path stays whole; an empty message still leaves
  // the line break before it.
  const StackFrame slashes{"src/battle/hero.cpp", 7, "Run"};
  EXPECT_EQ(LcLoggerProbe::BuildMessage(slashes, ""), "(1) src/battle/hero.cpp 7\nRun\n");
  // The expected number is reckoned back from the comparison two lines further down, so nothing
  // may be inserted between the two.
  const StackFrame here = StackFrame::Here();
  EXPECT_EQ(LcLoggerProbe::BuildMessage(here, "m"),
            fmt::format("(1) {} {}\n{}\nm", here.fileName, __LINE__ - 2, here.method));
  LcLogger::Debug("second");
  EXPECT_EQ(mirror.back(), "[log](1)second");
  EXPECT_EQ(engine.size(), 2U);
}

struct Record {
  Ptr<Record> next;
};
enum class Kind { A };

// Checked while compiling, so a wrong answer stops the build. Const makes no difference, while
// pointers, containers and DataNode do not count as simple.
TEST(LcLoggerTypes, SimpleTypesAreShownByTheirTextAlone) {
  static_assert(LcLogger::IsSimpleType<int>());
  static_assert(LcLogger::IsSimpleType<const double>());
  static_assert(LcLogger::IsSimpleType<bool>());
  static_assert(LcLogger::IsSimpleType<Kind>());
  static_assert(LcLogger::IsSimpleType<std::string>());
  static_assert(LcLogger::IsSimpleType<DateTime>());
  static_assert(LcLogger::IsSimpleType<TimeSpan>());
  static_assert(!LcLogger::IsSimpleType<Record>());
  static_assert(!LcLogger::IsSimpleType<Ptr<Record>>());
  static_assert(!LcLogger::IsSimpleType<Record*>());
  static_assert(!LcLogger::IsSimpleType<std::vector<int>>());
  static_assert(!LcLogger::IsSimpleType<DataNode>());
  SUCCEED();
}

}  // namespace
}  // namespace varnex
