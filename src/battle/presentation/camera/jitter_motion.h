#pragma once

#include <array>

#include "engine/scene/component.h"

namespace varnex {

// Gives a camera its hand-held feel, a jolt for damage and a push for a hit. It moves its own
// object about the pose that it had at creation.
class JitterMotion final : public Component {
 public:
  static void Describe(Schema<JitterMotion>& schema);

  void OnCreate() override;
  void OnUpdate() override;

  // A frequency of 0 eases the object back to rest, at the amount as a rate.
  float positionFrequency = 0.2f;
  float rotationFrequency = 0.2f;
  float positionAmount = 0.05f;
  float rotationAmount = 0.5f;
  float coefShakeIntensity = 0.1f;
  // Only kept.
  float shakeDecay = 0;
  // Requests, taken by the next frame.
  bool damageShake = false;
  bool hitZoom = false;

 private:
  // Smooth noise on three axes, whose settings change gradually.
  struct Wobble {
    void Start(float frequency, float amount);
    void Follow(float frequency, float amount, float rate, float deltaTime);
    Vec3 Sample(int octaves) const;

    float frequencyUpdate = 0;
    float amountUpdate = 0;
    float time = 0;
    std::array<Vec2, 3> noiseVectors{};
  };

  void UpdateReactions(float deltaTime);

  Vec3 positionComponents{1, 1, 0};
  Vec3 rotationComponents{1, 1, 0};
  int positionOctave = 4;
  int rotationOctave = 4;
  float jitterCompParam = 2;
  float shakeCompParam = 1;
  float shakePosRatio = 1;
  float shakeRotRatio = 1;
  float zoomIntensity = 1;
  float zoomCompParam = 2;

  Wobble m_position;
  Wobble m_rotation;
  Vec3 initialPosition = kZero;
  Quat initialRotation = kNoRotation;
  Vec3 shakePosition = kZero;
  Vec3 shakeRotation = kZero;
  float zoomPos = 0;
};

}  // namespace varnex
