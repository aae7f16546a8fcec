/*
 * Connects the own player to the hero-skill button and forwards skill and block calls to it.
 * SetBattlePlayer starts a routine that sets the button up a frame later and enables it once its
 * images and those of the card slots are there. The notices at the end bind hero and cards
 * together and report presses of the hero skill.
 */
#include "battle/hud/controls/battle_deck_hero_manager.h"

#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_gui_deck_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_notices.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleDeckHeroManager::Describe(Schema<AcBattleDeckHeroManager>& schema) {
  schema.VARNEX_FIELD(m_deckHero).Required();
}
VARNEX_COMPONENT(AcBattleDeckHeroManager);

AcBattleGuiDeckHero* AcBattleDeckHeroManager::Button() {
  // The one check for both a missing manager and a missing button; a non-null result also means
  // that Instance() may be used.
  return IsValid() ? Instance()->m_deckHero.Get() : nullptr;
}

bool AcBattleDeckHeroManager::SetBattlePlayer(Ptr<AcBattlePlayer> player) {
  if (!IsValid()) return false;
  Instance()->m_btlPlayerOwnerLink = std::move(player);
  Instance()->StartRoutine(Instance()->StateSetup());
  return true;
}

Routine AcBattleDeckHeroManager::StateSetup() {
  co_await NextFrame();
  // The link is read after the frame's wait, so of two players set within one frame the later one
  // is used.
  m_deckHero->Setup(m_btlPlayerOwnerLink);
  co_await Until(IsResourceLoadComplate, "the hero button's images");
  co_await Until(AcBattleDeckCardManager::IsResourceLoadComplate, "the card slots' images");
  m_deckHero->SetIsEnable(true);
  m_isReady = true;
}

bool AcBattleDeckHeroManager::IsReady() { return IsValid() && Instance()->m_isReady; }

bool AcBattleDeckHeroManager::IsResourceLoadComplate() {
  return Button() && Button()->IsCompleteResourceLoadHero();
}

void AcBattleDeckHeroManager::ExecSkill(const Ptr<AcBattlePlayer>& player) {
  if (Button() && player == Instance()->m_btlPlayerOwnerLink) Button()->ExecSkill();
}

void AcBattleDeckHeroManager::BlockSpecialSkill(bool block) {
  if (Button()) Button()->SetIsEnableSpecialSkill(!block);
}

namespace {

// The own deck binds its hero and its cards, in that order.
const bool kHearsNotices =
    HearNotice(&BattleNotices::ownDeckBound,
               [](const Ptr<AcBattlePlayer>& player) {
                 AcBattleDeckHeroManager::SetBattlePlayer(player);
                 // The player is dereferenced here, so the notice must carry one that is not null.
                 AcBattleDeckCardManager::SetDeck(player->CardDeckLink());
               }) &&
    HearNotice(&BattleNotices::heroSkillPressed, [](const Ptr<AcBattlePlayer>& player) {
      AcBattleDeckHeroManager::ExecSkill(player);
    });

}  // namespace

}  // namespace varnex
