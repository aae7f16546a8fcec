
#include "app/audio/audio_manager.h"
#include "core/async/routine_helpers.h"
#include "core/layer_id.h"
#include "core/math/math_ex.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace varnex {

namespace {

// Plays a sound as its effect appears or goes.
class AcBattleFxPlaySe final : public Component {
 public:
  static void Describe(Schema<AcBattleFxPlaySe>& schema);

  void PlaySe() {
    if (seName.empty()) return;
    const float wait = minRandomDelay >= 0 && maxRandomDelay >= 0
                           ? Random::Range(minRandomDelay, maxRandomDelay)
                           : delay;
    seId = isPlayAs3D ? AcAudioManager::PlaySe3D(seName, Object().Position(), wait, pitch, isLoop,
                                                 false, isTracking ? &Object() : nullptr,
                                                 minDistance, maxDistance)
                      : AcAudioManager::PlaySe(seName, wait, pitch, isLoop);
  }

  void StopSe() { AcAudioManager::StopSeById(std::exchange(seId, -1), fadeOutTime); }

  void OnEnable() override {
    if (isPlayOnEnable && checkReady)
      BehaviourExtension::CallAfterOneFrame(this, [this] { PlaySe(); });
    if (isPlayOnEnable && !checkReady) PlaySe();
  }

  void OnDisable() override {
    StopAllRoutines();
    if (isPlayOnDisable) PlaySe();
    if (isStopOnDisable) StopSe();
  }

 private:
  std::string seName;
  float delay = 0;
  // When both are given they replace the delay.
  float minRandomDelay = -1;
  float maxRandomDelay = -1;
  float pitch = 0;
  bool isLoop = false;
  bool isTracking = false;
  float fadeOutTime = 0;
  float minDistance = -1;
  float maxDistance = -1;
  // Waits a frame, for the effect to be placed.
  bool checkReady = false;
  bool isPlayAs3D = true;
  bool isPlayOnEnable = true;
  bool isPlayOnDisable = false;
  bool isStopOnDisable = false;
  int seId = -1;
};

void AcBattleFxPlaySe::Describe(Schema<AcBattleFxPlaySe>& schema) {
  schema.VARNEX_FIELD(seName);
  schema.VARNEX_FIELD(delay);
  schema.VARNEX_FIELD(minRandomDelay);
  schema.VARNEX_FIELD(maxRandomDelay);
  schema.VARNEX_FIELD(pitch);
  schema.VARNEX_FIELD(isLoop);
  schema.VARNEX_FIELD(isTracking);
  schema.VARNEX_FIELD(fadeOutTime);
  schema.VARNEX_FIELD(minDistance);
  schema.VARNEX_FIELD(maxDistance);
  schema.VARNEX_FIELD(checkReady);
  schema.VARNEX_FIELD(isPlayAs3D);
  schema.VARNEX_FIELD(isPlayOnEnable);
  schema.VARNEX_FIELD(isPlayOnDisable);
  schema.VARNEX_FIELD(isStopOnDisable);
  schema.VARNEX_OPERATION(PlaySe);
  schema.VARNEX_OPERATION(StopSe);
}
VARNEX_COMPONENT(AcBattleFxPlaySe);

// Plays one of several sounds, by weight, when a hero enters its trigger.
class AcBattleFxTriggerPlaySe final : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcBattleFxTriggerPlaySe>& schema);

  void OnTriggerEnter(Collider& other) override {
    if (m_seList.empty() || other.Object().Layer() != LayerId::BattleObj) return;
    std::vector<RandomEx::WeightValuePair<std::string>> sounds;
    for (const auto& [name, weight] : m_seList) sounds.push_back({weight, name});
    AcAudioManager::PlaySe3D(RandomEx::SelectRandomItem(sounds, Random::Value()),
                             Object().Position());
  }

 private:
  std::map<std::string, float> m_seList;
};

void AcBattleFxTriggerPlaySe::Describe(Schema<AcBattleFxTriggerPlaySe>& schema) {
  schema.VARNEX_FIELD(m_seList);
}
VARNEX_COMPONENT(AcBattleFxTriggerPlaySe);

}  // namespace

}  // namespace varnex
