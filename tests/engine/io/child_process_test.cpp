#include "engine/io/child_process.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

// A program that echoes each line and then says ok, and refuses the line "bad".
ChildProcess Echo() {
  return ChildProcess("/bin/sh", {"-c",
                                  "while read -r line; do"
                                  "  if [ \"$line\" = bad ]; then echo 'error: refused';"
                                  "  else echo \"$line\"; echo ok; fi;"
                                  "done"});
}

TEST(ChildProcess, CommandsSentAtOnceGetTheirOwnAnswersAndAFailureLeavesTheNextInStep) {
  ChildProcess echo = Echo();
  using Answers = std::vector<std::vector<std::string>>;
  EXPECT_EQ(echo.Commands({"one", "two"}), (Answers{{"one"}, {"two"}}));
  EXPECT_THROW(echo.Commands({"first", "bad", "last"}), IoError);
  EXPECT_EQ(echo.Command("next"), std::vector<std::string>{"next"});
  echo.Kill();
  EXPECT_THROW(echo.Commands({"gone", "also"}), IoError);
}

}  // namespace
}  // namespace varnex
