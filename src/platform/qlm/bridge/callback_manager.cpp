/*
 * Routes each named call from the native side to its handler. The first Deliver merges the three
 * answer tables into one that is kept from then on, and later calls only look the name up.
 */
#include "platform/qlm/bridge/callback_manager.h"

#include "engine/base/strings.h"
#include "platform/qlm/bridge/answers.h"

namespace varnex::VL::Qlm {
namespace {

AnswerTable AllAnswers() {
  AnswerTable table = AccountAnswers();
  // A merge keeps the entry already present, so for a name in two tables the earlier table wins.
  table.merge(ModuleAnswers());
  table.merge(EventAnswers());
  return table;
}

}  // namespace

void AnswerLog::Write(const QLMResult& result, fmt::format_args figures) const {
  if (success.empty()) return;
  if (!result.IsSuccess()) {
    // The code is cast to unsigned so that a negative one prints as its bit pattern: -1 gives
    // ffffffff.
    return QLMLog::Debug(
        fmt::format("Failed to {}. Err code : {:x}", failedTo, static_cast<uint32_t>(result.code)));
  }
  // A success may take two lines, each written on its own.
  for (const std::string& line : Split(success, '\n')) {
    QLMLog::Debug(fmt::vformat(line, figures));
  }
}

void QLMCallbackManager::Deliver(std::string_view method, std::string_view payload) {
  static const AnswerTable kAnswers = AllAnswers();
  const auto answer = kAnswers.find(method);
  MessageReader reader(payload);
  if (answer != kAnswers.end()) answer->second(reader);
}

}  // namespace varnex::VL::Qlm
