#include "minigame/shooting/shooting_controller.h"

#include "app/save/save.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "minigame/score_board.h"
#include "minigame/shooting/actors.h"

namespace varnex::minigame::shooting {
namespace {

constexpr float kGameOverSeconds = 5;
constexpr float kResultSeconds = 5;
constexpr float kEffectSeconds = 1;

}  // namespace

void ShootingController::Describe(Schema<ShootingController>& schema) {
  schema.Extends<ActionCassette>();
  schema.VARNEX_FIELD(m_area).Required();
  schema.VARNEX_FIELD(m_hero).Required();
  schema.VARNEX_FIELD(deadEffectTemplate).Required();
  schema.VARNEX_FIELD(m_levelUpBanner).Required();
  schema.VARNEX_FIELD(gameStartTweener).Required();
  schema.VARNEX_FIELD(spawnElements).Required();
  schema.VARNEX_FIELD(intervalSecondMax);
  schema.VARNEX_FIELD(intervalSecondMin);
  schema.VARNEX_FIELD(intervalLevelLimit);
  schema.VARNEX_FIELD(spawnLimitCount);
  schema.VARNEX_FIELD(updateAddScore);
  schema.VARNEX_FIELD(initialLevel);
  schema.VARNEX_FIELD(needExperiences).Required();
}
VARNEX_COMPONENT(ShootingController);

Vec2 ShootingController::AreaSize() const { return m_area->Size(); }

float ShootingController::Evalute(float first, float last, int limit) const {
  return Lerp(first, last, static_cast<float>(CurrentLevel) / static_cast<float>(limit));
}

Routine ShootingController::Play() {
  for (;;) {
    for (EnemyController* enemy : Enemies()) DestroyNow(&enemy->Object());
    Scores().Reset();
    ShowTitle();
    gameStartTweener->Stop();
    co_await Step([this] { return IsTrigOnAny(); });
    Show(Screen::None);
    gameStartTweener->PlayForward();
    co_await m_hero->Appearance();
    co_await PlayOneGame();
    m_levelUpBanner->SkipToEnd();
    Show(Screen::GameOver);
    co_await ShownSeconds(this, kGameOverSeconds);
    co_await ShowResult();
  }
}

Routine ShootingController::PlayOneGame() {
  CurrentLevel = initialLevel;
  experience = 0;
  m_sinceSpawn = 0;
  while (!m_hero->IsDead()) {
    m_hero->Play(IsPressA() - IsPressB(), Time::Delta());
    Spawn(Time::Delta());
    Scores().Add(updateAddScore);
    co_await Step();
  }
}

Routine ShootingController::ShowResult() {
  Show(Screen::Ranking);
  std::vector<int> ranking = AcSave::LoadMiniGameShootingRanking();
  if (Scores().RegisterRanking(ranking)) AcSave::SaveMiniGameShootingRanking(ranking);
  float shown = 0;
  co_await Step([&] { return (shown += Time::Delta()) >= kResultSeconds || IsTrigOffAny(); });
}

// A turn that finds the area full is skipped, not put off.
void ShootingController::Spawn(float dt) {
  m_sinceSpawn += dt;
  if (m_sinceSpawn < Evalute(intervalSecondMax, intervalSecondMin, intervalLevelLimit)) return;
  m_sinceSpawn = 0;
  if (std::ssize(Enemies()) < spawnLimitCount)
    Instantiate(*Random::Pick(spawnElements), &m_area->Object());
}

std::vector<EnemyController*> ShootingController::Enemies() const {
  return m_area->GetComponentsInChildren<EnemyController>();
}

void ShootingController::OnDeadEnemy(const EnemyController& enemy) {
  CreateDeadEffect(enemy.Object());
  Scores().Add(enemy.acquirableScore);
  experience += enemy.acquirableExperience;
  const int need = needExperiences.at(std::min<size_t>(CurrentLevel, needExperiences.size() - 1));
  if (experience < need) return;
  experience -= need;
  ++CurrentLevel;
  m_sinceSpawn = 0;
  if (!m_hero->IsDead()) m_levelUpBanner->Replay();
}

void ShootingController::CreateDeadEffect(const SceneObject& at) {
  SceneObject& effect = Instantiate(*deadEffectTemplate, &m_area->Object());
  effect.SetLocalPosition(at.LocalPosition());
  Destroy(&effect, kEffectSeconds);
}

void BackgroundController::Describe(Schema<BackgroundController>& schema) {
  schema.VARNEX_FIELD(background);
  schema.VARNEX_FIELD(speed);
}
VARNEX_COMPONENT(BackgroundController);

void BackgroundController::OnCreate() {
  if (!background) background = GetComponent<UiImage>();
}

void BackgroundController::OnUpdate() {
  Rect uv = background->UvRect();
  uv.y = std::fmod(uv.y + speed * Time::Delta(), 1.0f);
  background->SetUvRect(uv);
}

}  // namespace varnex::minigame::shooting
