/*
 * Each frame the reactions fade or restart, the two wobbles move on, and the local pose is then
 * written from their sum. The pose is built on the one stored at creation and not on the last
 * frame's, so offsets never pile up. Position and rotation run apart, each with its own frequency,
 * amount and noise. Other code steers it through the public fields, and changed settings are
 * approached gradually.
 */
#include "battle/presentation/camera/jitter_motion.h"

#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace varnex {

void JitterMotion::Describe(Schema<JitterMotion>& schema) {
  schema.VARNEX_FIELD(positionFrequency);
  schema.VARNEX_FIELD(rotationFrequency);
  schema.VARNEX_FIELD(positionAmount);
  schema.VARNEX_FIELD(rotationAmount);
  schema.VARNEX_FIELD(positionComponents);
  schema.VARNEX_FIELD(rotationComponents);
  schema.VARNEX_FIELD(positionOctave);
  schema.VARNEX_FIELD(rotationOctave);
  schema.VARNEX_FIELD(jitterCompParam);
  schema.VARNEX_FIELD(shakeCompParam);
  schema.VARNEX_FIELD(coefShakeIntensity);
  schema.VARNEX_FIELD(shakePosRatio);
  schema.VARNEX_FIELD(shakeRotRatio);
  schema.VARNEX_FIELD(zoomIntensity);
  schema.VARNEX_FIELD(zoomCompParam);
}
VARNEX_COMPONENT(JitterMotion);

namespace {

float Fbm(Vec2 point, int octaves) {
  float sum = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * (PerlinNoise(point.x, point.y) - 0.5f);
    point *= 2.0f;
    weight *= 0.5f;
  }
  return sum;
}

}  // namespace

void JitterMotion::Wobble::Start(float frequency, float amount) {
  constexpr float kLatestStart = 10;
  frequencyUpdate = frequency;
  amountUpdate = amount;
  // A random start and random directions keep the axes, and the two wobbles, from moving in step.
  time = Random::Range(0.0f, kLatestStart);
  for (Vec2& direction : noiseVectors) {
    const float angle = Random::Range(0.0f, 2 * kPi);
    direction = {std::cos(angle), std::sin(angle)};
  }
}

void JitterMotion::Wobble::Follow(float frequency, float amount, float rate, float deltaTime) {
  frequencyUpdate = Lerp(frequencyUpdate, frequency, rate * deltaTime);
  // At a frequency of 0 the amount drops at once, so a wobble that is switched on again grows from
  // nothing.
  amountUpdate = frequency == 0 ? 0 : Lerp(amountUpdate, amount, rate * deltaTime);
  // Adding up the steps keeps the noise continuous when the frequency changes; multiplying the
  // whole time by a new frequency would make it jump.
  time += deltaTime * frequencyUpdate;
}

Vec3 JitterMotion::Wobble::Sample(int octaves) const {
  const auto noise = [&](int axis) { return Fbm(noiseVectors.at(axis) * time, octaves); };
  // Four octaves reach at most 0.5 * (1 + 0.5 + 0.25 + 0.125), about 0.94, so doubling brings the
  // peak close to the amount: 0.05 gives about 0.094 at the very most.
  return Vec3(noise(0), noise(1), noise(2)) * (amountUpdate * 2);
}

void JitterMotion::OnCreate() {
  m_position.Start(positionFrequency, positionAmount);
  m_rotation.Start(rotationFrequency, rotationAmount);
  initialPosition = Object().LocalPosition();
  initialRotation = Object().LocalRotation();
}

void JitterMotion::UpdateReactions(float deltaTime) {
  // Reading the request also clears it, so one request gives one jolt. It starts at full strength
  // in this frame and fades from the next; a new request replaces what is left of the old one.
  if (std::exchange(damageShake, false)) {
    shakePosition = Random::InsideUnitSphere() * (coefShakeIntensity * shakePosRatio);
    shakeRotation = Random::InsideUnitSphere() * (coefShakeIntensity * shakeRotRatio);
  } else {
    shakePosition = Lerp(shakePosition, kZero, shakeCompParam * deltaTime);
    shakeRotation = Lerp(shakeRotation, kZero, shakeCompParam * deltaTime);
  }
  zoomPos =
      std::exchange(hitZoom, false) ? zoomIntensity : Lerp(zoomPos, 0, zoomCompParam * deltaTime);
}

void JitterMotion::OnUpdate() {
  using AcGameUtility::CalcInterpolation;
  // Unscaled time keeps the shake at its pace when the game's time is scaled, and a long stall
  // counts as one second at most.
  const float deltaTime = std::min(1.0f, AcGameTimer::System().unscaledDeltaTime());
  UpdateReactions(deltaTime);
  m_position.Follow(positionFrequency, positionAmount, jitterCompParam, deltaTime);
  m_rotation.Follow(rotationFrequency, rotationAmount, jitterCompParam, deltaTime);

  SceneObject& own = Object();
  // This branch starts from the present pose and leaves out the jolt and the push, which are added
  // only to a running wobble.
  if (positionFrequency == 0) {
    own.SetLocalPosition(
        CalcInterpolation(own.LocalPosition(), initialPosition, positionAmount, deltaTime));
  } else if (m_position.amountUpdate != 0) {
    own.SetLocalPosition(initialPosition + m_position.Sample(positionOctave) * positionComponents +
                         shakePosition + kForward * zoomPos);
  }
  if (rotationFrequency == 0) {
    own.SetLocalRotation(
        CalcInterpolation(own.LocalRotation(), initialRotation, rotationAmount, deltaTime));
  } else if (m_rotation.amountUpdate != 0) {
    // The offset stands before the resting rotation, so it turns about the parent's axes.
    own.SetLocalRotation(
        FromEuler(m_rotation.Sample(rotationOctave) * rotationComponents + shakeRotation) *
        initialRotation);
  }
}

}  // namespace varnex
