/*
 * Holds the table of commands and runs scripts against it. Other files add their commands while
 * their constants are initialised; later RunScript reads a script line by line, and Execute splits
 * each line into words, looks up the first and hands the rest to the command as Arguments.
 * Failures travel as exceptions, from a bad argument or a timed-out StepUntil up to RunScript,
 * which turns them into an error line.
 */
#include "drive/driver.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/stepped_run.h"

namespace varnex::drive {
namespace {

struct CommandEntry {
  std::string usage;
  Command run;
};

std::map<std::string, CommandEntry>& Commands() {
  // Made on first use, because registrations from other files may run before this file's own
  // constants are initialised.
  static std::map<std::string, CommandEntry> commands;
  return commands;
}

// A path's "{held words}" stays one word with its spaces, as a quoted word does.
std::vector<std::string> SplitWords(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  bool open = false;
  for (std::string word; stream >> std::quoted(word);) {
    if (open) {
      words.back() += " " + word;
    } else {
      words.push_back(word);
    }
    // Counts braces over the joined word: "List/{Welcome" leaves one open, so "hero}/Play" is
    // added to it after a single space. A brace that is never closed takes in the rest of the
    // line.
    open = std::ranges::count(words.back(), '{') > std::ranges::count(words.back(), '}');
  }
  return words;
}

std::string Help(const Arguments&) {
  std::string text;
  for (const auto& [name, entry] : Commands()) text += fmt::format("{} {}\n", name, entry.usage);
  return text;
}

const bool kHelp = RegisterCommand("help", "", Help);

}  // namespace

const std::string& Arguments::Word(size_t index) const {
  if (index >= Count()) throw CommandError("an argument is missing");
  return m_words[index];
}

int Arguments::Integer(size_t index) const {
  const std::optional<int> value = ParseInt(Word(index));
  if (!value) throw CommandError(Word(index) + " is not a whole number");
  return *value;
}

float Arguments::Number(size_t index) const {
  const std::optional<float> value = ParseFloat(Word(index));
  if (!value) throw CommandError(Word(index) + " is not a number");
  return *value;
}

float Arguments::NumberOr(size_t index, float fallback) const {
  // The fallback is for a missing word only; a malformed one still fails.
  return index < Count() ? Number(index) : fallback;
}

std::string Arguments::Rest(size_t index) const {
  // The clamp makes an index past the end give an empty text.
  return Join({m_words.begin() + std::min(index, Count()), m_words.end()}, " ");
}

bool RegisterCommand(std::string name, std::string usage, Command command) {
  // The first command under a name stays, and a second gets false.
  return Commands().emplace(std::move(name), CommandEntry{std::move(usage), command}).second;
}

std::string Execute(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return "";
  const auto command = Commands().find(words.front());
  if (command == Commands().end()) throw CommandError("unknown command " + words.front());
  return command->second.run(Arguments({words.begin() + 1, words.end()}));
}

bool RunScript(std::istream& script, std::ostream& answers, bool stopAtFailure) {
  bool sound = true;
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so that the number in an error matches the script.
    ++number;
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      // Execute finishes before anything is written, so a failed command leaves no partial answer.
      // The flush lets a waiting reader see each answer at once.
      answers << Execute(line) << "ok" << std::endl;
    } catch (const std::exception& error) {
      answers << fmt::format("error: {} (line {}: {})", error.what(), number, line) << std::endl;
      sound = false;
      if (stopAtFailure) break;
    }
  }
  return sound;
}

void Step(int frames) { SteppedRun::Step(frames); }

void StepUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
  if (!SteppedRun::StepUntil(condition, seconds)) {
    throw CommandError(fmt::format("no {} in {} s", what, seconds));
  }
}

}  // namespace varnex::drive
