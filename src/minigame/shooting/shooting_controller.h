#pragma once

#include "minigame/action_cassette.h"

namespace varnex {
class Tween;
class UiImage;
class UiRect;
}  // namespace varnex

namespace varnex::minigame::shooting {

class EnemyController;
class HeroController;

// The vertical shooter. B and A steer; enemies come and fire faster with every level.
class ShootingController final : public ActionCassette {
 public:
  static void Describe(Schema<ShootingController>& schema);

  HeroController& Hero() const { return *m_hero; }
  Vec2 AreaSize() const;

  // Goes from `first` at level 0 to `last` at the level `limit`, and stays there.
  float Evalute(float first, float last, int limit) const;

  void OnDeadEnemy(const EnemyController& enemy);
  void CreateDeadEffect(const SceneObject& at);

 private:
  Routine Play() override;
  Routine PlayOneGame();
  Routine ShowResult();
  void Spawn(float dt);
  std::vector<EnemyController*> Enemies() const;

  Ref<UiRect> m_area;
  Ref<HeroController> m_hero;
  Ref<SceneObject> deadEffectTemplate;
  Ref<Tween> m_levelUpBanner;
  // Plays as the hero flies in.
  Ref<Tween> gameStartTweener;
  std::vector<Ref<EnemyController>> spawnElements;
  float intervalSecondMax = 1;
  float intervalSecondMin = 1;
  int intervalLevelLimit = 1;
  int spawnLimitCount = 10;
  int updateAddScore = 1;
  int initialLevel = 0;
  // What it takes to leave each level. The last serves all higher ones.
  std::vector<int> needExperiences;

  int CurrentLevel = 0;
  int experience = 0;
  float m_sinceSpawn = 0;
};

// Scrolls the picture behind the play area, as if the ship flew on.
class BackgroundController final : public Component {
 public:
  static void Describe(Schema<BackgroundController>& schema);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<UiImage> background;
  // Of the picture's height, each second.
  float speed = 0;
};

}  // namespace varnex::minigame::shooting
