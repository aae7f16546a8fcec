
/*
 * Two mouse-driven viewing cameras, each a component that turns the drag, wheel and keys of a
 * frame into a new pose. The first orbits from the camera's present position, so its pose is its
 * own state. The second keeps heading, pitch, distance and target as numbers and builds the pose
 * from them each frame. Both read the drag through one helper, which gives zero when there is no
 * mouse touch.
 */
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace varnex {

// Cameras for looking over models. The window reports one mouse button, so Shift and Control choose
// what a drag does.

namespace {

// This frame's drag, in units of ten pixels.
Vec2 Drag() {
  constexpr float kPixelsPerUnit = 10;
  const std::optional<Touch> mouse = Input::FindTouch(Input::kMouseTouchId);
  return mouse ? mouse->delta / kPixelsPerUnit : Vec2(0);
}

// Orbits a camera round a target. Shift pans, and R starts and stops a slow turn.
class AcDebugCameraController final : public Component {
 public:
  static void Describe(Schema<AcDebugCameraController>& schema);

  // Starts at the target, so that the first frames do not sweep the view over from the origin.
  void OnCreate() override { m_look_pos = m_look_target->Position(); }

  void OnUpdate() override {
    constexpr Vec2 kOrbitRates{3, 0.25f};
    constexpr float kPanRate = -0.1f;
    constexpr float kZoomStep = 0.4f;
    if (Input::WasKeyReleased(Key::R)) m_rotate_by_time = !m_rotate_by_time;
    const bool pans = Input::IsKeyHeld(Key::Shift);
    // A drag of 20 pixels sideways is 2 units and gives a turn of 6; the same drag upwards shifts
    // the camera by 0.5 in height. While Shift is held the drag goes to the pan alone.
    const Vec2 orbit = pans ? Vec2(0) : Drag() * kOrbitRates;
    const float turn = orbit.x + (m_rotate_by_time ? Time::Delta() * m_rotate_speed : 0);
    SceneObject& eye = m_camera->Object();
    const Vec3 target = m_look_target->Position();
    const Vec3 arm = AngleAxis(turn, kUp) * (eye.Position() - target) + kDown * orbit.y;
    // The wheel lengthens or shortens the arm along its own direction, 0.4 for each unit, after
    // the turn and the change of height.
    eye.SetPosition(target + arm + Normalize(arm) * (Input::Wheel().y * kZoomStep));

    const Vec3 pan = pans ? eye.Rotation() * Vec3(Drag() * kPanRate, 0) : kZero;
    Object().SetPosition(Object().Position() + pan);
    // The look point takes the whole pan at once and then gives back a share of its gap to the
    // target. With a share of 0.2, a pan of 1 from rest leaves it 0.8 away this frame. The share
    // is per frame, not per second.
    m_look_pos = Lerp(m_look_pos + pan, target, m_follow_strength);
    eye.LookAt(m_look_pos + m_target_offset);
  }

 private:
  bool m_rotate_by_time = false;
  float m_rotate_speed = -10;
  Ref<Camera> m_camera;
  Ref<SceneObject> m_look_target;
  float m_follow_strength = 0.2f;
  Vec3 m_target_offset = kZero;
  Vec3 m_look_pos = kZero;
};

void AcDebugCameraController::Describe(Schema<AcDebugCameraController>& schema) {
  schema.VARNEX_FIELD(m_rotate_by_time);
  schema.VARNEX_FIELD(m_rotate_speed);
  schema.VARNEX_FIELD(m_camera).Required();
  schema.VARNEX_FIELD(m_look_target).Required();
  schema.VARNEX_FIELD(m_follow_strength);
  schema.VARNEX_FIELD(m_target_offset);
}
VARNEX_COMPONENT(AcDebugCameraController);

// Looks at a pivot point. A drag pans, with Control it orbits, and the wheel zooms.
class LcPivotCamera final : public Component {
 public:
  static void Describe(Schema<LcPivotCamera>& schema);

  // Takes the state from the pose that the object has now, so that the first update carries on
  // from its angles and distance.
  void OnEnable() override {
    const Vec3 angles = Object().EulerAngles();
    x = angles.y;
    // Makes the pitch signed, so that 350 becomes -10 and fits the limits on either side of zero.
    y = DeltaAngle(0, angles.x);
    smoothPosition = target;
    // Solves the placement in OnLateUpdate for the distance: an object 6 behind the target along
    // its own view gives 0.5 + 6 = 6.5. Only the depth is recovered; sideways and upwards the next
    // update uses `offset`.
    distance = offset.z - (Inverse(Object().Rotation()) * (Object().Position() - target)).z;
    distanceTarget = distance;
  }

  void OnLateUpdate() override {
    const auto* camera = GetComponentInChildren<Camera>();
    if (!camera || !camera->IsEnabled()) return;
    if (Input::IsKeyHeld(Key::Control)) {
      x += Drag().x * rotationSensitivity;
      y = Clamp(y - Drag().y * rotationSensitivity, yMinLimit, yMaxLimit);
    } else {
      // Subtracted, so that the scene goes along with the drag, in the plane of the view as last
      // turned.
      target -= Object().Rotation() * Vec3(Drag() * moveSensitivity, 0);
    }
    // The limits bind the goal and not the distance itself: a start at 12 glides in to 10 instead
    // of jumping.
    distanceTarget =
        Clamp(distanceTarget - Input::Wheel().y * zoomSensitivity, minDistance, maxDistance);
    distance = Lerp(distance, distanceTarget, zoomSpeed * Time::Delta());
    smoothPosition =
        smoothFollow ? Lerp(smoothPosition, target, followSpeed * Time::Delta()) : target;
    // The rotation must be set first, because the position below is worked out from it.
    Object().SetRotation(FromEuler(y, x, 0));
    Object().SetPosition(smoothPosition + Object().Rotation() * (offset + kBack * distance));
  }

 private:
  bool smoothFollow = true;
  float followSpeed = 10;
  float minDistance = 4;
  float maxDistance = 10;
  float zoomSpeed = 10;
  float zoomSensitivity = 1;
  float moveSensitivity = 0.5f;
  float rotationSensitivity = 3.5f;
  float yMinLimit = -90;
  float yMaxLimit = 90;
  // In the camera's own axes, so it swings round with the orbit; its z works against the distance.
  Vec3 offset{0, 1.5f, 0.5f};
  Vec3 target = kZero;

  // Heading and pitch.
  float x = 0;
  float y = 0;
  float distance = 10;
  float distanceTarget = 10;
  Vec3 smoothPosition = kZero;
};

void LcPivotCamera::Describe(Schema<LcPivotCamera>& schema) {
  schema.VARNEX_FIELD(smoothFollow);
  schema.VARNEX_FIELD(followSpeed);
  schema.VARNEX_FIELD(minDistance);
  schema.VARNEX_FIELD(maxDistance);
  schema.VARNEX_FIELD(zoomSpeed);
  schema.VARNEX_FIELD(zoomSensitivity);
  schema.VARNEX_FIELD(moveSensitivity);
  schema.VARNEX_FIELD(rotationSensitivity);
  schema.VARNEX_FIELD(yMinLimit);
  schema.VARNEX_FIELD(yMaxLimit);
  schema.VARNEX_FIELD(offset);
  schema.VARNEX_FIELD(target);
}
VARNEX_COMPONENT(LcPivotCamera);

}  // namespace

}  // namespace varnex
