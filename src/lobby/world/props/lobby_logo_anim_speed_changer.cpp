/*
 * Copies a float of an animator into the speed of one clip state each frame. OnStart resolves the
 * parameter's hash and the clip's name once, and OnUpdate relies on both. A player without states
 * at start leaves the name unset, and OnUpdate then does nothing from there on.
 */
#include "lobby/world/props/lobby_logo_anim_speed_changer.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcLobbyLogoAnimSpeedChanger::Describe(Schema<AcLobbyLogoAnimSpeedChanger>& schema) {
  schema.VARNEX_FIELD(animator);
  schema.VARNEX_FIELD(anim);
}

VARNEX_COMPONENT(AcLobbyLogoAnimSpeedChanger);

// Without an animator the logo keeps the speeds it has.
void AcLobbyLogoAnimSpeedChanger::OnStart() {
  if (!animator) return;
  m_rotSpeedID = AnimHash(kSpeedParameter);
  if (!anim) anim = GetComponent<ClipPlayer>();
  if (anim && !anim->States().empty()) m_animStateName = anim->States().front()->name;
}

void AcLobbyLogoAnimSpeedChanger::OnUpdate() {
  if (!animator || !anim || !m_animStateName) return;
  if (const Ptr<ClipState> state = anim->State(*m_animStateName)) {
    state->speed = animator->GetFloat(m_rotSpeedID);
  }
}

}  // namespace varnex
