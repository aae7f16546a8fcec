#pragma once

#include <memory>

#include "core/scene/component_pool.h"
#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "minigame/shooting/shooting_states.h"

namespace varnex {
class BoxCollider2D;
class PoolableEffect;
class PositionTween;
class UiRect;
}  // namespace varnex

namespace varnex::minigame::shooting {

// Which bullets may hit what: a hero's bullet only what is on the enemies' layer, an enemy's
// bullet only what is on the hero's.
class CollisionManager {
 public:
  struct Tag {
    static constexpr const char* HeroBullet = "MiniGame/Shooting/Hero/Bullet";
    static constexpr const char* EnemyBullet = "MiniGame/Shooting/Enemy/Bullet";
  };
  struct Layer {
    static int Hero();
    static int Enemy();
  };

  static bool IsHeroBullet(const SceneObject& bullet);
  static bool IsEnemyBullet(const SceneObject& bullet);
  static bool CanInvokeHitProccess(const SceneObject& bullet, const BoxCollider2D& target);
};

// Flies on until it hits what its tag lets it hit, or leaves its parent's rectangle.
class BulletController final : public Component {
 public:
  static void Describe(Schema<BulletController>& schema);

  // Called on a template. The velocity is a direction of unit length.
  BulletController& Rent(SceneObject& parent, const Vec3& localPosition, const Quat& rotation,
                         const Vec3& velocity);
  void OnHit(BoxCollider2D& collider);
  bool IsScreenOut() const;
  // The rectangle of one, centred on its anchored position, in its parent's units.
  static Rect GetWorldSpaceRect(const UiRect& transform);
  // Every pool of bullets, by template.
  static void ClearPools();

  int power = 1;

 private:
  using Pools = ComponentPool<BulletController>;

  void OnUpdate() override;
  void ReturnToPool();

  float speed = 0;
  Ref<UiRect> cachedTransform;
  Ref<UiRect> cachedParent;
  bool isHit = false;
  Vec3 velocity;
  Ptr<Pools::Pool> pool;
};

// Slides along the bottom, fires by itself, and is out at the first hit.
class HeroController final : public Component {
 public:
  static void Describe(Schema<HeroController>& schema);

  HeroController& Setup(ShootingController& owner, const Vec3& appearancePosition,
                        const Vec3& hiddenPosition, SceneObject& bulletParent,
                        HeroStateController::State initial);
  HeroStateController& StateController() const { return *m_stateController; }
  bool IsDead() const { return isDead; }

  // Flies in from the hidden place, and tells the game when it is there.
  void Appearance();
  void AppearanceImmediate();
  void HiddenImmediate();
  void Move(const Vec3& velocity);
  void Fire();
  bool CanFire() const { return currentCoolTimeSeconds <= 0; }
  void UpdateCoolTime();
  void Miss();
  void Resurrection() { isDead = false; }
  ShootingController& Owner() const { return *owner; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  float speed = 0;
  Ref<BulletController> bulletTemplate;
  float coolTimeSeconds = 0;
  Vec3 bulletOffset;
  Ref<BoxCollider2D> boxCollider;
  Ref<PositionTween> appearanceTweener;
  Ref<PoolableEffect> deadEffectTemplate;

  std::unique_ptr<HeroStateController> m_stateController;
  Ref<UiRect> cachedTransform;
  Ref<UiRect> cachedParent;
  Ref<ShootingController> owner;
  Ref<SceneObject> bulletParent;
  float currentCoolTimeSeconds = 0;
  Vec3 appearancePosition;
  Vec3 hiddenPosition;
  bool isDead = false;
  Subscription m_appearance;
};

// Drops in from the top edge, stays there, and fires at the hero.
class EnemyController final : public Component {
 public:
  static void Describe(Schema<EnemyController>& schema);

  // Called on a template.
  EnemyController& Rent(ShootingController& owner, SceneObject& enemyParent,
                        SceneObject& enemyBulletParent);
  void SetupPosition();
  void SetupFireStream();
  void DisposeFireStream() { fireStream = {}; }
  void TakeDamage(int damage);
  void Dead();
  void ReturnToPool();
  void CreateDeadEffect();

  int AcquirableScore() const { return acquirableScore; }
  int AcquirableExperience() const { return acquirableExperience; }
  bool IsDead() const { return currentHitPoint < 1; }
  // Every pool of enemies, by template.
  static void ClearPools();

 private:
  using Pools = ComponentPool<EnemyController>;

  void OnStart() override;
  void OnDestroy() override;

  int hitPoint = 1;
  Ref<PositionTween> positionTweener;
  float appearancePositionYMin = 0;
  float appearancePositionYMax = 0;
  Ref<BulletController> bulletTemplate;
  Ref<PoolableEffect> deadEffectTemplate;
  float fireIntervalSecondMax = 1;
  float fireIntervalSecondMin = 1;
  int fireIntervalLevelLimit = 1;
  int acquirableScore = 0;
  int acquirableExperience = 0;

  Ref<UiRect> cachedTransform;
  Ref<UiRect> cachedParent;
  Ref<SceneObject> bulletParent;
  Ref<ShootingController> owner;
  Ptr<Pools::Pool> pool;
  int currentHitPoint = 0;
  Subscription fireStream;
};

// Where the actors go; all four share one frame.
struct ShootingControllerParents {
  static void Describe(Schema<ShootingControllerParents>& schema);

  SceneObject& Hero() const;
  SceneObject& Enemy() const;
  SceneObject& HeroBullet() const;
  SceneObject& EnemyBullet() const;

  Ref<UiRect> hero;
  Ref<UiRect> enemy;
  Ref<UiRect> heroBullet;
  Ref<UiRect> enemyBullet;
};

// Makes the one hero, between two markers: where it plays and where it waits.
struct HeroSpawner {
  static void Describe(Schema<HeroSpawner>& schema);

  HeroController& Spawn(ShootingController& owner, SceneObject& heroParent,
                        SceneObject& bulletParent, HeroStateController::State initial) const;

  Ref<HeroController> heroTemplate;
  Ref<UiRect> appearancePosition;
  Ref<UiRect> hiddenPosition;
};

// Drops enemies in at an interval that the level shortens, never more than a limit at once.
struct EnemySpawner {
  struct SpawnElement {
    static void Describe(Schema<SpawnElement>& schema);
    Ref<EnemyController> enemyTemplate;
  };

  static void Describe(Schema<EnemySpawner>& schema);

  void Activate(ShootingController& owner, const ShootingControllerParents& parents);
  void StartSpawn(ShootingController& owner, SceneObject& enemyParent,
                  SceneObject& enemyBulletParent);

  std::vector<SpawnElement> spawnElements;
  float intervalSecondMax = 1;
  float intervalSecondMin = 1;
  int intervalLevelLimit = 1;
  int spawnLimitCount = 10;
  int currentSpawnedEnemyCount = 0;
  Subscription spawnStream;
  bool isSpawning = false;
};

// The level, which the experience of the enemies shot raises, and what it makes of a figure.
struct GameLevelDesigner {
  static void Describe(Schema<GameLevelDesigner>& schema);

  void Activate(ShootingController& owner);
  void AddExperience(int value, ShootingController& owner);
  void LevelUp(ShootingController& owner);
  // From `min` at level 0 to `max` at `levelMax` and above.
  float Evalute(float min, float max, int levelMax) const;

  int initialLevel = 0;
  // What it takes to leave each level; the last serves every higher one.
  std::vector<int> needExperiences;
  int CurrentLevel = 0;
  int experience = 0;
};

}  // namespace varnex::minigame::shooting
