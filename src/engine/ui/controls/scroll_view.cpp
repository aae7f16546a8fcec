/*
 * Scrolls by writing one coordinate of the content's anchored position and reading the offset back
 * from it, so drags, the wheel, coasting and outside callers share one state. Drags and wheel
 * steps set the offset at once; OnLateUpdate then measures a drag's speed, or lets Coast carry the
 * content on with the speed that is left. The same step places the thumb and raises Scrolled when
 * the offset or its limit differs from the last stored.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestSpeed = 1;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpeedTracking = 0.5f;  // the weight of the latest frame in a fling's speed
constexpr float kOverpullRatio = 0.35f;
constexpr float kWheelStep = 160;
constexpr float kShortestThumb = 0.08f;

// Takes the nearest object above with an enabled handler that accepts drags at this moment;
// `found` is written only when there is one.
DragHandler* DragHandlerAbove(const SceneObject& object, Ref<SceneObject>& found) {
  for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
    for (Component* part : above->Components()) {
      auto* handler = part->As<DragHandler>();
      if (!handler || !part->IsEnabled() || !handler->TakesDrags()) continue;
      found = above;
      return handler;
    }
  }
  return nullptr;
}

}  // namespace

UiRect& UiScrollView::Viewport() const { return m_viewport ? *m_viewport : OwnRect(); }

float UiScrollView::Offset() const { return m_content->AnchoredPosition()[Axis()] * Direction(); }

// Does not clamp, so a drag can pull past the ends. During a drag the next OnDrag overwrites what
// is set here.
void UiScrollView::SetOffset(float offset) {
  Vec2 position = m_content->AnchoredPosition();
  position[Axis()] = offset * Direction();
  m_content->SetAnchoredPosition(position);
}

void UiScrollView::BringIntoSight(UiRect& target) {
  // The content may have grown since the last layout, and with it the most that it can scroll.
  OwnRect().RebuildLayout();
  const Rect sight = Viewport().LocalRect();
  const Rect screen = target.ScreenRect();
  const std::optional<Vec2> low = Viewport().ScreenToLocal(screen.Min());
  const std::optional<Vec2> high = Viewport().ScreenToLocal(screen.Max());
  if (!low || !high) return;
  // How far the target sticks out at the start of the viewport (top or left) and at its end; a
  // target longer than the viewport shows its start.
  float start = 0;
  float end = 0;
  if (Axis() == kAxisX) {
    start = sight.x - low->x;
    end = high->x - sight.Max().x;
  } else {
    start = high->y - sight.Max().y;
    end = sight.y - low->y;
  }
  const float length = Axis() == kAxisX ? high->x - low->x : high->y - low->y;
  // A target 50 units below a vertical viewport that could hold it has a negative start and an end
  // of 50, so the offset grows by 50; one 30 above the top gives -30.
  const float more = start > 0 || length > sight.Size()[Axis()] ? -start : std::max(end, 0.0f);
  if (more != 0) SetOffset(Clamp(Offset() + more, 0, MaxOffset()));
}

float UiScrollView::MaxOffset() const {
  return std::max(m_content->Size()[Axis()] - Viewport().Size()[Axis()], 0.0f);
}

Vec2 UiScrollView::NormalizedPosition() const {
  const float max = MaxOffset();
  // Avoids dividing by zero when nothing can scroll. Pulls past the ends show: offset -60 of 600
  // gives a vertical position of 1.1.
  const float ratio = max > 0 ? Offset() / max : static_cast<float>(Offset() > 0);
  return m_horizontal ? Vec2(ratio, 1) : Vec2(0, 1 - ratio);
}

void UiScrollView::SetVerticalPosition(float position) {
  if (m_horizontal) return;
  // Away from the top the distance depends on the content's laid-out size; at 1 it is 0 whatever
  // the size.
  if (position != 1) OwnRect().RebuildLayout();
  StopMovement();
  SetOffset((1 - position) * MaxOffset());
}

void UiScrollView::SetHorizontalPosition(float position) {
  if (!m_horizontal) return;
  if (position != 0) OwnRect().RebuildLayout();
  StopMovement();
  SetOffset(position * MaxOffset());
}

float UiScrollView::FingerOffset(const PointerEvent& event) const {
  return Viewport().ScreenToLocal(event.position).value_or(Vec2(0))[Axis()] * Direction();
}

void UiScrollView::OnPotentialDrag(PointerEvent& event) { StopMovement(); }

void UiScrollView::OnBeginDrag(PointerEvent& event) {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // A drag that moved 12 sideways and 5 up leaves a vertical list for the handler above; on a tie,
  // or with no such handler, it stays. Once handed over, m_isDragging remains false, so OnDrag and
  // OnEndDrag do nothing here.
  if (moved[1 - Axis()] > moved[Axis()]) {
    if (DragHandler* outer = DragHandlerAbove(Object(), event.dragged))
      return outer->OnBeginDrag(event);
  }
  PointerEvent before = event;
  before.position -= event.delta;
  m_isDragging = true;
  // Taken where the pointer was before this event's movement, so that this movement counts in the
  // first OnDrag.
  m_grip = Offset() - FingerOffset(before);
}

void UiScrollView::OnDrag(PointerEvent& event) {
  if (!m_isDragging) return;
  const float wanted = m_grip + FingerOffset(event);
  // Past an end only 0.35 of the excess shows: with a limit of 500, a wanted 600 gives 535.
  SetOffset(Lerp(Clamp(wanted, 0, MaxOffset()), wanted, kOverpullRatio));
}

void UiScrollView::OnEndDrag(PointerEvent& event) {
  if (std::exchange(m_isDragging, false)) m_dragEnded.Emit();
}

void UiScrollView::OnWheel(PointerEvent& event) {
  StopMovement();
  SetOffset(Clamp(Offset() + (event.delta.x - event.delta.y) * kWheelStep, 0, MaxOffset()));
  m_dragEnded.Emit();
}

void UiScrollView::OnDisable() {
  m_isDragging = false;
  StopMovement();
}

void UiScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!m_content || seconds <= 0) return;
  if (m_isDragging) {
    // The content's own velocity, not the offset's, hence the sign. Half of each reading counts:
    // from rest, a steady 500 gives 250, then 375.
    const float speed = (Offset() - m_lastOffset) * Direction() / seconds;
    m_velocity[Axis()] = Lerp(m_velocity[Axis()], speed, kSpeedTracking);
  } else {
    Coast(seconds);
  }
  PlaceThumb();
  if (Offset() == m_lastOffset && MaxOffset() == m_lastMaxOffset) return;
  m_lastOffset = Offset();
  m_lastMaxOffset = MaxOffset();
  m_scrolled.Emit(NormalizedPosition());
}

void UiScrollView::Coast(float seconds) {
  float speed = m_velocity[Axis()] * Direction();
  float offset = Offset();
  const float inside = Clamp(offset, 0, MaxOffset());
  if (offset == inside && speed == 0) return;
  // The power makes the slowing independent of the frame rate. A step may overshoot an end; the
  // spring then takes over in the next frame.
  if (offset == inside) {
    speed *= std::pow(kSpeedKeptPerSecond, seconds);
    offset += speed * seconds;
    if (std::abs(speed) < kRestSpeed) speed = 0;
  } else {
    offset = SmoothDamp(offset, inside, speed, kSpringSeconds, seconds);
    if (std::abs(offset - inside) < 1) {
      // Lands exactly on the bound, so that the next frame finds nothing to move and returns
      // early.
      offset = inside;
      speed = 0;
    }
  }
  m_velocity[Axis()] = speed * Direction();
  SetOffset(offset);
}

void UiScrollView::PlaceThumb() {
  if (!m_thumb) return;
  const float max = MaxOffset();
  m_thumb->Object().SetActive(max >= 1);
  if (max < 1) return;
  const int axis = Axis();
  // The visible share of the content: 1000 units behind a viewport of 400 have a limit of 600,
  // hence a length of 0.4.
  const float length = std::max(1 - max / m_content->Size()[axis], kShortestThumb);
  Vec2 min = m_thumb->AnchorMin();
  Vec2 end = m_thumb->AnchorMax();
  min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
  end[axis] = min[axis] + length;
  m_thumb->SetAnchors(min, end);
}

void UiScrollView::Describe(Schema<UiScrollView>& schema) {
  schema.Field("content", &UiScrollView::m_content).Required();
  schema.Field("viewport", &UiScrollView::m_viewport);
  schema.Field("thumb", &UiScrollView::m_thumb);
  schema.Field("horizontal", &UiScrollView::m_horizontal);
  schema.Field("on_scroll", &UiScrollView::m_scrolled);
  schema.Requires<UiRect>();
  schema.UpdateOrder(-1);  // lists follow it in the same frame
}
VARNEX_COMPONENT(UiScrollView);

}  // namespace varnex
