#include "tutorial/widgets/tutorial_ui_object.h"

#include <algorithm>
#include <vector>

#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"

namespace varnex {
namespace {

// Where the drawn finger's tip lies in its box, as parts of the box's width from the left and of
// its height from the top, and how far into the target it reaches from an edge.
constexpr float kTipAcross = 0.45f;
constexpr float kTipDown = 0.07f;
constexpr float kTipReach = 0.06f;
// The tip lies at least this share of the target's width and height inside its edges, so that it
// points at the target and not at the glow round its edge or at what lies beside it.
constexpr float kTipInside = 0.2f;
// How many places the tip tries on each side of its drawn place along a line, out to the sides.
constexpr int kSideSteps = 24;

bool Meet(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.width > 1 && shared.height > 1;
}

// Which words the finger keeps off: every word on the screen, or only its target's own and those
// that it would hide.
enum class KeptOff { Every, OwnAndHidden };

// Whether the finger, lying in `box`, meets the words of a label that it keeps off. A word is the
// target's own where its middle lies on the target; the finger hides the words that it lies on
// across their middle line, and leaves those to be read that it lies on only above or below it.
bool MeetsAWord(const std::vector<UiText*>& labels, const Rect& box, const Rect& aim,
                KeptOff keptOff) {
  for (UiText* label : labels) {
    if (!Meet(UiRect::Of(label->Object()).ScreenRect(), box)) continue;
    const Rect words = WordsScreenRect(*label);
    if (!Meet(words, box)) continue;
    if (keptOff == KeptOff::Every || aim.Contains(words.Center())) return true;
    const Rect shared = words.Intersection(box);
    if (shared.y < words.Center().y && words.Center().y < shared.Max().y) return true;
  }
  return false;
}

// Whether the rectangle lies wholly on the screen, give or take a pixel.
bool IsWithin(const Rect& box, const Rect& screen) {
  return box.x >= screen.x - 1 && box.y >= screen.y - 1 && box.Max().x <= screen.Max().x + 1 &&
         box.Max().y <= screen.Max().y + 1;
}

// The rectangle at its full size, while the finger's beat shrinks it about its middle.
Rect Unbeaten(const Rect& box, float beat) {
  if (beat <= 0) return box;
  const Vec2 size = box.Size() / beat;
  return Rect::FromMinMax(box.Center() - size * 0.5f, box.Center() + size * 0.5f);
}

// The smallest size that the finger's beat shrinks it to, 1 for a finger that does not beat.
float SmallestBeat(const SceneObject& finger) {
  const auto* beat = finger.GetComponent<ScaleTween>();
  return beat ? std::clamp(std::min(beat->from.y, beat->to.y), 0.0f, 1.0f) : 1.0f;
}

// The part of the target that the tip keeps to: `inside` of its width and height inside its edges,
// or `least` where that is more, and its middle where the target is too small for either; the edge
// on the hand's side, which the beat draws the tip toward, by `beat` more.
Rect TipRoom(const Rect& aim, Vec2 inside, float least, float beat, bool handBelow) {
  const auto inset = [least](float share, float extent) {
    return std::min(std::max(share * extent, least), extent * 0.5f);
  };
  const float across = inset(inside.x, aim.width);
  const float down = inset(inside.y, aim.height);
  const float lower = std::min(down + (handBelow ? beat : 0.0f), aim.height * 0.5f);
  const float upper = std::min(down + (handBelow ? 0.0f : beat), aim.height * 0.5f);
  return Rect::FromMinMax({aim.x + across, aim.y + lower},
                          {aim.Max().x - across, aim.Max().y - upper});
}

// Where the tip of a finger drawn in `box` at its full size lies: a mirrored finger's tip is at
// the bottom of its box.
Vec2 TipOf(const Rect& box, bool mirrored) {
  return {box.x + kTipAcross * box.width,
          mirrored ? box.y + kTipDown * box.height : box.Max().y - kTipDown * box.height};
}

// Places along the line at `y` across the room, the nearest to `middle` first, one side and then
// the other, out to the room's sides: a finger that its target's words keep off their place points
// beside them, not at the target's far end.
void AddBesideTheMiddle(std::vector<Vec2>& tips, const Rect& room, float middle, float y) {
  const float step = std::max(middle - room.x, room.Max().x - middle) / kSideSteps;
  if (step <= 0) return;
  for (int each = 1; each <= kSideSteps; ++each) {
    const float apart = step * static_cast<float>(each);
    tips.push_back({std::max(middle - apart, room.x), y});
    tips.push_back({std::min(middle + apart, room.Max().x), y});
  }
}

}  // namespace

std::optional<std::pair<Vec2, Vec2>> AcTutorialUIObject::TipAtTheBeatsEnds() const {
  const SceneObject* fingerObject = Object().FindChild("Finger");
  const auto* finger = fingerObject ? fingerObject->GetComponent<UiRect>() : nullptr;
  if (!finger) return std::nullopt;
  const Rect box = Unbeaten(finger->ScreenRect(), fingerObject->LocalScale().y);
  const Vec2 tip = TipOf(box, Object().LocalScale().y < 0);
  return std::pair(tip, box.Center() + (tip - box.Center()) * SmallestBeat(*fingerObject));
}

// A hint that shows in the middle of a frame has its first late update only in the next.
void AcTutorialUIObject::OnEnable() { OnLateUpdate(); }

void AcTutorialUIObject::OnLateUpdate() {
  UpdatePosition();
  PlaceFinger();
}

void AcTutorialUIObject::SetTargetRectTransform(UiRect* rect, bool reverseScaleY,
                                                bool isRectUICameraNull) {
  target.Set(rect);
  fixedPoint.reset();
  placedAtPass = -1;
  isTurnedForScreen = false;
  UpdatePosition();
  Object().SetLocalScale(reverseScaleY ? Vec3(1, -1, 1) : Vec3(1));
}

void AcTutorialUIObject::SetTargetPositionOnce(UiRect* rect) {
  target.Set(rect);
  if (const std::optional<Vec2> point = target.ScreenPoint()) SetScreenPositionOnce(*point);
  target.Set(nullptr);
}

// Kept, and placed again each frame: a widget placed while it is still hidden would lose the place
// to the layout that shows it.
void AcTutorialUIObject::SetScreenPositionOnce(Vec2 screenPoint) {
  target.Set(nullptr);
  fixedPoint = screenPoint;
  UpdatePosition();
}

void AcTutorialUIObject::UpdatePosition() {
  if (const std::optional<Vec2> point = target.ScreenPoint()) {
    PlaceAtScreenPoint(Object(), *point);
  } else if (fixedPoint) {
    PlaceAtScreenPoint(Object(), *fixedPoint);
  }
}

// The screen's y goes up. A finger drawn the right way up hangs below its tip; a mirrored one
// stands above it. The tip is the top of the drawn finger, a little left of its middle.
void AcTutorialUIObject::PlaceFinger() {
  SceneObject* fingerObject = Object().FindChild("Finger");
  UiRect* aimed = target.Target();
  const UiCanvas* canvas = aimed ? UiCanvas::Root(aimed->Object()) : nullptr;
  const UiCanvas* own = UiCanvas::Root(Object());
  if (!fingerObject || !canvas || !own) return;
  // Placed again only once the target or its screen has changed.
  const Rect aim = aimed->ScreenRect();
  if (fingerHome && aim == placedOn && canvas->LayoutPasses() == placedAtPass) return;
  placedOn = aim;
  placedAtPass = canvas->LayoutPasses();
  UiRect& finger = UiRect::Of(*fingerObject);
  if (!fingerHome) fingerHome = finger.AnchoredPosition();
  const std::vector<UiText*> labels = keepsFingerOffWords
                                          ? canvas->Object().GetComponentsInChildren<UiText>()
                                          : std::vector<UiText*>();
  const Rect screen = UiRect::Of(own->Object()).ScreenRect();
  KeptOff keptOff = KeptOff::Every;
  // Places the tip in the first of the target's rooms where the finger, its hand hanging as it
  // does now, lies clear; false where none is clear, the finger left where it is drawn.
  const auto placeIn = [&](std::initializer_list<Vec2> rooms) {
    finger.SetAnchoredPosition(*fingerHome);
    const Rect home = Unbeaten(finger.ScreenRect(), fingerObject->LocalScale().y);
    const float flip = Object().LocalScale().y < 0 ? -1.0f : 1.0f;
    const float reach = kTipReach * home.height;
    const Vec2 tip = TipOf(home, flip < 0);
    // The beat draws the tip toward the hand's middle.
    const float beat = (0.5f - kTipDown) * home.height * (1 - SmallestBeat(*fingerObject));
    for (const Vec2& inside : rooms) {
      const Rect room = TipRoom(aim, inside, reach, inside.x > 0 ? beat : 0.0f, flip > 0);
      const Vec2 drawn(std::clamp(tip.x, room.x, room.Max().x),
                       std::clamp(tip.y, room.y, room.Max().y));
      // Inside the edge that the hand hangs from, and inside the other, with the hand over the
      // target.
      const float hangEdge = flip > 0 ? room.y : room.Max().y;
      const float farEdge = flip > 0 ? room.Max().y : room.y;
      std::vector<Vec2> tips = {drawn, {drawn.x, hangEdge}, {drawn.x, farEdge}};
      AddBesideTheMiddle(tips, room, drawn.x, drawn.y);
      AddBesideTheMiddle(tips, room, drawn.x, farEdge);
      for (const Vec2& place : tips) {
        const Vec2 shift = place - tip;
        Rect box = home;
        box.x += shift.x;
        box.y += shift.y;
        if (!IsWithin(box, screen) || MeetsAWord(labels, box, aim, keptOff)) continue;
        const float perUnit = own->ScaleFactor();
        finger.SetAnchoredPosition(*fingerHome + Vec2(shift.x, shift.y * flip) / perUnit);
        return true;
      }
    }
    return false;
  };
  const auto turnOver = [this] {
    const Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({scale.x, -scale.y, scale.z});
  };
  // On the target's middle line where a place there is clear, else well inside the target; where
  // the target's words fill the half that the hand hangs over, the same with the hand turned over.
  // A target wider than it is tall has room inside its sides by a fifth of its height, where its
  // words leave none a fifth of its width in.
  const auto placeWellInside = [&] {
    const std::initializer_list<Vec2> wellInside = {Vec2(kTipInside, 0.5f), Vec2(kTipInside)};
    if (placeIn(wellInside)) return true;
    turnOver();
    if (placeIn(wellInside)) return true;
    turnOver();
    if (aim.width <= aim.height) return false;
    const float across = kTipInside * aim.height / aim.width;
    const std::initializer_list<Vec2> wideInside = {Vec2(across, 0.5f), Vec2(across, kTipInside)};
    if (placeIn(wideInside)) return true;
    turnOver();
    if (placeIn(wideInside)) return true;
    turnOver();
    return false;
  };
  if (placeWellInside()) return;
  // Where the words round a small button leave no such place, as the card's Details has numbers and
  // chips round it, the finger may lie on the rims of the words beside it, but not on its target's
  // own nor over any other word; else, the hand as it was, as near the target's edges as the tip
  // goes, where the beat may take it to the edge.
  keptOff = KeptOff::OwnAndHidden;
  if (placeWellInside()) return;
  keptOff = KeptOff::Every;
  if (placeIn({Vec2(0)})) return;
  // A target too short for the hand to hang on the screen below it, or stand above it: the hand
  // turns over, once, and is placed again.
  const Rect home = Unbeaten(finger.ScreenRect(), fingerObject->LocalScale().y);
  if (!isTurnedForScreen && !IsWithin(home, screen)) {
    isTurnedForScreen = true;
    turnOver();
    finger.SetAnchoredPosition(*fingerHome);
    placedAtPass = -1;
  }
}

void AcTutorialUIObject::Close() {
  if (std::exchange(isDestroyed, true)) return;
  Destroy(&Object());
  onCloseSubject.Finish();
}

Observable<> AcTutorialUIObject::CloseAsObservable() {
  return Observe::Defer([self = Ref(this)] {
    if (!self) return Observe::Return();
    self->Close();
    return self->OnCloseAsObservable();
  });
}

Observable<> AcTutorialUIObject::CloseAfterAsObservable(float delaySeconds) {
  return Observe::Timer(delaySeconds).SelectMany([self = Ref(this)] {
    return self ? self->CloseAsObservable() : Observe::Return();
  });
}

void AcTutorialUIObject::Describe(Schema<AcTutorialUIObject>& schema) {}
VARNEX_COMPONENT(AcTutorialUIObject);

}  // namespace varnex
