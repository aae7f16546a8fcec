#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/subscription.h"
#include "support/engine/frames.h"

namespace varnex {

// How often a word stands in a text, such as a request's name in the stand-in's list of requests.
inline int CountOf(const std::string& text, const std::string& word) {
  int count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// The whole client, with a private stand-in, steered by the driver's commands.
class HomeTest : public testing::Test, public Owner {
 protected:
  // Only needed for other options than the default: Do launches by itself.
  void Launch(const drive::Options& options = {}) { m_session.emplace(options); }

  // Each command is followed by time for the fades to end. Gives what the last one printed.
  std::string Do(std::initializer_list<std::string> commands) {
    if (!m_session) Launch();
    std::string printed;
    for (const std::string& command : commands) {
      printed = drive::Execute(command);
      StepSeconds(0.7f);
    }
    return printed;
  }

  // Ends the program; the next launch is a new run.
  void Quit();

  static std::string View() { return drive::GatherStats()["view"].TextOr(""); }
  static int Blocks() { return drive::GatherStats()["blocks"].IntOr(0); }

 private:
  std::optional<drive::Session> m_session;
};

inline void HomeTest::Quit() {
  m_session.reset();
  ResetGlobals();
}

}  // namespace varnex
