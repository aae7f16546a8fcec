#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattleGuiDeckHero;
class AcBattlePlayer;

// Binds the own player to the HUD's hero-skill button. Without one in the scene the operations do
// nothing.
class AcBattleDeckHeroManager final : public Singleton<AcBattleDeckHeroManager> {
 public:
  static void Describe(Schema<AcBattleDeckHeroManager>& schema);

  static bool SetBattlePlayer(Ptr<AcBattlePlayer> player);
  // Once the button and the cards have their images.
  static bool IsReady();
  static bool IsResourceLoadComplate();
  // Ignores every player but the own one.
  static void ExecSkill(const Ptr<AcBattlePlayer>& player);
  static void BlockSpecialSkill(bool block);

 private:
  static AcBattleGuiDeckHero* Button();
  Routine StateSetup();

  Ref<AcBattleGuiDeckHero> m_deckHero;
  bool m_isReady = false;
  Ptr<AcBattlePlayer> m_btlPlayerOwnerLink;
};

}  // namespace varnex
