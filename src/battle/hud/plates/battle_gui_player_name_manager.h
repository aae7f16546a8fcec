#pragma once

#include "battle/hud/plates/hero_plate.h"
#include "battle/presentation/screen_clearance.h"
#include "core/singleton.h"
#include "engine/base/geometry.h"

namespace varnex {

class AcBattleGuiPlayerName;
class AcFxHeroSkill;
class AcBattleGuiTrunkState;
class AcBattlePlayer;
class AcHeroActionTrunk;
class AcHeroActionTrunkControl;

// Makes and keeps the plates of heroes and trunks. Without one the operations do nothing.
class AcBattleGuiPlayerNameManager final : public Singleton<AcBattleGuiPlayerNameManager> {
 public:
  static void Describe(Schema<AcBattleGuiPlayerNameManager>& schema);

  static bool RegistBattlePlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                                 int ownCardLevelTotal);
  static void UnregistBattlePlayer(const Ptr<AcBattlePlayer>& player);
  static bool RegistTrunk(const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
                          int ownerGroupId, int ownerPlayerId);
  static void UnregistTrunk(const AcHeroActionTrunk& trunk);

  // These are about the heroes' plates only.
  static void Show() { SetIsShow(true); }
  static void Hide() { SetIsShow(false); }
  static void SetIsShow(bool isShown);
  static void StartVisible();
  static void RefreshName();
  static bool EndBattle();

  // By the hero's object id. Null without such a plate.
  static SceneObject* GetAttributeIconTransform(int heroId);
  static SceneObject* GetAttributeIconTransformOwner();
  static void ClearLastEquipCardSlotNoOwner();
  // The boxes on the screen of the heroes' plates that show, as they stood after the last frame,
  // or once they have been lifted in this one, as they stand; and how each moves.
  static const std::vector<Rect>& ShownPlateBoxes();
  static const std::vector<TextObstacles::Motion>& ShownPlateMotions();
  // The boxes on the screen within which those plates stand once this frame's lifts are done,
  // found without working out their parts: each plate's box, or one that holds it. Null before.
  static const std::vector<Rect>* StandingPlateReaches();

  // After the plates have followed their heroes: lifts each plate that would cover a nearer one,
  // and each used card that would cover a plate.
  void OnLateUpdate() override;

 private:
  class Standing;

  static void LiftCardsClearOf(Standing& standing);
  static void KeepOnScreen(AcFxHeroSkill& card);
  static std::vector<AcBattleGuiPlayerName*> PlayerPlates();
  static AcBattleGuiPlayerName* OwnPlate();
  void Enlist(HeroPlateBase& plate, const std::string& nameSuffix) const;

  Ref<AcBattleGuiPlayerName> m_pfbPlayerName;
  PlateSettings m_settings;
  std::vector<Ref<AcBattleGuiPlayerName>> m_guiPlayerNameList;
  std::vector<Ref<AcBattleGuiTrunkState>> m_guiOtherNameList;
  // Itself, with the plates' boxes of this frame gathered.
  static AcBattleGuiPlayerNameManager& Shown();

  std::vector<Rect> m_shownBoxes;
  std::vector<TextObstacles::Motion> m_shownMotions;
  int m_shownBoxesFrame = -1;
  int m_shownMotionsFrame = -1;
  std::vector<Rect> m_standingReaches;
  int m_standingFrame = -1;
};

}  // namespace varnex
