#pragma once

#include <memory>

#include "lobby/world/heroes/lobby_factory.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"
#include "protocol/common/lobby_player.h"
#include "support/engine/frames.h"

namespace varnex {

// Another member's hero in the running lounge, made by the lobby's factory as for a member who
// comes in, and still hidden until its first snapshot; none when it is not made within 20 s.
inline Ref<AcLobbyHeroControl> CreateLoungeMember(const Ptr<common::LobbyPlayer>& member) {
  const auto made = std::make_shared<Ref<AcLobbyHeroControl>>();
  AcLobbyMain::Instance()->LobbyFactoryLink()->CreateHero(
      member, EUserType::Other, [made](const Ref<AcLobbyHeroControl>& hero) { *made = hero; });
  if (!StepUntil([made] { return made->WasSet(); }, 20)) return {};
  return *made;
}

}  // namespace varnex
