#include <mutex>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/routine_refusal.h"
#include "support/base/logged_errors.h"

namespace varnex {
namespace {

std::mutex errorsMutex;
std::vector<std::string> loggedErrors;

// A routine refused on an inactive object counts as an error here.
void NoteError(LogLevel level, std::string_view message) {
  const std::lock_guard lock(errorsMutex);
  if (level >= LogLevel::Error || IsRoutineRefusal(message)) loggedErrors.emplace_back(message);
}

// Gives each test a fresh process state and fails it for errors that it did not claim.
class Isolation : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    ResetGlobals();
    for (const std::string& error : std::exchange(loggedErrors, {})) {
      ADD_FAILURE() << "Logged error: " << error;
    }
  }
};

}  // namespace

int TakeLoggedErrors(const std::string& part) {
  const std::lock_guard lock(errorsMutex);
  return std::erase_if(loggedErrors, [&](const std::string& error) {
    return error.find(part) != std::string::npos;
  });
}

}  // namespace varnex

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const varnex::Subscription errors = varnex::ListenToLog(varnex::NoteError);
  testing::UnitTest::GetInstance()->listeners().Append(new varnex::Isolation);
  return RUN_ALL_TESTS();
}
