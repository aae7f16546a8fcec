#include <algorithm>
#include <fstream>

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
    return at > 0 && at < text.size() && isWordByte(at - 1) && isWordByte(at);
  };
  if (words.empty()) return text.empty();
  for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
    if (!joins(at) && !joins(at + words.size())) return true;
  }
  return false;
}

bool Holds(const SceneObject& object, const std::string& words) {
  std::vector<std::string> shown;
  if (ShowsWords(object, words, shown)) return true;
  return std::ranges::any_of(ContentsNotes(), [&](const auto note) {
    const std::string held = note(object);
    return !held.empty() && HasWords(held, words);
  });
}

// The outermost active objects among `tops` and below them that are named so (or have any name,
// for an empty one) and hold those words.
Objects FindHolding(Objects tops, const std::string& name, const std::string& words) {
  Objects found;
  for (size_t i = 0; i < tops.size(); ++i) {
    SceneObject* object = tops[i];
    if (!object->IsActive()) continue;
    const bool named = name.empty() || object->Name() == name || object->Name() == name + "(Clone)";
    if (named && Holds(*object, words)) {
      found.push_back(object);
    } else {
      tops.insert(tops.end(), object->Children().begin(), object->Children().end());
    }
  }
  return found;
}

Objects FindStep(const Objects& tops, const std::string& step) {
  const size_t brace = step.find('{');
  if (brace != std::string::npos && step.ends_with('}')) {
    return FindHolding(tops, step.substr(0, brace),
                       step.substr(brace + 1, step.size() - brace - 2));
  }
  const size_t bracket = step.rfind('[');
  if (bracket == std::string::npos || !step.ends_with(']')) return FindNamed(tops, step);
  const Objects named = FindNamed(tops, step.substr(0, bracket));
  const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
  return index >= 0 && index < std::ssize(named) ? Objects{named[index]} : Objects();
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
    if (HasWords(ReplaceAll(StripTags(label->Text()), "\n", " "), words)) return true;
  }
  return false;
}

bool RegisterStats(void (*add)(Json&)) {
  StatsSources().push_back(add);
  return true;
}

SceneObject* FindObject(std::string_view path) {
  Objects tops = Scenes::Roots();
  Objects found;
  for (const std::string& step : Split(path, '/')) {
    if (step.empty()) continue;
    found = FindStep(tops, step);
    tops.clear();
    for (const SceneObject* object : found) {
      tops.insert(tops.end(), object->Children().begin(), object->Children().end());
    }
  }
  return found.empty() ? nullptr : found.front();
}

SceneObject& RequireObject(std::string_view path) {
  SceneObject* object = FindObject(path);
  if (!object) throw CommandError(fmt::format("no active object {}", path));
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
