#pragma once

#include "protocol/common/lobby_player.h"
#include "protocol/serializer.h"
#include "protocol/structure/player.h"
#include "protocol/structure/sync_hero.h"

// Conversions between the lobby's wire records and the battle's, which the battle code takes.
// Where both records have the same fields the bytes carry them across; a null gives a null.
namespace varnex::AcLobbyExtensionMethod {

// For pairs of records of one wire form.
template <class To, class From>
Ptr<To> Carry(const Ptr<From>& from) {
  if (!from) return nullptr;
  return VnxSerializer::Read<To>(VnxSerializer::Write(*from));
}

// A member as the battle sees it: group 1, index 1, its hero, costume and medals.
Ptr<structure::Player> ToPlayer(const common::LobbyPlayer& member);
// A participant as a joined member.
Ptr<common::LobbyPlayer> ToLobbyPlayer(const structure::Player& player);

}  // namespace varnex::AcLobbyExtensionMethod
