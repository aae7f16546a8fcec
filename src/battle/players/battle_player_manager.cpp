/*
 * Keeps the players of a battle, registers and removes them, and passes hits, deaths and rewards
 * between them. Registration turns a room record into a player with deck and hero stats, ties it
 * to its body in the scene and then announces it. Hits and deaths arrive with a scene object, from
 * which the player is found by id. The player's own OnDeath calls back into KillPlayer here, where
 * the reason decides which team gains a level. The owner and focus links point at listed players,
 * so removal has to clear them too.
 */
#include "battle/players/battle_player_manager.h"

#include "app/text/text_utility.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/battle_debug_card_deck.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/gomi_mock_deck_table.h"
#include "battle/presentation/battle_fx_setupper.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/chat_notices.h"
#include "battle/rules/queries/teams.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_manager.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using battle::DEATH_REASON;

// Used when the room record brings no deck. A debug deck comes first, then the mock deck with this
// index, and an index the table does not hold gets kDeck.
AcCardUtility::CardIds SpareCardIds(int deckId) {
  if (AcBattleDebugCardDeck::IsSetted()) return AcBattleDebugCardDeck::GetCardList();
  return AcGomiMockDeckTable::GetByIndex(deckId).value_or(AcGomiMockDeckTable::kDeck);
}

// The slot number also advances for a missing card, which gets an entry with a null record. Later
// cards thus keep their places: a card, a gap and a card fill slots 0, 1 and 2.
Ptr<AcCardDeck> BuildDeck(const Ptr<structure::BattleDeckInfo>& info) {
  const auto deck = MakePtr<AcCardDeck>();
  int slotNo = 0;
  for (const Ptr<structure::CardInfo>& card : AcCardUtility::CardsOf(info)) {
    const auto record = card ? AcMasterDataCard::GetRecordById(card->cardId) : nullptr;
    deck->SetCardReal(slotNo++, MakePtr<AcCardReal>(card, record));
  }
  return deck;
}

// Needs the user and hero info in the record and a hero id that the master table knows, because
// that row supplies the ids of the three skills.
Ptr<AcHeroReal> BuildHero(const structure::Player& info) {
  const auto hero = AcMasterDataHero::GetById(info.heroInfo->heroId);
  const AcHeroReal::MasterLinks links{
      .hero = hero,
      .special = AcMasterDataCardSkill::GetRecordById(hero->skill_id),
      .passive = AcMasterDataCardSkill::GetRecordById(hero->passive_id),
      .action = AcMasterDataCardSkill::GetRecordById(hero->action_id),
  };
  return MakePtr<AcHeroReal>(info.user->userId, info.heroInfo, links);
}

// The type is tested before the id is used, so a land or a giant that shares a number with a
// player is not taken for that player.
Ptr<AcBattlePlayer> PlayerOfBody(const AcBattleObject* body) {
  if (!body || body->Type() != battle::TARGET_TYPE::PLAYER) return nullptr;
  return AcBattlePlayerManager::GetBattlePlayerByUserId(body->Id());
}

void ShowLevelUp(const AcBattlePlayer& player) {
  if (player.IsOwner()) Notices().ownLevelUp.Emit(player.GetHeroLevel());
}

// The account's own name, without the bot mark that the name plates add.
std::string PlayerNameOf(int userId) {
  // Text can be asked for while no manager exists. That case, an unknown id and a record without a
  // user all give an empty name.
  if (!AcBattlePlayerManager::IsValid()) return "";
  const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::GetBattlePlayerByUserId(userId);
  const bool hasUser = player && player->PlayerInfoLink() && player->PlayerInfoLink()->user;
  return hasUser ? UserEx::Name(player->PlayerInfoLink()->user) : "";
}

bool IsOwnTeam(int groupId) {
  return AcBattlePlayerManager::IsValid() &&
         AcBattleUtility::GetTeamSide(groupId) == ETeamSide::Friend;
}

// What the text tags ask of the battle's players.
const bool kRegistered =
    RegisterBattleTextSource({.playerNameOf = PlayerNameOf, .isOwnTeam = IsOwnTeam});

}  // namespace

VARNEX_COMPONENT(AcBattlePlayerManager);

void AcBattlePlayerManager::OnUpdate() {
  const float deltaTime = AcGameTimer::Game().deltaTime();
  // Walks a temporary list made from the member, so a player who joins or leaves during an update
  // does not disturb the loop.
  for (const Ptr<AcBattlePlayer>& player : PlayerList(m_battlePlayerList))
    player->Update(deltaTime);
}

void AcBattlePlayerManager::OnDestroy() {
  Singleton::OnDestroy();
  // The member is emptied before the first Dispose, so anything that looks through the list
  // meanwhile finds no half-disposed player.
  for (const Ptr<AcBattlePlayer>& player : std::exchange(m_battlePlayerList, {})) player->Dispose();
  Notices().adviceStopped.Emit();
}

Ptr<AcBattlePlayer> AcBattlePlayerManager::RegistPlayer(const Ptr<structure::Player>& info,
                                                        EUserType userType,
                                                        AcBattleHeroControl* control) {
  return IsValid() ? Instance()->_registPlayer(info, userType, control) : nullptr;
}

Ptr<AcBattlePlayer> AcBattlePlayerManager::_registPlayer(const Ptr<structure::Player>& info,
                                                         EUserType userType,
                                                         AcBattleHeroControl* control) {
  if (!info || !control) return nullptr;
  const auto player = MakePtr<AcBattlePlayer>(info->user->userId);
  // The record has to be set first, because the next step reads deck, hero and group from it.
  player->SetPlayerInfo(info, userType);
  BuildDeckAndHero(*player);
  AttachHero(player, *control);

  // The owner link is set before the notices below, which ask for the owner's group and card
  // levels. When the owner registers, they already get its own values.
  if (player->IsOwner()) {
    m_battlePlayerOwner = player;
    m_battlePlayerForcus = player;
    RaiseNotice<OwnChatSetUp>(player->GroupId());
  }
  m_battlePlayerList.push_back(player);

  const int ownGroupId = GetBattlePlayerOwnerGroupId();
  Notices().playerJoined.Emit(player, ownGroupId, GetCardLevelTotalOwner());
  AcBattleBuffDebuffEffectManager::RegistPlayer(player);
  // There is no team test here: opponents are announced too, with the owner's group id beside them
  // for comparison.
  if (!player->IsOwner() && !AcBattleController::IsReplayOrSpectate()) {
    Notices().allyJoined.Emit(player, ownGroupId);
  }
  return player;
}

void AcBattlePlayerManager::BuildDeckAndHero(AcBattlePlayer& player) {
  structure::Player& info = *player.PlayerInfoLink();
  // The spare deck is written into the room record itself, so registering again with the same
  // record finds it there.
  if (!info.battleDeckInfo) {
    info.battleDeckInfo = AcCardUtility::CreateBattleDeckInfo(SpareCardIds(info.deckId));
  }
  const Ptr<AcCardDeck> deck = BuildDeck(info.battleDeckInfo);
  // The player and its hero stats share one deck object. Passing true here makes the player the
  // one that disposes it.
  player.SetupDeck(deck, true);
  player.SetupHero(BuildHero(info), deck, true);
  player.SetGroupId(info.groupId);
  player.StartBattle();
  player.EquipCardFirst();
}

void AcBattlePlayerManager::AttachHero(const Ptr<AcBattlePlayer>& player,
                                       AcBattleHeroControl& control) {
  control.SetBattlePlayer(player);
  SceneObject& body = control.Hero()->Object();
  // A body without a face controller is allowed: the face set-up is skipped and the rest still
  // runs.
  if (auto* face = body.GetComponentInChildren<AcHeroFaceTextureController>()) {
    player->SetHeroFaceTextureController(face);
    if (const AcBattleHeroParam* param = control.HeroParam()) {
      face->SetDefaultId(param->m_defaultFaceId, param->m_battleDefaultFaceId, 0);
    }
  }
  // Comes after the face link, so listeners can already reach the face through the player.
  Notices().heroBodyMade.Emit(player, body);
  AcBattleFxSetupper::SetupAura(player);
  AcBattleFxSetupper::SetupUnleash(player);
}

// The answer tells whether a manager exists, not whether a player with this id was found.
bool AcBattlePlayerManager::UnregistPlayer(int playerId) {
  if (IsValid()) Instance()->_unregistPlayer(playerId);
  return IsValid();
}

void AcBattlePlayerManager::_unregistPlayer(int playerId) {
  // Searches from the back, so if an id is registered twice the later player leaves and the
  // earlier one stays.
  const auto newest = std::find_if(m_battlePlayerList.rbegin(), m_battlePlayerList.rend(),
                                   [&](const auto& player) { return player->Id() == playerId; });
  if (newest == m_battlePlayerList.rend()) return;
  // This pointer keeps the player alive after the list lets go of it, and the iterator is of no
  // use once the list has changed.
  const Ptr<AcBattlePlayer> player = *newest;
  std::erase(m_battlePlayerList, player);
  if (m_battlePlayerOwner == player) m_battlePlayerOwner = nullptr;
  if (m_battlePlayerForcus == player) m_battlePlayerForcus = nullptr;
  player->Dispose();
}

void AcBattlePlayerManager::OnDamage(AcBattleObject* receiver, const AttackParam& attack,
                                     int damage, bool isWeak, int hpBefore) {
  const Ptr<AcBattlePlayer> player = PlayerOfBody(receiver);
  // A hero already at 0 HP takes no further hits, so nobody joins its attacker list after the
  // death.
  if (player && hpBefore >= 1) player->OnDamage(attack, damage, isWeak, hpBefore);
}

DEATH_REASON AcBattlePlayerManager::OnDeath(AcBattleObject* receiver, const AttackParam& attack,
                                            bool isWeak) {
  const Ptr<AcBattlePlayer> player = PlayerOfBody(receiver);
  // NONE leaves the choice of reason to the flags of the attack.
  return player ? player->OnDeath(attack, isWeak, DEATH_REASON::NONE) : DEATH_REASON::NONE;
}

// Ordinary kills reward the attacker's team. A fall or a suicide attack rewards the team opposing
// the attacker, which for a self-inflicted death is the victim's opponent. Titan deaths have no
// attacking hero, so the victim is used to find the team to reward. Other reasons, such as
// SUSPEND_PENALTY, change no levels.
bool AcBattlePlayerManager::KillPlayer(int attackerUserId, int deadUserId, DEATH_REASON reason) {
  const Ptr<AcBattlePlayer> attacker = GetBattlePlayerByUserId(attackerUserId);
  const Ptr<AcBattlePlayer> dead = GetBattlePlayerByUserId(deadUserId);
  switch (reason) {
    case DEATH_REASON::NORMAL_ATTACK:
    case DEATH_REASON::SKILL_ATTACK:
    case DEATH_REASON::SPECIAL_ATTACK:
      if (attacker && attacker->KillPlayer()) ShowLevelUp(*attacker);
      return attacker != nullptr;
    case DEATH_REASON::FALL_HELL:
    case DEATH_REASON::SUICIDE_ATTACK:
      if (attacker) attacker->SuicidePlayer();
      return attacker != nullptr;
    case DEATH_REASON::TITAN_BODY:
    case DEATH_REASON::TITAN_STAMP:
      if (dead) dead->SuicidePlayer();
      return dead != nullptr;
    default: return IsValid();
  }
}

bool AcBattlePlayerManager::AddHeroLevelForGroup(int groupId, int value) {
  if (!IsValid() || value < 1 || groupId == 0) return false;
  for (const Ptr<AcBattlePlayer>& player : GetTeamMemberList(groupId)) {
    player->AddLevel(1);
    ShowLevelUp(*player);
  }
  return true;
}

bool AcBattlePlayerManager::CaptureLand(int userId) {
  const Ptr<AcBattlePlayer> player = GetBattlePlayerByUserId(userId);
  return player && player->CaptureLand();
}

bool AcBattlePlayerManager::SwitchIsEnableBattleHeroAiMyself() {
  const Ptr<AcBattlePlayer> owner = GetBattlePlayerOwner();
  // The berserk debuff blocks the switch by hand; SetIsEnableBattleHeroAiMyself makes no such
  // test.
  if (!owner || (owner->HeroLink() && owner->HeroLink()->IsBerserkDebuff())) return false;
  owner->SwitchIsEnableBattleAI();
  // The state is read back and not assumed, because the switch does nothing without a hero in the
  // scene.
  Notices().stickTargetAiSwitched.Emit(owner->GetIsEnableBattleAI());
  return true;
}

void AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(bool enable) {
  const Ptr<AcBattlePlayer> owner = GetBattlePlayerOwner();
  if (!owner) return;
  owner->SetIsEnableBattleAI(enable);
  Notices().stickTargetAiSwitched.Emit(enable);
}

void AcBattlePlayerManager::SetIsInvisibleNameAi(bool invisible) {
  for (const auto& player : BattlePlayerList()) player->SetIsInvisibleNameAi(invisible);
}

// Reaches the players registered at this moment. One who joins later is not touched, so the call
// has to be made again for it.
void AcBattlePlayerManager::SetIsEnableSpecial(bool enable) {
  for (const auto& player : BattlePlayerList()) player->SetIsEnableSpecial(enable);
}

void AcBattlePlayerManager::SetIsSkipCardSkillCoolDown(bool skip) {
  for (const auto& player : BattlePlayerList()) player->SetIsSkipCardSkillCoolDown(skip);
}

void AcBattlePlayerManager::ResetLevel() {
  for (const auto& player : BattlePlayerList()) player->ResetLevel();
}

}  // namespace varnex
