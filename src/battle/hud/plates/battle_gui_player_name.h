/*
 * Declares a hero's plate, which the name manager instantiates, sets up, lifts clear of nearer
 * plates and destroys. Setup hands over the player and the settings; UpdatePlate, an override of a
 * base class hook, then takes the hero and the camera. The last card slot and hero level stay in
 * the object between calls.
 */
#pragma once

#include "battle/hud/plates/hero_plate.h"

namespace varnex {

class AcBattleHero;
class AcBattlePlayer;
class Camera;
class Tween;
class UiImage;
class UiText;

// The plate over a hero: name, life, level and attribute.
class AcBattleGuiPlayerName final : public HeroPlateBase {
 public:
  static void Describe(Schema<AcBattleGuiPlayerName>& schema);

  // The manager calls this right after instantiation, before the plate is enlisted for sorting and
  // stored in its list.
  void SetupBattlePlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId, int ownCardLevelTotal,
                         const PlateSettings& settings);
  void RefreshName() const;
  bool IsTargetHero(int objectId) const;
  // Gives a reference, so it is the manager that reports a missing plate, as null.
  SceneObject& GetAttributeIconTransform() const;
  // Has it rebuild as after a change of card.
  void ClearLastEquipCardSlotNo() { m_lastEquipCardSlotNo = -1; }

 private:
  void UpdatePlate(const AcBattleHero& hero, const Camera& camera) override;
  void ShowRivalMark(bool isRival) const;
  void WatchCardAndLevel();
  Routine Build(float delay);
  void ShowEquipment() const;
  void ShowLife(const AcBattleHero& hero) const;
  void ShowFromAbove(const AcBattleHero& hero, const Camera& camera);
  bool ShowsAttribute(const AcBattleHero& hero) const;

  Ref<UiImage> m_imgAttributeType;
  // One of each for either layout.
  std::vector<Ref<UiText>> m_txtNames;
  std::vector<Ref<UiImage>> m_imgNameBases;
  std::vector<Ref<UiImage>> m_imgDeamonIcons;
  Ref<UiText> m_txtStarCount;
  Ref<Tween> m_twScale;
  std::vector<Ref<SceneObject>> m_goListLive;
  std::vector<Ref<SceneObject>> m_goListDeath;
  Ref<UiImage> m_imageSuspendPenaltyDeath;
  Ref<UiImage> m_imgPlayerIcon;
  Ref<UiImage> m_imgRankIcon;

  RoutineHandle m_build;
  int m_lastEquipCardSlotNo = 0;
  int m_lastHeroLevel = 0;
};

}  // namespace varnex
