/*
 * Holds the pieces of a shooting game: bullets, a hero, enemies, and the spawners and level that
 * pace them. The pieces are joined by the owner's message broker: a change of game state brings in
 * the hero, starts the enemy spawner and resets the level, while an enemy's death lowers the
 * spawner's count and adds experience, and a level-up restarts the spawn timer. Bullets, enemies
 * and effects are rented and returned, so Rent has to set again whatever the last use has changed.
 * Shots and spawns run on timers of the mini game's scheduler that end with the game.
 */
#include "minigame/shooting/actors.h"

#include "assets/effects/poolable_effect.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "minigame/mini_game_body.h"
#include "minigame/shooting/shooting_controller.h"
#include "minigame/shooting/shooting_events.h"

namespace varnex::minigame::shooting {
namespace {

using GameState = GameSystemStateController::State;

constexpr float kHeroEffectSeconds = 5;
constexpr float kEnemyEffectSeconds = 1;

// Until the next change to the game's end.
Observable<events::ChangedGameState> GameOverOf(ShootingController& owner) {
  return owner.Broker().Receive<events::ChangedGameState>().Where(
      [](const events::ChangedGameState& change) { return change.State() == GameState::GameOver; });
}

// A rented effect replays its tweens from their own scale, wherever it was left.
void PlaceEffect(PoolableEffect& effect, SceneObject& parent, const Vec3& localPosition) {
  effect.Object().SetParent(&parent, Keep::LocalPose);
  effect.Object().SetLocalPosition(localPosition);
  for (ScaleTween* tween : effect.GetComponentsInChildren<ScaleTween>()) {
    tween->Object().SetLocalScale(Vec3(1));
  }
}

}  // namespace

// --- collisions ---

int CollisionManager::Layer::Hero() { return AcMiniGameBody::LAYER_ID_HERO; }

int CollisionManager::Layer::Enemy() { return AcMiniGameBody::LAYER_ID_OBJ; }

bool CollisionManager::IsHeroBullet(const SceneObject& bullet) {
  return bullet.Tag() == Tag::HeroBullet;
}

bool CollisionManager::IsEnemyBullet(const SceneObject& bullet) {
  return bullet.Tag() == Tag::EnemyBullet;
}

// The bullet's tag says who fired, and the target's layer who can be hurt; a bullet with neither
// tag hits nothing, and neither side hits its own.
bool CollisionManager::CanInvokeHitProccess(const SceneObject& bullet,
                                            const BoxCollider2D& target) {
  if (IsHeroBullet(bullet)) return target.Object().Layer() == Layer::Enemy();
  if (IsEnemyBullet(bullet)) return target.Object().Layer() == Layer::Hero();
  return false;
}

// --- bullets ---

void BulletController::Describe(Schema<BulletController>& schema) {
  schema.VARNEX_FIELD(speed).Required();
  schema.VARNEX_FIELD(power);
}
VARNEX_COMPONENT(BulletController);

BulletController& BulletController::Rent(SceneObject& parent, const Vec3& localPosition,
                                         const Quat& rotation, const Vec3& velocity) {
  // The object that Rent is called on is the template, and the pool is looked up by it. The rented
  // copy keeps the pool so that it can be returned there.
  const Ptr<Pools::Pool> ownPool = Global<Pools>().GetPool(*this);
  BulletController& bullet = ownPool->Rent();
  bullet.Object().SetParent(&parent, Keep::LocalPose);
  bullet.cachedTransform = &UiRect::Of(bullet.Object());
  bullet.cachedParent = &UiRect::Of(parent);
  bullet.Object().SetLocalPosition(localPosition);
  // A copy that went back after a hit still has this set, and OnUpdate would then skip its
  // collisions.
  bullet.isHit = false;
  bullet.velocity = velocity;
  bullet.pool = ownPool;
  bullet.Object().SetRotation(rotation);
  return bullet;
}

void BulletController::OnUpdate() {
  // velocity is a direction here: the hero's Fire and the enemies' timer pass a unit vector, and
  // speed sets the distance per second.
  Object().SetLocalPosition(Object().LocalPosition() + velocity * speed * Time::Delta());
  if (IsScreenOut()) return ReturnToPool();
  if (isHit) return;
  for (const Ref<BoxCollider2D>& touched : GetComponent<BoxCollider2D>()->Overlapping()) {
    if (!touched || !CollisionManager::CanInvokeHitProccess(Object(), *touched)) continue;
    OnHit(*touched);
    if (isHit) return;
  }
}

Rect BulletController::GetWorldSpaceRect(const UiRect& transform) {
  const Vec2 size = transform.Size();
  // Centred on the anchored position: 20 by 10 at (100, 50) starts at (90, 45).
  return {transform.AnchoredPosition().x - size.x / 2, transform.AnchoredPosition().y - size.y / 2,
          size.x, size.y};
}

bool BulletController::IsScreenOut() const {
  return !GetWorldSpaceRect(*cachedTransform).Overlaps(GetWorldSpaceRect(*cachedParent));
}

// What it hit without the part that it is for, it flies through.
void BulletController::OnHit(BoxCollider2D& collider) {
  if (CollisionManager::IsHeroBullet(Object())) {
    auto* enemy = collider.GetComponent<EnemyController>();
    if (!enemy) return;
    enemy->TakeDamage(power);
  } else {
    auto* hero = collider.GetComponent<HeroController>();
    if (!hero) return;
    hero->Miss();
  }
  isHit = true;
  ReturnToPool();
}

void BulletController::ClearPools() { Global<Pools>().ClearAll(); }

void BulletController::ReturnToPool() {
  if (pool) pool->Return(*this);
}

// --- the hero ---

void HeroController::Describe(Schema<HeroController>& schema) {
  schema.VARNEX_FIELD(speed).Required();
  schema.VARNEX_FIELD(bulletTemplate).Required();
  schema.VARNEX_FIELD(coolTimeSeconds);
  schema.VARNEX_FIELD(bulletOffset);
  schema.VARNEX_FIELD(boxCollider).Required();
  schema.VARNEX_FIELD(appearanceTweener).Required();
  schema.VARNEX_FIELD(deadEffectTemplate).Required();
}
VARNEX_COMPONENT(HeroController);

void HeroController::OnCreate() {
  appearanceTweener->Stop();
  cachedTransform = &UiRect::Of(Object());
}

void HeroController::OnDestroy() { deadEffectTemplate->Clear(); }

HeroController& HeroController::Setup(ShootingController& game, const Vec3& appearance,
                                      const Vec3& hidden, SceneObject& bullets,
                                      HeroStateController::State initial) {
  cachedParent = &UiRect::Of(*Object().Parent());
  Object().SetLocalPosition(hidden);
  owner = &game;
  bulletParent = &bullets;
  appearancePosition = appearance;
  hiddenPosition = hidden;
  // Made after owner, parents and positions are filled in, so a state that acts at once finds
  // them, and before the subscription, whose handler uses it.
  m_stateController = std::make_unique<HeroStateController>(*this, initial);
  game.Broker().Receive<events::ChangedGameState>().Subscribe(
      this, [this](const events::ChangedGameState& change) {
        if (change.State() == GameState::Game) {
          m_stateController->Change(HeroStateController::State::Game);
        } else if (change.State() == GameState::AppearanceHero) {
          m_stateController->Change(HeroStateController::State::Appearance);
        }
      });
  return *this;
}

void HeroController::Appearance() {
  appearanceTweener->from = hiddenPosition;
  appearanceTweener->to = appearancePosition;
  appearanceTweener->PlayForward();
  m_appearance = appearanceTweener->Finished().Subscribe([this] {
    // Let go before publishing, so that a listener that starts another entrance keeps its new
    // subscription.
    m_appearance = {};
    owner->Broker().Publish(events::AppearancedHero::Get());
  });
}

void HeroController::AppearanceImmediate() { Object().SetLocalPosition(appearancePosition); }

void HeroController::HiddenImmediate() {
  appearanceTweener->Stop();
  Object().SetLocalPosition(hiddenPosition);
}

// Stops at the edges of its parent, less its own width.
void HeroController::Move(const Vec3& way) {
  Vec3 position = Object().LocalPosition() + way * speed * Time::Delta();
  const float limit =
      cachedParent->AnchoredPosition().x - boxCollider->Size().x + cachedParent->Width() * 0.5f;
  // With the parent at 0 and 600 wide, and a collider of 40, the limit is 260. std::clamp needs it
  // not to be negative, so half the parent's width must then be at least the collider's width.
  position.x = std::clamp(position.x, -limit, limit);
  Object().SetLocalPosition(position);
}

// Starts the cool time but does not test it. UpdateCoolTime lets it run below zero, so a caller
// has to look for zero or less, not for exactly zero.
void HeroController::Fire() {
  bulletTemplate->Rent(*bulletParent, Object().LocalPosition() + bulletOffset, Quat{1, 0, 0, 0},
                       {0, 1, 0});
  currentCoolTimeSeconds = coolTimeSeconds;
}

void HeroController::UpdateCoolTime() { currentCoolTimeSeconds -= Time::Delta(); }

// No second life: one hit ends the game.
void HeroController::Miss() {
  if (std::exchange(isDead, true)) return;
  // The effect hangs on the parent and takes its position before the state turns to Hidden, so it
  // stays where the hero was hit.
  PoolableEffect& effect = deadEffectTemplate->Rent();
  PlaceEffect(effect, *Object().Parent(), Object().LocalPosition());
  effect.RePlayTweeners().ReturnByTimer(kHeroEffectSeconds, owner->ActiveMiniGameScheduler());
  m_stateController->Change(HeroStateController::State::Hidden);
  owner->ChangeState(GameState::GameOver);
}

// --- enemies ---

void EnemyController::Describe(Schema<EnemyController>& schema) {
  schema.VARNEX_FIELD(hitPoint);
  schema.VARNEX_FIELD(positionTweener).Required();
  schema.VARNEX_FIELD(appearancePositionYMin);
  schema.VARNEX_FIELD(appearancePositionYMax);
  schema.VARNEX_FIELD(bulletTemplate).Required();
  schema.VARNEX_FIELD(deadEffectTemplate).Required();
  schema.VARNEX_FIELD(fireIntervalSecondMax);
  schema.VARNEX_FIELD(fireIntervalSecondMin);
  schema.VARNEX_FIELD(fireIntervalLevelLimit);
  schema.VARNEX_FIELD(acquirableScore);
  schema.VARNEX_FIELD(acquirableExperience);
}
VARNEX_COMPONENT(EnemyController);

void EnemyController::ClearPools() { Global<Pools>().ClearAll(); }

EnemyController& EnemyController::Rent(ShootingController& game, SceneObject& enemyParent,
                                       SceneObject& enemyBulletParent) {
  const Ptr<Pools::Pool> ownPool = Global<Pools>().GetPool(*this);
  EnemyController& enemy = ownPool->Rent();
  enemy.Object().SetParent(&enemyParent, Keep::LocalPose);
  enemy.cachedTransform = &UiRect::Of(enemy.Object());
  enemy.cachedParent = &UiRect::Of(enemyParent);
  enemy.bulletParent = &enemyBulletParent;
  enemy.owner = &game;
  // SetupPosition reads the two cached rectangles, and SetupFireStream the owner and the bullet
  // parent, so both calls come after those are set.
  enemy.SetupPosition();
  enemy.pool = ownPool;
  enemy.currentHitPoint = enemy.hitPoint;
  enemy.SetupFireStream();
  return enemy;
}

// Just above the top edge, anywhere along it, and then down by a random way.
void EnemyController::SetupPosition() {
  const Vec2 area = cachedParent->Size();
  const Vec2 own = cachedTransform->Size();
  // An area of 600 by 800 and an enemy of 40 by 40 give x from -280 to 280 and a start of 420; a
  // drop of 100 then ends at 320.
  const float reach = area.x / 2 - own.x / 2;
  const float x = Random::Range(-reach, reach);
  const float start = area.y / 2 + own.y / 2;
  const float drop = Random::Range(appearancePositionYMin, appearancePositionYMax);
  Object().SetLocalPosition({x, start, 0});
  positionTweener->from = {x, start, 0};
  positionTweener->to = {x, start - drop, 0};
  positionTweener->PlayForward();
}

// Aims each shot at where the hero is then; the first comes one period after it is placed.
void EnemyController::SetupFireStream() {
  // fireIntervalSecondMax is the value at level 0 and fireIntervalSecondMin the one at the level
  // limit, so shots come faster as the level rises. The period is fixed for this rent; a level-up
  // changes it only for enemies placed later.
  const float period = owner->GameLevelDesigner().Evalute(
      fireIntervalSecondMax, fireIntervalSecondMin, fireIntervalLevelLimit);
  fireStream = Observe::Timer(period, period, owner->ActiveMiniGameScheduler())
                   .TakeUntil(GameOverOf(*owner))
                   .TakeUntil(Observe::Destroyed(&Object()))
                   .Subscribe([this](int) {
                     const Vec3 aim = owner->Hero().Object().Position() - Object().Position();
                     // The enemy's local position is used as it is under the bullet parent, so the
                     // two parents need the same origin and scale for the shot to start at the
                     // enemy.
                     bulletTemplate->Rent(*bulletParent, Object().LocalPosition(), Quat{1, 0, 0, 0},
                                          Normalize(aim));
                   });
}

// Hits after the last one only lower the count.
void EnemyController::TakeDamage(int damage) {
  // With 1 point left, a bullet of power 3 leaves -2 and calls Dead; the next hit finds wasAlive
  // false and does not call it again.
  const bool wasAlive = currentHitPoint > 0;
  currentHitPoint -= damage;
  if (wasAlive && IsDead()) Dead();
}

void EnemyController::Dead() {
  // The copy is already returned while the listeners of DeadEnemy read it and the effect takes its
  // position. A listener must therefore not rent an enemy at once: it could get this one and move
  // it.
  ReturnToPool();
  owner->Broker().Publish(events::DeadEnemy::Get(this));
  CreateDeadEffect();
}

void EnemyController::ReturnToPool() {
  // Without this the timer would go on firing from a copy that has been returned.
  DisposeFireStream();
  if (pool) pool->Return(*this);
}

void EnemyController::CreateDeadEffect() {
  PoolableEffect& effect = deadEffectTemplate->Rent();
  PlaceEffect(effect, cachedParent->Object(), Object().LocalPosition());
  effect.RePlayTweeners().ReturnByTimer(kEnemyEffectSeconds, owner->ActiveMiniGameScheduler());
}

// Its listener outlives each rent, and acts only while it is out.
void EnemyController::OnStart() {
  owner->Broker().Receive<events::ChangedGameState>().Subscribe(
      this, [this](const events::ChangedGameState& change) {
        if (change.State() == GameState::Title && Object().IsActive()) ReturnToPool();
      });
}

void EnemyController::OnDestroy() { deadEffectTemplate->Clear(); }

// --- spawners and the level ---

void HeroSpawner::Describe(Schema<HeroSpawner>& schema) {
  schema.VARNEX_FIELD(heroTemplate).Required();
  schema.VARNEX_FIELD(appearancePosition).Required();
  schema.VARNEX_FIELD(hiddenPosition).Required();
}

HeroController& HeroSpawner::Spawn(ShootingController& owner, SceneObject& heroParent,
                                   SceneObject& bulletParent,
                                   HeroStateController::State initial) const {
  HeroController& hero = Instantiate(*heroTemplate, &heroParent);
  return hero.Setup(owner, appearancePosition->Object().LocalPosition(),
                    hiddenPosition->Object().LocalPosition(), bulletParent, initial);
}

void EnemySpawner::SpawnElement::Describe(Schema<SpawnElement>& schema) {
  schema.VARNEX_FIELD(enemyTemplate).Required();
}

void EnemySpawner::Describe(Schema<EnemySpawner>& schema) {
  schema.VARNEX_FIELD(spawnElements).Required();
  schema.VARNEX_FIELD(intervalSecondMax);
  schema.VARNEX_FIELD(intervalSecondMin);
  schema.VARNEX_FIELD(intervalLevelLimit);
  schema.VARNEX_FIELD(spawnLimitCount);
}

// A level-up restarts the interval at the new level's length, but only in a game: an enemy that a
// bullet still in flight shoots after the end does not bring enemies back.
void EnemySpawner::Activate(ShootingController& owner, const ShootingControllerParents& parents) {
  // The handlers keep hold of the spawner, owner and parents without owning them, so spawner and
  // parents must live as long as the owner that the subscriptions are tied to.
  MessageBroker& broker = owner.Broker();
  broker.Receive<events::ChangedGameState>().Subscribe(
      &owner, [this, &owner, &parents](const events::ChangedGameState& change) {
        isSpawning = change.State() == GameState::Game;
        if (!isSpawning) return;
        // Enemies sent back at the title publish no DeadEnemy, so the count does not fall to zero
        // by itself.
        currentSpawnedEnemyCount = 0;
        StartSpawn(owner, parents.Enemy(), parents.EnemyBullet());
      });
  broker.Receive<events::GameLevelUp>().Subscribe(
      &owner, [this, &owner, &parents](const events::GameLevelUp&) {
        if (isSpawning) StartSpawn(owner, parents.Enemy(), parents.EnemyBullet());
      });
  broker.Receive<events::DeadEnemy>().Subscribe(
      &owner, [this](const events::DeadEnemy&) { --currentSpawnedEnemyCount; });
}

// A turn that finds the area full is skipped, not put off.
void EnemySpawner::StartSpawn(ShootingController& owner, SceneObject& enemyParent,
                              SceneObject& enemyBulletParent) {
  // The first enemy comes after a whole period, and so does the first one after a level-up: with
  // the period at 2 seconds, levels gained less than 2 seconds apart put it off again.
  const float period =
      owner.GameLevelDesigner().Evalute(intervalSecondMax, intervalSecondMin, intervalLevelLimit);
  spawnStream = Observe::Timer(period, period, owner.ActiveMiniGameScheduler())
                    .TakeUntil(GameOverOf(owner))
                    .TakeUntil(Observe::Destroyed(&owner.Object()))
                    .Subscribe([this, &owner, &enemyParent, &enemyBulletParent](int) {
                      if (currentSpawnedEnemyCount >= spawnLimitCount) return;
                      const SpawnElement& element = Random::Pick(spawnElements);
                      element.enemyTemplate->Rent(owner, enemyParent, enemyBulletParent);
                      ++currentSpawnedEnemyCount;
                    });
}

void GameLevelDesigner::Describe(Schema<GameLevelDesigner>& schema) {
  schema.VARNEX_FIELD(initialLevel);
  schema.VARNEX_FIELD(needExperiences).Required();
}

void GameLevelDesigner::Activate(ShootingController& owner) {
  MessageBroker& broker = owner.Broker();
  broker.Receive<events::ChangedGameState>().Subscribe(
      &owner, [this](const events::ChangedGameState& change) {
        // The reset at the title means that a game reached from there has the initial level in
        // place before the spawner's handler for Game reads it, whichever handler runs first.
        if (change.State() != GameState::Title && change.State() != GameState::Game) return;
        CurrentLevel = initialLevel;
        experience = 0;
      });
  broker.Receive<events::DeadEnemy>().Subscribe(
      &owner, [this, &owner](const events::DeadEnemy& dead) {
        AddExperience(dead.Enemy().AcquirableExperience(), owner);
      });
}

// At most one level a kill.
void GameLevelDesigner::AddExperience(int value, ShootingController& owner) {
  experience += value;
  // Checked first because size() - 1 would wrap round on an empty list; no levels are gained then.
  if (needExperiences.empty()) return;
  // Indexed by the current level, with the last entry used for levels beyond the list. With needs
  // of 10 and 20, 25 points at level 0 give level 1 and leave 15, so 5 more reach level 2.
  const int need = needExperiences.at(
      std::min(needExperiences.size() - 1, static_cast<size_t>(std::max(CurrentLevel, 0))));
  if (experience < need) return;
  experience -= need;
  LevelUp(owner);
}

void GameLevelDesigner::LevelUp(ShootingController& owner) {
  // Raised before publishing, as the spawner works out its new period from it in the handler.
  ++CurrentLevel;
  owner.Broker().Publish(events::GameLevelUp::Get());
}

// min is the value at level 0 and max the one at levelMax, whichever is larger: from 3 to 1 with a
// limit of 10, level 5 gives 2 and level 20 gives 1. A limit of zero or less gives max.
float GameLevelDesigner::Evalute(float min, float max, int levelMax) const {
  const float ratio =
      levelMax > 0 ? std::min(1.0f, static_cast<float>(CurrentLevel) / levelMax) : 1.0f;
  return (max - min) * ratio + min;
}

}  // namespace varnex::minigame::shooting
