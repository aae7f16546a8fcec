#pragma once

#include "engine/scene/component.h"

namespace varnex::minigame::shooting {

class ShootingController;

// Flies straight until it hits its target or leaves the play area.
class BulletController final : public Component {
 public:
  static void Describe(Schema<BulletController>& schema);

  // Called on a template.
  void Fire(const SceneObject& from, const Vec3& direction) const;

 private:
  void OnPhysicsStep() override;
  bool Hit(const SceneObject& target) const;

  float speed = 0;
  int power = 1;
  bool isHeroBullet = false;
  Vec3 velocity;
};

// Slides along the bottom and fires by itself. One hit ends the game.
class HeroController final : public Component {
 public:
  static void Describe(Schema<HeroController>& schema);

  // Flies in from below.
  Routine Appearance();
  void Play(float direction, float dt);
  void Miss();
  bool IsDead() const { return isDead; }

 private:
  void OnCreate() override { Object().SetLocalPosition(hiddenPosition); }

  float speed = 0;
  float coolTimeSeconds = 0;
  float appearanceSeconds = 1;
  Vec3 appearancePosition;
  Vec3 hiddenPosition;
  Ref<BulletController> bulletTemplate;
  float currentCoolTimeSeconds = 0;
  bool isDead = true;
};

// Drops in from the top edge, stays, and aims at the hero.
class EnemyController final : public Component {
 public:
  static void Describe(Schema<EnemyController>& schema);

  void TakeDamage(int damage);

  int acquirableScore = 0;
  int acquirableExperience = 0;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  int hitPoint = 1;
  float appearancePositionYMin = 0;
  float appearancePositionYMax = 0;
  float fireIntervalSecondMax = 1;
  float fireIntervalSecondMin = 1;
  int fireIntervalLevelLimit = 1;
  Ref<BulletController> bulletTemplate;
  float m_restY = 0;
  float m_firePeriod = 0;
  float m_sinceShot = 0;
};

}  // namespace varnex::minigame::shooting
