#include <fstream>
#include <optional>
#include <sstream>

#include "drive/driver.h"
#include "engine/base/geometry.h"
#include "engine/base/math.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace varnex::drive {
namespace {

// Long enough for a fade or an input block to end.
constexpr int kPatienceFrames = 90;
constexpr int kFinger = Input::kMouseTouchId;
constexpr float kFramesPerSecond = 30;
constexpr int kSwipeFrames = 6;

// Steps until `complaint` has nothing to say, and fails with its last word otherwise.
void Insist(const std::function<std::string()>& complaint) {
  for (int frame = 0;; ++frame) {
    const std::string reason = complaint();
    if (reason.empty()) return;
    if (frame == kPatienceFrames) throw CommandError(reason);
    Step();
  }
}

// The finger rests at `to` for `stillFrames` before it lifts.
void Gesture(Vec2 from, Vec2 to, int frames, int stillFrames = 0) {
  InputFeed::Press(kFinger, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::Move(kFinger,
                    Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Step(stillFrames);
  InputFeed::Release(kFinger);
  Step();
}

Vec2 PlaceOf(SceneObject& object) {
  if (auto* rect = object.GetComponent<UiRect>()) {
    rect->RebuildLayout();
    return rect->ScreenRect().Center();
  }
  const Ref<Camera> camera = Camera::Main();
  return Vec2(camera ? camera->WorldToScreenPoint(object.Position()) : object.Position());
}

UiScrollView* ListAbove(const SceneObject& object) {
  return object.Parent() ? object.Parent()->GetComponentInParent<UiScrollView>() : nullptr;
}

// The innermost list whose viewport does not show the place.
UiScrollView* ListHiding(const SceneObject& object, Vec2 place) {
  for (UiScrollView* list = ListAbove(object); list; list = ListAbove(list->Object())) {
    if (!list->Viewport().ScreenRect().Contains(place)) return list;
  }
  return nullptr;
}

// Whether a drag that starts on `hit` goes to the list: to it, or through a list across it.
bool DragReaches(const SceneObject* hit, const UiScrollView& list) {
  for (const SceneObject* object = hit; object; object = object->Parent()) {
    for (Component* part : object->Components()) {
      const auto* handler = part->As<DragHandler>();
      if (!part->IsEnabled() || !handler || !handler->TakesDrags()) continue;
      if (part == &list) return true;
      const auto* across = part->As<UiScrollView>();
      if (!across || across->Axis() == list.Axis() || !object->IsWithin(list.Object()))
        return false;
      break;
    }
  }
  return false;
}

// Drags the list with a finger, as a player would, to move `place` towards the middle of its
// viewport, and holds still before lifting, so that the list does not coast on. Gives the reason
// why no drag could start, or nothing.
std::string DragTowards(UiScrollView& list, Vec2 place) {
  constexpr float kLongestShare = 0.6f;
  constexpr std::array kAcross = {0.5f, 0.2f, 0.8f, 0.05f, 0.95f};
  constexpr int kDragFrames = 10;
  constexpr int kStillFrames = 10;
  constexpr int kSettleFrames = 90;
  if (!list.IsEnabled() || !list.Object().IsActive()) return "which is switched off";
  const Rect sight = list.Viewport().ScreenRect();
  const int axis = list.Axis();
  const float longest = sight.Size()[axis] * kLongestShare;
  Vec2 shift(0);
  shift[axis] = Clamp(sight.Center()[axis] - place[axis], -longest, longest);
  const SceneObject* taker = nullptr;
  for (const float share : kAcross) {
    Vec2 from = sight.Center() - shift * 0.5f;
    from[1 - axis] = sight.Min()[1 - axis] + sight.Size()[1 - axis] * share;
    const Ref<SceneObject> hit = Pointer::HitTest(from);
    if (!DragReaches(hit.Get(), list)) {
      if (!taker) taker = hit.Get();
      continue;
    }
    Gesture(from, from + shift, kDragFrames, kStillFrames);
    for (int frame = 0; frame < kSettleFrames && (list.IsDragging() || list.Velocity() != Vec2(0));
         ++frame) {
      Step();
    }
    return "";
  }
  return taker ? "and a drag there goes to " + taker->Path() : "and a drag there finds nothing";
}

// Drags the list that hides the object once towards it, and counts the drag. Gives why the object
// is out of sight, and fails when a drag brings it no closer, or after many.
std::string DragOnce(SceneObject& object, UiScrollView& list, Vec2 place, const std::string& path,
                     int& drags) {
  constexpr int kMostDrags = 40;
  const std::string reason = fmt::format("{} is out of sight in {}", path, list.Object().Path());
  const int axis = list.Axis();
  const auto distance = [axis](const UiScrollView& view, Vec2 point) {
    return std::abs(point[axis] - view.Viewport().ScreenRect().Center()[axis]);
  };
  const float before = distance(list, place);
  const Ref<SceneObject> target(object);
  const Ref<UiScrollView> held(list);
  if (drags == kMostDrags) throw CommandError(fmt::format("{} after {} drags", reason, drags));
  const std::string refusal = DragTowards(list, place);
  if (!refusal.empty()) return reason + ", " + refusal;
  ++drags;
  if (target && held && distance(*held, PlaceOf(*target)) >= before - 1) {
    throw CommandError(reason + ", and a drag brings it no closer");
  }
  return reason;
}

// The objects that a path means, or else the labels that show exactly that text.
std::vector<SceneObject*> Candidates(const std::string& path) {
  if (SceneObject* object = FindObject(path)) return {object};
  std::vector<SceneObject*> labels;
  for (const UiText* label : FindComponents<UiText>()) {
    if (ShownText(*label) == path) labels.push_back(&label->Object());
  }
  return labels;
}

// The object, or the nearest above it, that takes a press: where a touch on it goes.
const SceneObject* ControlOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    for (Component* part : above->Components()) {
      if (part->IsEnabled() && part->As<PressHandler>()) return above;
    }
  }
  return nullptr;
}

// Where a finger on the object at `path` would reach it, once it has come to rest. What lies out
// of sight in a list is dragged into it, as a player would, if the list lets itself be dragged.
// A touch that would go to a control further up, such as the backdrop of a popup around the
// list, does not reach the object.
Vec2 Aim(const std::string& path) {
  Vec2 place;
  int drags = 0;
  const auto reaches = [&](const SceneObject& object) {
    const SceneObject* hit = Pointer::HitTest(place);
    return hit && (hit->IsWithin(object) || hit == ControlOf(object));
  };
  Insist([&] {
    const std::vector<SceneObject*> candidates = Candidates(path);
    if (candidates.empty()) return NoObjectReason(path);
    std::string reason;
    for (SceneObject* object : candidates) {
      place = PlaceOf(*object);
      if (reaches(*object)) {
        // What slides or fades in is aimed at where it comes to rest, so it must still be
        // there, and take the finger, once a frame has moved it.
        const Ref<SceneObject> target(*object);
        Step();
        const auto* control = target ? target->GetComponentInParent<UiControl>() : nullptr;
        if (target && reaches(*target) &&
            (!control || control->CanOperate() || !control->IsInteractable()))
          return std::string();
        return path + " is still on its way";
      }
      const SceneObject* hit = Pointer::HitTest(place);
      reason = path + (hit ? " is covered by " + hit->Path() : " takes no touches");
    }
    for (SceneObject* object : candidates) {
      const Vec2 hidden = PlaceOf(*object);
      if (UiScrollView* list = ListHiding(*object, hidden)) {
        return DragOnce(*object, *list, hidden, path, drags);
      }
    }
    return reason;
  });
  return place;
}

std::string Tap(const Arguments& arguments) {
  const Vec2 place = Aim(arguments.Rest(0));
  Gesture(place, place, 0);
  return "";
}

std::string LongPress(const Arguments& arguments) {
  const float seconds = arguments.Number(0);
  const Vec2 place = Aim(arguments.Rest(1));
  InputFeed::Press(kFinger, place);
  Step(std::max(1, ToInt(seconds * kFramesPerSecond)));
  InputFeed::Release(kFinger);
  Step();
  return "";
}

// The distance is in pixels of the device, y up, and is covered in a few frames.
std::string Swipe(const Arguments& arguments) {
  const Vec2 scale = Screen::Size() / Vec2(Screen::kDeviceWidth, Screen::kDeviceHeight);
  const Vec2 distance = Vec2(arguments.Number(0), arguments.Number(1)) * scale;
  const Vec2 place = Aim(arguments.Rest(2));
  Gesture(place, place + distance, kSwipeFrames);
  return "";
}

std::string TypeText(const Arguments& arguments) {
  if (!UiInputField::Focused()) throw CommandError("no text field has the keyboard");
  InputFeed::Type(arguments.Rest(0));
  Step();
  return "";
}

// Waits until the active object at the path shows the words, or until it no longer does.
std::string ExpectWords(const Arguments& arguments, bool wanted) {
  const std::string& path = arguments.Word(0);
  const std::string words = arguments.Rest(1);
  Insist([&]() -> std::string {
    const SceneObject* object = FindObject(path);
    if (!object) return NoObjectReason(path);
    std::vector<std::string> shown;
    if (ShowsWords(*object, words, shown) == wanted) return "";
    if (!wanted) return fmt::format("{} still shows \"{}\"", path, words);
    return fmt::format("{} shows \"{}\", not \"{}\"", path, Join(shown, "\", \""), words);
  });
  return "";
}

std::string Expect(const Arguments& arguments) { return ExpectWords(arguments, true); }

std::string ExpectOtherThan(const Arguments& arguments) { return ExpectWords(arguments, false); }

// Plays a part of a script again and again, as a player tries again, until the object shows the
// words, which it may before the first round: such as rank battles until one is won. The part's
// path is the tree's.
std::string Repeat(const Arguments& arguments) {
  const int times = arguments.Integer(0);
  const std::string& file = arguments.Word(1);
  const std::string& path = arguments.Word(2);
  const std::string words = arguments.Rest(3);
  std::vector<std::string> shown;
  const auto isThere = [&] {
    shown.clear();
    const SceneObject* object = FindObject(path);
    return object && ShowsWords(*object, words, shown);
  };
  for (int round = 1; !isThere(); ++round) {
    if (round > times) {
      throw CommandError(fmt::format("{} shows \"{}\", not \"{}\", after {} rounds of {}", path,
                                     Join(shown, "\", \""), words, times, file));
    }
    std::ifstream part(Paths::Root() / file);
    if (!part) throw CommandError("there is no script " + file);
    std::stringstream answers;
    if (!RunScript(part, answers, true)) {
      std::string last;
      for (std::string line; std::getline(answers, line);) {
        if (line != "ok") last = line;
      }
      throw CommandError(fmt::format("round {} of {}: {}", round, file, last));
    }
  }
  return "";
}

// The objects that a monkey keeps off, as they are now: views come and go.
std::vector<const SceneObject*> Avoided(const std::vector<std::string>& paths) {
  std::vector<const SceneObject*> objects;
  for (const std::string& path : paths) {
    if (const SceneObject* object = FindObject(path)) objects.push_back(object);
  }
  return objects;
}

bool IsAvoided(const SceneObject* hit, const std::vector<const SceneObject*>& avoided) {
  return hit && std::ranges::any_of(
                    avoided, [&](const SceneObject* object) { return hit->IsWithin(*object); });
}

// Blind taps would mostly miss, so most aim at a control that can be reached: one whose centre is
// on the screen, as a finger can touch nothing else, such as a view that is sliding off under a
// window. None starts on what is avoided; with nothing else to touch there is no place.
std::optional<Vec2> RandomPlace(const std::vector<const SceneObject*>& avoided) {
  constexpr float kAimedShare = 0.8f;
  constexpr int kBlindTries = 20;
  const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
  std::vector<const UiControl*> operable;
  std::vector<Vec2> centres;
  for (const UiControl* control : FindComponents<UiControl>()) {
    const Vec2 centre = control->OwnRect().ScreenRect().Center();
    if (!control->CanOperate() || !screen.Contains(centre)) continue;
    operable.push_back(control);
    centres.push_back(centre);
  }
  const std::vector<Ref<SceneObject>> hits = Pointer::HitTest(centres);
  std::vector<Vec2> places;
  for (size_t index = 0; index < operable.size(); ++index) {
    const SceneObject* hit = hits[index].Get();
    if (hit && hit->IsWithin(operable[index]->Object()) && !IsAvoided(hit, avoided)) {
      places.push_back(centres[index]);
    }
  }
  if (places.empty() || Random::Value() > kAimedShare) {
    for (int tries = 0; tries < kBlindTries; ++tries) {
      const Vec2 place = Screen::Size() * Vec2{Random::Value(), Random::Value()};
      if (screen.Contains(place) && !IsAvoided(Pointer::HitTest(place).Get(), avoided))
        return place;
    }
    return std::nullopt;
  }
  return places.at(Random::Range(0, static_cast<int>(places.size())));
}

std::string Monkey(const Arguments& arguments) {
  constexpr int kHoldFrames = 20;
  constexpr int kDragFrames = 5;
  constexpr int kRestFrames = 4;
  constexpr std::array kSampleTexts = {"abc", "1234", "測試", "<b>{0}%s", "😀"};
  std::vector<std::string> avoidedPaths;
  for (size_t word = 1; word < arguments.Count(); ++word) {
    avoidedPaths.push_back(arguments.Word(word));
  }
  for (int remaining = arguments.Integer(0); remaining > 0; --remaining) {
    if (UiInputField::Focused()) {
      InputFeed::Type(kSampleTexts.at(Random::Range(0, static_cast<int>(kSampleTexts.size()))));
      Step();
    }
    const std::vector<const SceneObject*> avoided = Avoided(avoidedPaths);
    const std::optional<Vec2> place = RandomPlace(avoided);
    const float roll = Random::Value();
    if (roll >= 0.94f) {
      Execute("key escape");
    } else if (!place) {
      // Everything in reach is avoided: this turn only rests.
    } else if (roll < 0.7f) {
      Gesture(*place, *place, 0);
    } else if (roll < 0.88f) {
      Gesture(*place, RandomPlace(avoided).value_or(*place), kDragFrames);
    } else {
      Gesture(*place, *place, kHoldFrames);
    }
    Step(kRestFrames);
  }
  return "";
}

std::string DescribeWidget(const SceneObject& object) {
  std::vector<std::string> notes;
  if (auto* label = object.GetComponent<UiText>(); label && label->IsEnabled()) {
    notes.push_back(fmt::format("\"{}\"", ShownText(*label)));
    if (!label->Text().empty() && label->IsCutOff()) notes.emplace_back("(cut off)");
    if (!label->PendingKey().empty()) notes.push_back("(no text for " + label->PendingKey() + ")");
  }
  if (const auto* toggle = object.GetComponent<UiToggle>())
    notes.emplace_back(toggle->IsOn() ? "[on]" : "[off]");
  if (const auto* control = object.GetComponent<UiControl>()) {
    notes.emplace_back(control->CanOperate() ? "[tap]" : "[locked]");
  }
  return Join(notes, " ");
}

const bool kRegistered =
    RegisterCommand("tap", "PATH", Tap) &&
    RegisterCommand("long-press", "SECONDS PATH", LongPress) &&
    RegisterCommand("swipe", "DX DY PATH (pixels of the device, y up)", Swipe) &&
    RegisterCommand("type", "TEXT", TypeText) && RegisterCommand("expect", "PATH TEXT", Expect) &&
    RegisterCommand("expect-not", "PATH TEXT", ExpectOtherThan) &&
    RegisterCommand(
        "repeat", "TIMES FILE PATH TEXT: plays FILE, at most so many times, until PATH shows TEXT",
        Repeat) &&
    RegisterCommand("monkey", "N [PATH...] (random gestures, none starting on those objects)",
                    Monkey) &&
    RegisterTreeNote(DescribeWidget);

}  // namespace
}  // namespace varnex::drive
