#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace varnex {

class AudioClip;
class AudioSource;
class ClipPlayer;

// A prop of the lounge, such as the piano, that plays its animation and its sounds whenever
// anything bumps into it or walks into its trigger. Each device hears its own contacts only.
class AcLobbyPianoReaction final : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcLobbyPianoReaction>& schema);

  // How often it has played, for the lounge's statistics.
  int PlayCount() const { return m_playCount; }

  void OnCreate() override;
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void _play();

  Ref<ClipPlayer> anim;
  Ptr<AudioClip> pianoSEFile;
  int minDistance = -1;
  int maxDistance = -1;
  Ref<AudioSource> pianoSE;
  Ref<SceneObject> trans;
  int m_playCount = 0;
};

}  // namespace varnex
