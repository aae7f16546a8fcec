#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnex {
class Json;
class SceneObject;
class UiText;
}  // namespace varnex

// Steers the client without a window, by commands of one line each. Time is stepped.
namespace varnex::drive {

// Why a command failed.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words after a command's name. Double quotes keep a word with spaces together. Reading a
// word that is missing or malformed fails the command.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

  size_t Count() const { return m_words.size(); }
  const std::string& Word(size_t index) const;
  int Integer(size_t index) const;
  float Number(size_t index) const;
  float NumberOr(size_t index, float fallback) const;
  // The words from `index` on, joined by spaces.
  std::string Rest(size_t index) const;

 private:
  std::vector<std::string> m_words;
};

// Returns the lines to print, each ending in a line break, and throws to fail.
using Command = std::string (*)(const Arguments& arguments);

// These return true so that they can initialise a namespace-scope constant.
bool RegisterCommand(std::string name, std::string usage, Command command);
// Adds to an object's line in `tree`; empty for nothing.
bool RegisterTreeNote(std::string (*note)(const SceneObject& object));
// What an object such as a list cell holds where no text of it says so, such as "card 1203": a
// path's "{card 1203}" finds it, and `tree` shows it in braces. Empty for nothing.
bool RegisterContents(std::string (*holds)(const SceneObject& object));
// Adds members to the line that `stats` prints.
bool RegisterStats(void (*add)(Json& stats));

// Runs one line and returns what it printed. Throws if it fails.
std::string Execute(std::string_view line);

// Answers each line of the script. False if a command failed.
bool RunScript(std::istream& script, std::ostream& answers, bool stopAtFailure);

// Runs frames. Before each, time holds still until requests, downloads and jobs are done.
void Step(int frames = 1);

// Steps until the condition holds; fails the command, naming `what`, after that many seconds.
void StepUntil(const std::function<bool()>& condition, float seconds, std::string_view what);

// The active object that a path means, or null. Each name is sought at any depth below the one
// before it, and "Name[2]" takes the third match. A copy's "(Clone)" may be left off. A step
// "Name{words}", or "{words}" for any name, stands for the objects there that show those words on a
// label at or below them or that hold them (RegisterContents), and takes the innermost of them
// under which the rest of the path resolves, such as the list cell in
// "GachaList/{Welcome hero}/Play"; if the next step still finds more than one object there, the
// words pick out none and the path means nothing.
SceneObject* FindObject(std::string_view path);
// Why the path means no active object, naming the step that finds nothing; empty if it means one.
std::string NoObjectReason(std::string_view path);
// Fails the command instead of giving null.
SceneObject& RequireObject(std::string_view path);

// The label's text on one line, without its tags.
std::string ShownText(const UiText& label);
// Whether an enabled label at or below the object shows the words, whole ("10" is in "10 gems" but
// not in "100"). The texts looked at go into `shown`.
bool ShowsWords(const SceneObject& object, const std::string& words,
                std::vector<std::string>& shown);

std::string DescribeTree(const SceneObject& top);
Json GatherStats();

}  // namespace varnex::drive
