#pragma once

#include "battle/hud/markers/battle_gui_player_damage.h"
#include "core/singleton.h"
#include "engine/base/color.h"

namespace varnex {

class UiRect;

// Shows damage and heal numbers from a pool, and jitters the picture when the own hero is hit.
class AcBattleGuiPlayerDamageManager final : public Singleton<AcBattleGuiPlayerDamageManager> {
 public:
  static void Describe(Schema<AcBattleGuiPlayerDamageManager>& schema);

  // The number's size tells how `calcPower` compares with `basePower`. False unless a battle runs.
  static bool EmitDamage(SceneObject* node, int damage, float calcPower, float basePower,
                         bool isWeak, bool isOwner, bool isHero, bool isHeal, bool overrideOffset,
                         const Vec3& offset);
  // How far from the camera those who only watch still see numbers.
  static float GetDamaveViewDistanceReplay() {
    return IsValid() ? Instance()->m_damageViewDistanceReplay : 0;
  }

  // The boxes on the screen of the numbers that show, as they stand.
  static std::vector<Rect> ShownScreenBoxes();

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  AcBattleGuiPlayerDamage& AddWidget();
  AcBattleGuiPlayerDamage& FreeWidget();
  // Every number shown but the one coming.
  std::vector<const AcBattleGuiPlayerDamage*> ShownBut(const AcBattleGuiPlayerDamage& coming) const;
  void SetGlitch(float power);
  // Whether no shown number need give way: `reaches` hold the plates, on the screen.
  bool AreAllClear(const UiRect& space, const std::vector<Rect>& reaches) const;

  Ref<AcBattleGuiPlayerDamage> m_pfbDamage;
  Color m_colHeal = kPureGreen;
  Color m_colDamage = kPureRed;
  float m_damageViewDistanceReplay = 15;
  int m_InitCacheObjectNum = 5;
  float m_glitchPower = 0;
  std::vector<Ref<AcBattleGuiPlayerDamage>> m_CachedDamageObjects;
  // Measured on the first number shown: every one has the template's.
  std::optional<AcBattleGuiPlayerDamage::Shape> m_shape;
  // Kept from frame to frame for the numbers' giving way: those shown, the plates and what lies
  // beyond the screen, and the boxes of those settled.
  std::vector<AcBattleGuiPlayerDamage*> m_shown;
  std::vector<Rect> m_plates;
  std::vector<Rect> m_settled;
};

}  // namespace varnex
