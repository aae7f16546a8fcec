/*
 * Turns physical contact with a prop into one reaction: both contact callbacks end in the same
 * private method, whatever touched the prop. The clip, the 3D sound and the audio source are each
 * optional and checked on their own, so a prop may have just one of them.
 */
#include "lobby/world/props/lobby_piano_reaction.h"

#include "app/audio/audio_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcLobbyPianoReaction::Describe(Schema<AcLobbyPianoReaction>& schema) {
  schema.VARNEX_FIELD(anim);
  schema.VARNEX_FIELD(pianoSEFile);
  schema.VARNEX_FIELD(minDistance);
  schema.VARNEX_FIELD(maxDistance);
  schema.VARNEX_FIELD(pianoSE);
}

VARNEX_COMPONENT(AcLobbyPianoReaction);

void AcLobbyPianoReaction::OnCreate() { trans = &Object(); }

void AcLobbyPianoReaction::OnStart() {
  // A link that is already set wins. The search may find nothing, so _play tests both links again.
  if (!anim) anim = GetComponent<ClipPlayer>();
  if (!pianoSE) pianoSE = GetComponent<AudioSource>();
}

void AcLobbyPianoReaction::OnCollisionEnter(const Collision& /*collision*/) { _play(); }

void AcLobbyPianoReaction::OnTriggerEnter(Collider& /*other*/) { _play(); }

// Every contact starts all of it again, and a new sound each time.
void AcLobbyPianoReaction::_play() {
  // Counted before the checks, so a prop with nothing to play still counts its contacts.
  ++m_playCount;
  if (anim && !anim->DefaultClip().empty()) {
    anim->Rewind();
    anim->Play();
  }
  if (pianoSEFile) {
    AcAudioManager::PlaySe3D(pianoSEFile, trans->Position(), 0, 0, false, false, nullptr,
                             static_cast<float>(minDistance), static_cast<float>(maxDistance));
  }
  if (pianoSE) pianoSE->Play();
}

}  // namespace varnex
