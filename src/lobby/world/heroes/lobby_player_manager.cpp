/*
 * Turns a lobby member record into a battle player with a fixed deck, ties it to its hero control
 * and announces it to the name plates and the buff effects. The deck is written first, because the
 * player is built from the info that holds it.
 */
#include "lobby/world/heroes/lobby_player_manager.h"

#include "battle/players/cards/card_utility.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_manager.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/heroes/lobby_extension_method.h"
#include "lobby/world/heroes/lobby_player.h"
#include "protocol/common/lobby_deck.h"
#include "protocol/structure/deck.h"

namespace varnex {
namespace {

Ptr<structure::BattleDeckInfo> FixedDeck() {
  using AcCardUtility::CreateCardInfo;
  using Manager = AcLobbyPlayerManager;
  return MakePtr<structure::BattleDeckInfo>(
      structure::BattleDeckInfo{.card1 = CreateCardInfo(Manager::CARD_ID_FRONT_ATTACK_00, 0, 1),
                                .card2 = CreateCardInfo(Manager::CARD_ID_FRONT_ATTACK_01, 0, 1),
                                .card3 = CreateCardInfo(Manager::CARD_ID_AREA_ATTACK_00, 0, 1),
                                .card4 = CreateCardInfo(Manager::CARD_ID_LONG_ATTACK_00, 0, 1)});
}

// Dereferences the four cards without a check, so each must be set, as FixedDeck does.
Ptr<common::BattleDeckInfo> ToCommon(const structure::BattleDeckInfo& deck) {
  using CardInfo_Extensions::ToCommon;
  return MakePtr<common::BattleDeckInfo>(common::BattleDeckInfo{.card1 = ToCommon(*deck.card1),
                                                                .card2 = ToCommon(*deck.card2),
                                                                .card3 = ToCommon(*deck.card3),
                                                                .card4 = ToCommon(*deck.card4)});
}

}  // namespace

VARNEX_COMPONENT(AcLobbyPlayerManager);

Ptr<AcLobbyPlayer> AcLobbyPlayerManager::RegistPlayer(const Ptr<common::LobbyPlayer>& member,
                                                      EUserType userType,
                                                      AcBattleHeroControl* control) {
  if (!member || !control) return nullptr;
  const Ptr<structure::Player> info = AcLobbyExtensionMethod::ToPlayer(*member);
  // Replaces the deck in the converted info before BuildDeckAndHero runs.
  info->battleDeckInfo = FixedDeck();
  // The member record gets the same cards, so that the lobby's record and the battle info agree.
  member->deckInfo = ToCommon(*info->battleDeckInfo);
  const auto player = MakePtr<AcLobbyPlayer>(member->userId);
  player->SetPlayerInfo(member, info, userType);
  BuildDeckAndHero(*player);
  AttachHero(player, *control);
  // Only the owner becomes the manager's own and focused player; other members are just added to
  // the list.
  if (userType == EUserType::Owner) {
    m_battlePlayerOwner = player;
    m_battlePlayerForcus = player;
  }
  // The player is listed and announced only after its hero is attached.
  m_battlePlayerList.push_back(player);
  AcLobbyGuiPlayerNameManager::RegistBattlePlayer(player);
  AcBattleBuffDebuffEffectManager::RegistPlayer(player);
  return player;
}

}  // namespace varnex
