/*
 * Declares a trigger that spawns effects from a list of settings and keeps a record of each. The
 * settings are described data, while the records and the owner exist only at run time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class Collider;

// Gives heroes that enter its trigger an effect in their own colours, and can take it back when
// they leave.
class AcBattleFxCollisionEnter final : public Component, public ContactListener {
 public:
  VARNEX_MEMBER_ENUM(DetectTerget, AllPlayer, ManualPlayer);
  // ExtentOwner is everyone but the owner.
  VARNEX_MEMBER_ENUM(DetectFilter, None, OwnerTeam, OwnerEnemyTeam, ExtentOwner);
  // Root is the battle's 3D root, EntryPlayer the hero that came in, and Camera the battle
  // camera's base transform.
  VARNEX_MEMBER_ENUM(EffectParent, Root, EntryPlayer, Camera);
  // With None the effect outlasts the hero's exit, but still ends when this component is disabled.
  VARNEX_MEMBER_ENUM(ExitType, None, DestroyEffect);

  struct EffectSetting {
    static void Describe(Schema<EffectSetting>& schema);

    DetectTerget m_DetectTerget = DetectTerget::AllPlayer;
    DetectFilter m_DetectFilter = DetectFilter::None;
    EffectParent m_EffectParent = EffectParent::Root;
    ExitType m_ExitType = ExitType::None;
    std::string m_EffectName;
    // Read only under EntryPlayer; if empty, the effect hangs on the hero's object.
    std::string m_EffectBone;
    Vec3 m_Position = kZero;
    Vec3 m_Rotation = kZero;
    Vec3 m_Scale = kOne;
  };

  static void Describe(Schema<AcBattleFxCollisionEnter>& schema);

  void SetOwner(AcBattleHeroControl* hero);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  struct EffectWork {
    Ref<SceneObject> m_EffectObject;
    // The hero that set the effect off, not the owner; exits are matched by it.
    int m_UserId = 0;
    bool endsOnExit = false;
  };

  bool Concerns(const EffectSetting& setting, AcBattleHeroControl& hero) const;
  void Spawn(const EffectSetting& setting, AcBattleHeroControl& hero);

  std::vector<EffectSetting> m_EffectSettings;
  std::vector<EffectWork> m_EffectWorks;
  Ref<AcBattleHeroControl> m_owner;
};

}  // namespace varnex
