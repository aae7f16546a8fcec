/*
 * Turns a path of object names and words into objects of the live scenes, and renders objects as
 * an indented tree and the running state as JSON counters. A path is split at slashes and walked
 * from the scene roots, each step searching the active objects at any depth below the last
 * matches. Callbacks from elsewhere arrive through the Register functions and sit in three shared
 * lists: contents notes both mark the tree and answer steps in braces, tree notes only decorate,
 * and stats sources add to the JSON.
 */
#include <algorithm>
#include <fstream>
#include <span>

#include <fmt/format.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/styled_text.h"
#include "engine/ui/text/text.h"

namespace varnex::drive {
namespace {

using Objects = std::vector<SceneObject*>;

// A static inside the function is built on the first call, so a registration made by another
// file's static initializer finds the list ready, whichever file is initialized first.
std::vector<std::string (*)(const SceneObject&)>& TreeNotes() {
  static std::vector<std::string (*)(const SceneObject&)> notes;
  return notes;
}

std::vector<std::string (*)(const SceneObject&)>& ContentsNotes() {
  static std::vector<std::string (*)(const SceneObject&)> notes;
  return notes;
}

std::vector<void (*)(Json&)>& StatsSources() {
  static std::vector<void (*)(Json&)> sources;
  return sources;
}

// The active objects of that name among `tops` and below them, shallowest first.
Objects FindNamed(Objects tops, const std::string& name) {
  Objects found;
  // The list doubles as the queue of a breadth-first walk: children are appended while it is read,
  // which needs an index, as an iterator may not survive the growth. An inactive object is dropped
  // with all below it.
  for (size_t i = 0; i < tops.size(); ++i) {
    SceneObject* object = tops[i];
    if (!object->IsActive()) continue;
    if (object->Name() == name || object->Name() == name + "(Clone)") found.push_back(object);
    tops.insert(tops.end(), object->Children().begin(), object->Children().end());
  }
  return found;
}

// "10" is in "10 gems" but not in "100".
bool HasWords(const std::string& text, const std::string& words) {
  const auto joins = [&](size_t at) {
    const auto isWordByte = [&](size_t i) {
      return std::isalnum(static_cast<uint8_t>(text[i])) != 0;
    };
    // An edge of the match splits a word when letters or digits stand on both sides of it: for 10
    // in 100 the edge at 2 lies between two zeros, in 10 gems between a zero and a space.
    return at > 0 && at < text.size() && isWordByte(at - 1) && isWordByte(at);
  };
  if (words.empty()) return text.empty();
  for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
    if (!joins(at) && !joins(at + words.size())) return true;
  }
  return false;
}

bool IsNoted(const SceneObject& object, const std::string& words) {
  return std::ranges::any_of(ContentsNotes(), [&](const auto note) {
    const std::string held = note(object);
    // Without the empty check, empty words would match each object that has no note, since
    // HasWords finds empty words in an empty text.
    return !held.empty() && HasWords(held, words);
  });
}

bool IsHeldWords(const std::string& step) {
  return step.find('{') != std::string::npos && step.ends_with('}');
}

// A step by name: "Name", or "Name[2]" for the third match.
Objects FindStep(const Objects& tops, const std::string& step) {
  const size_t bracket = step.rfind('[');
  if (bracket == std::string::npos || !step.ends_with(']')) return FindNamed(tops, step);
  const Objects named = FindNamed(tops, step.substr(0, bracket));
  // For Row[2] the index text is 6 - 3 - 2 = 1 character long. Text that is no number becomes -1
  // and finds nothing, as does an index past the last match.
  const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
  return index >= 0 && index < std::ssize(named) ? Objects{named[index]} : Objects();
}

// Every active object among `tops` and below them that is named so (or has any name, for an empty
// one) and holds those words, parents before their children. Below an object that shows them on no
// label, only what an object holds can be the words.
void CollectHolding(const Objects& tops, const std::string& name, const std::string& words,
                    bool mayShow, Objects& found) {
  for (SceneObject* object : tops) {
    if (!object->IsActive()) continue;
    std::vector<std::string> shown;
    const bool shows = mayShow && ShowsWords(*object, words, shown);
    const bool named = name.empty() || object->Name() == name || object->Name() == name + "(Clone)";
    if (named && (shows || IsNoted(*object, words))) found.push_back(object);
    // The walk goes on below a match and a miss alike, since a note may sit deeper; passing shows
    // on spares the label search where the parent already found none.
    CollectHolding(object->Children(), name, words, shows, found);
  }
}

Objects ChildrenOf(const Objects& objects) {
  Objects children;
  for (const SceneObject* object : objects) {
    children.insert(children.end(), object->Children().begin(), object->Children().end());
  }
  return children;
}

// Of objects in tree order, those with none of the others below them.
Objects Innermost(const Objects& objects) {
  Objects inner;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Parents come before their children in tree order, so if anything in the list lies below this
    // object, the very next entry does.
    if (i + 1 == objects.size() || !objects[i + 1]->IsWithin(*objects[i])) {
      inner.push_back(objects[i]);
    }
  }
  return inner;
}

// What the path's steps mean, or why they mean nothing.
struct Resolution {
  Objects found;
  std::string missing;
};

Resolution Resolve(Objects tops, std::span<const std::string> steps, std::string before);

std::string Missing(const std::string& step, const std::string& before) {
  return before.empty() ? "no " + step : fmt::format("no {} below {}", step, before);
}

// A step that names the words that it holds, such as "{Jotun Vale}" or "Entry{Jotun Vale}", takes
// the innermost objects that hold them under which the rest of the path resolves: the row that
// shows the words, not the screen around every row. Where the next step still finds more than one
// object there, the words pick out none of them.
Resolution ResolveBelowHolders(const Objects& holders, const std::string& step,
                               std::span<const std::string> rest) {
  Resolution best;
  SceneObject* holder = nullptr;
  std::string missing;
  for (SceneObject* candidate : holders) {
    // The first candidate outside the current holder ends the search. With Screen, RowA and RowB
    // all holding the words and a Play in each row, Screen resolves first, RowA replaces it, and
    // RowB stops the loop; were RowA without a Play, RowB would win.
    if (holder && !candidate->IsWithin(*holder)) break;
    Resolution below = Resolve(ChildrenOf({candidate}), rest, step);
    if (below.found.empty()) {
      if (missing.empty()) missing = below.missing;
      continue;
    }
    best = std::move(below);
    holder = candidate;
  }
  if (!holder) return {{}, missing};
  // An indexed step such as Play[1] yields at most one object, so it gets past this check where a
  // bare Play may not.
  if (!IsHeldWords(rest.front()) && FindStep(ChildrenOf({holder}), rest.front()).size() > 1) {
    return {{}, fmt::format("{} holds more than one {}", step, rest.front())};
  }
  return best;
}

Resolution Resolve(Objects tops, std::span<const std::string> steps, std::string before) {
  Objects found;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    if (IsHeldWords(step)) {
      const size_t brace = step.find('{');
      Objects holders;
      // Entry{Jotun Vale} has its brace at 5 and 17 characters in all, which leaves Entry as the
      // name and 17 - 5 - 2 = 10 characters of words.
      CollectHolding(tops, step.substr(0, brace), step.substr(brace + 1, step.size() - brace - 2),
                     true, holders);
      if (holders.empty()) return {{}, Missing(step, before)};
      if (i + 1 == steps.size()) return {Innermost(holders), ""};
      return ResolveBelowHolders(holders, step, steps.subspan(i + 1));
    }
    found = FindStep(tops, step);
    if (found.empty()) return {{}, Missing(step, before)};
    // All matches go on to the next step, so a first match that lacks the rest of the path does
    // not hide a later one that has it.
    tops = ChildrenOf(found);
    before = step;
  }
  return {found, ""};
}

Resolution Resolve(std::string_view path) {
  std::vector<std::string> steps = Split(path, '/');
  // Leading, trailing and doubled slashes thus count for nothing. A path with no steps left finds
  // nothing and names no missing step, a case that NoObjectReason words on its own.
  std::erase(steps, "");
  return Resolve(Scenes::Roots(), steps, "");
}

void AppendTree(const SceneObject& object, int depth, std::string& text) {
  if (!object.IsActive()) return;
  text += std::string(2 * depth, ' ') + object.Name();
  for (const auto note : ContentsNotes()) {
    if (const std::string held = note(object); !held.empty()) text += " {" + held + "}";
  }
  for (const auto note : TreeNotes()) {
    if (const std::string added = note(object); !added.empty()) text += " " + added;
  }
  text += '\n';
  for (const SceneObject* child : object.Children()) AppendTree(*child, depth + 1, text);
}

int64_t ResidentMegabytes() {
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  // statm counts in pages: 25600 pages of 4096 bytes shift down to 100. If the file cannot be
  // read, the result is 0.
  return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

bool RegisterTreeNote(std::string (*note)(const SceneObject&)) {
  TreeNotes().push_back(note);
  return true;
}

bool RegisterContents(std::string (*holds)(const SceneObject&)) {
  ContentsNotes().push_back(holds);
  return true;
}

std::string ShownText(const UiText& label) {
  return ReplaceAll(StripTags(label.Text()), "\n", "\\n");
}

bool ShowsWords(const SceneObject& object, const std::string& words,
                std::vector<std::string>& shown) {
  for (const UiText* label : object.GetComponentsInChildren<UiText>()) {
    if (!label->IsEnabled()) continue;
    shown.push_back(ShownText(*label));
    // Line breaks become spaces here, so words that run over two lines of a label still match,
    // while the copy in shown has a visible backslash and n. On true, shown ends with the matching
    // label.
    if (HasWords(ReplaceAll(StripTags(label->Text()), "\n", " "), words)) return true;
  }
  return false;
}

bool RegisterStats(void (*add)(Json&)) {
  StatsSources().push_back(add);
  return true;
}

SceneObject* FindObject(std::string_view path) {
  const Resolution resolution = Resolve(path);
  return resolution.found.empty() ? nullptr : resolution.found.front();
}

std::string NoObjectReason(std::string_view path) {
  const Resolution resolution = Resolve(path);
  if (!resolution.found.empty()) return "";
  if (resolution.missing.empty()) return fmt::format("no active object {}", path);
  return fmt::format("no active object {}: {}", path, resolution.missing);
}

SceneObject& RequireObject(std::string_view path) {
  SceneObject* object = FindObject(path);
  if (!object) throw CommandError(NoObjectReason(path));
  return *object;
}

std::string DescribeTree(const SceneObject& top) {
  std::string text;
  AppendTree(top, 0, text);
  return text;
}

Json GatherStats() {
  size_t objects = 0;
  for (SceneObject* root : Scenes::Roots()) objects += root->Subtree().size();
  Json stats = Json::Object();
  stats.Set("scene", Scenes::Active().Name()).Set("frame", Time::FrameCount());
  stats.Set("objects", objects).Set("memory", ResidentMegabytes());
  stats.Set("time_scale", Time::Scale());
  for (const auto add : StatsSources()) add(stats);
  return stats;
}

}  // namespace varnex::drive
