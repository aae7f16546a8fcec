#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace varnex::Main::Vavuze {

// Hands the events of a medal slot's roll on to the hero profile view, and drops the rest of a
// roll once it has been skipped.
class MedalAnimationEvent final : public Component {
 public:
  static void Describe(Schema<MedalAnimationEvent>& schema);

  void StartRandomImage(float seconds);
  void RandomImage();
  void EndRandomImage();
  void SetupImage();
  void Skip();
  void OnUpdate() override;

  std::function<void(float)> onStartRandom;
  std::function<void()> onEndRandom;
  std::function<void()> onRandomImage;
  std::function<void()> onSetupImage;
  bool m_Skip = false;
  float m_TimeSpan = 0;
  float m_TimeCount = 0;
};

// The roll of one slot as a short clip: it starts the random pictures, ends them and reveals the
// medal at fixed points of its length, through the slot's relay.
class MedalRoll final : public Component {
 public:
  static void Describe(Schema<MedalRoll>& schema);

  // Stops, and plays again from the start.
  void Restart();
  // Goes on from a point of the clip, 0 to 1, raising none of the events before it.
  void PlayFrom(float normalizedTime);
  // 0 while stopped.
  float NormalizedTime() const;
  bool IsPlaying() const { return m_playing; }
  float SkipPoint() const { return setupTime / length; }

  void OnUpdate() override;

  float length = 1.6f;
  float randomPeriod = 0.08f;
  float randomEnd = 1.1f;
  float setupTime = 1.2f;

 private:
  void Reach(float time);

  Ref<MedalAnimationEvent> m_relay;
  float m_time = 0;
  bool m_playing = false;
};

}  // namespace varnex::Main::Vavuze
