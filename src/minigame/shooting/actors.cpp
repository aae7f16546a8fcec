#include "minigame/shooting/actors.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/schema.h"
#include "minigame/shooting/shooting_controller.h"

namespace varnex::minigame::shooting {
namespace {

constexpr float kDropSpeed = 400;

ShootingController& GameOf(const Component& actor) {
  return *Ref(actor.GetComponentInParent<ShootingController>());
}

Vec2 SizeOf(const Component& actor) {
  return actor.Object().RequireComponent<BoxCollider2D>().Size();
}

}  // namespace

void BulletController::Describe(Schema<BulletController>& schema) {
  schema.VARNEX_FIELD(speed).Required();
  schema.VARNEX_FIELD(power);
  schema.VARNEX_FIELD(isHeroBullet);
}
VARNEX_COMPONENT(BulletController);

void BulletController::Fire(const SceneObject& from, const Vec3& direction) const {
  BulletController& bullet = Instantiate(*this, from.Parent());
  bullet.Object().SetLocalPosition(from.LocalPosition());
  bullet.velocity = direction * speed;
}

void BulletController::OnPhysicsStep() {
  const Vec3 position = Object().LocalPosition() + velocity * Time::Delta();
  Object().SetLocalPosition(position);
  const Vec2 reach = (GameOf(*this).AreaSize() + SizeOf(*this)) * 0.5f;
  const bool isScreenOut = std::abs(position.x) > reach.x || std::abs(position.y) > reach.y;
  const auto touched = GetComponent<BoxCollider2D>()->Overlapping();
  if (isScreenOut ||
      std::ranges::any_of(touched, [this](const auto& box) { return box && Hit(box->Object()); })) {
    DestroyNow(&Object());
  }
}

bool BulletController::Hit(const SceneObject& target) const {
  auto* enemy = isHeroBullet ? target.GetComponent<EnemyController>() : nullptr;
  auto* hero = isHeroBullet ? nullptr : target.GetComponent<HeroController>();
  if (enemy) enemy->TakeDamage(power);
  if (hero) hero->Miss();
  return enemy || hero;
}

void HeroController::Describe(Schema<HeroController>& schema) {
  schema.VARNEX_FIELD(speed).Required();
  schema.VARNEX_FIELD(coolTimeSeconds);
  schema.VARNEX_FIELD(appearanceSeconds);
  schema.VARNEX_FIELD(appearancePosition);
  schema.VARNEX_FIELD(hiddenPosition);
  schema.VARNEX_FIELD(bulletTemplate).Required();
}
VARNEX_COMPONENT(HeroController);

Routine HeroController::Appearance() {
  for (float elapsed = 0; elapsed < appearanceSeconds; elapsed += Time::Delta()) {
    Object().SetLocalPosition(
        Lerp(hiddenPosition, appearancePosition, elapsed / appearanceSeconds));
    co_await ShownStep(*this);
  }
  Object().SetLocalPosition(appearancePosition);
  isDead = false;
}

void HeroController::Play(float direction, float dt) {
  const float limit = GameOf(*this).AreaSize().x * 0.5f - SizeOf(*this).x;
  Vec3 position = Object().LocalPosition();
  position.x = std::clamp(position.x + direction * speed * dt, -limit, limit);
  Object().SetLocalPosition(position);
  if (currentCoolTimeSeconds <= 0) {
    bulletTemplate->Fire(Object(), kUp);
    currentCoolTimeSeconds = coolTimeSeconds;
  }
  currentCoolTimeSeconds -= dt;
}

void HeroController::Miss() {
  if (std::exchange(isDead, true)) return;
  GameOf(*this).CreateDeadEffect(Object());
  Object().SetLocalPosition(hiddenPosition);
}

void EnemyController::Describe(Schema<EnemyController>& schema) {
  schema.VARNEX_FIELD(hitPoint);
  schema.VARNEX_FIELD(acquirableScore);
  schema.VARNEX_FIELD(acquirableExperience);
  schema.VARNEX_FIELD(appearancePositionYMin);
  schema.VARNEX_FIELD(appearancePositionYMax);
  schema.VARNEX_FIELD(fireIntervalSecondMax);
  schema.VARNEX_FIELD(fireIntervalSecondMin);
  schema.VARNEX_FIELD(fireIntervalLevelLimit);
  schema.VARNEX_FIELD(bulletTemplate).Required();
}
VARNEX_COMPONENT(EnemyController);

void EnemyController::OnStart() {
  const ShootingController& game = GameOf(*this);
  const float reach = (game.AreaSize().x - SizeOf(*this).x) * 0.5f;
  const float top = (game.AreaSize().y + SizeOf(*this).y) * 0.5f;
  Object().SetLocalPosition({Random::Range(-reach, reach), top, 0});
  m_restY = top - Random::Range(appearancePositionYMin, appearancePositionYMax);
  m_firePeriod = game.Evalute(fireIntervalSecondMax, fireIntervalSecondMin, fireIntervalLevelLimit);
}

void EnemyController::OnPhysicsStep() {
  Vec3 position = Object().LocalPosition();
  position.y = MoveTowards(position.y, m_restY, kDropSpeed * Time::Delta());
  Object().SetLocalPosition(position);
  const HeroController& hero = GameOf(*this).Hero();
  m_sinceShot += Time::Delta();
  if (hero.IsDead() || m_sinceShot < m_firePeriod) return;
  m_sinceShot -= m_firePeriod;
  bulletTemplate->Fire(Object(), Normalize(hero.Object().LocalPosition() - position));
}

void EnemyController::TakeDamage(int damage) {
  hitPoint -= damage;
  if (hitPoint > 0) return;
  GameOf(*this).OnDeadEnemy(*this);
  DestroyNow(&Object());
}

}  // namespace varnex::minigame::shooting
