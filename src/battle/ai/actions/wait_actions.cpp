// Actions that keep time.

#include "battle/ai/bot_task.h"
#include "battle/rules/queries/hero_queries.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace varnex::bots {
namespace {

using enum TaskStatus;

// Waits until an enemy comes within a straight `Range` and targets it, or until the time is up.
class BtActSearchingEnemyAndWait final : public BotTask {
 public:
  static void Describe(Schema<BtActSearchingEnemyAndWait>& schema) {
    schema.Extends<BotTask>();
    schema.Field("Range", &BtActSearchingEnemyAndWait::m_range);
    schema.VARNEX_FIELD(WaitTime);
    schema.VARNEX_FIELD(IsTargetingEnemy);
  }

 private:
  static constexpr float searchInterval = 0.1f;

  void OnStart() override {
    totalElapsedTime = 0;
    // The largest float makes the first update search at once instead of after an interval.
    elapsedTimeAfterLastSearch = kLargestFloat;
  }

  TaskStatus Evaluate(Bot& bot) override {
    // With updates 0.04 seconds apart, the time since a search reads 0.04, 0.08 and 0.12, so every
    // third update searches.
    if (elapsedTimeAfterLastSearch >= searchInterval) {
      if (const Ptr<AcBattlePlayer> enemy = Search(bot)) {
        // An enemy that GoFor refuses ends the wait as a failure, and IsTargetingEnemy keeps its
        // old value.
        if (!bot.GoFor(enemy)) return Failure;
        IsTargetingEnemy.SetValue(true);
        return Success;
      }
      elapsedTimeAfterLastSearch = 0;
    }
    IsTargetingEnemy.SetValue(false);
    // The time is checked after the search, so even a WaitTime of 0 searches once.
    if (totalElapsedTime >= WaitTime.Value()) return Success;
    totalElapsedTime += Time::Delta();
    elapsedTimeAfterLastSearch += Time::Delta();
    return Running;
  }

  Ptr<AcBattlePlayer> Search(Bot& bot) const {
    // Squared lengths are compared to spare the root. With a range of 5 the limit is 25, and an
    // enemy 3 and 4 away along two axes is just included.
    const float limit = m_range.Value() * m_range.Value();
    return Cheapest(bot.Living(Side::Enemy), [&](const AcBattlePlayer& enemy) {
      const float squared = SqrLength(enemy.HeroLink()->Position() - bot.Position());
      return squared <= limit ? std::optional(squared) : std::nullopt;
    });
  }

  Shared<float> m_range;
  Shared<float> WaitTime;
  Shared<bool> IsTargetingEnemy;
  float totalElapsedTime = 0;
  float elapsedTimeAfterLastSearch = 0;
};
VARNEX_TASK(BtActSearchingEnemyAndWait);

// Succeeds for as long as the blackboard's target is worth pursuing, and may swap it for an enemy.
class BtActWaitTargettingEnd final : public BotTask {
  static constexpr float kPatience = 5;

  // The task answers on each update and does not report Running. With no OnStart to clear it,
  // m_elapsedTime carries over from one run to the next.
  TaskStatus Evaluate(Bot& bot) override {
    const Ref<AcBattleObject> target = bot.board.TargetBattleObjectLink;
    const auto* hero = target.As<AcBattleHero>();
    if (hero && hero->IsHpZero()) return Failure;
    const auto* land = target.As<AcStageLand>();
    // A target that is neither land nor hero is pursued for as long as it exists.
    const bool goesOn = land ? WatchLand(bot, *land) : hero ? WatchHero(bot) : target != nullptr;
    if (!goesOn) m_elapsedTime = 0;
    return StatusOf(goesOn);
  }

  bool WatchLand(Bot& bot, const AcStageLand& land) {
    // Once the land belongs to the bot's team, the bot lingers for up to kPatience seconds before
    // the pursuit ends.
    if (land.CompleteGroupId() == bot.group) return Advance() <= kPatience;
    // An enemy or free land is pursued while unguarded. When guarded, the pursuit goes on only if
    // there is an enemy to switch to.
    return !land.IsGuardingArea() || SwitchToNearestEnemy(bot);
  }

  // After five seconds the pursuit ends, and the next one follows the nearest enemy.
  bool WatchHero(Bot& bot) {
    if (Advance() < kPatience) return true;
    SwitchToNearestEnemy(bot);
    // False is returned even after a switch, so that Evaluate resets the timer and the new target
    // gets its full time.
    return false;
  }

  float Advance() { return m_elapsedTime += AcGameTimer::Game().deltaTime(); }

  // If no usable enemy is found, the old link stays in place.
  static bool SwitchToNearestEnemy(Bot& bot) {
    const Ptr<AcBattlePlayer> enemy = AcBattleUtility::GetHeroNearest(bot.hero, bot.group, true);
    if (!enemy || !enemy->IsHeroControllerLinked()) return false;
    bot.board.TargetBattleObjectLink = enemy->HeroLink();
    return true;
  }

  float m_elapsedTime = 0;
};
VARNEX_TASK(BtActWaitTargettingEnd);

// A wait that neither slow motion nor stopped time affects.
class WaitUnscaled final : public Task {
 public:
  static void Describe(Schema<WaitUnscaled>& schema) {
    schema.VARNEX_FIELD(waitTime);
    schema.VARNEX_FIELD(randomWait);
    schema.VARNEX_FIELD(randomWaitMin);
    schema.VARNEX_FIELD(randomWaitMax);
  }

 private:
  void OnStart() override {
    startTime = Time::UnscaledNow();
    // The random time is drawn once per start, so OnUpdate measures against a fixed duration.
    waitDuration = randomWait.Value() ? Random::Range(randomWaitMin.Value(), randomWaitMax.Value())
                                      : waitTime.Value();
  }

  TaskStatus OnUpdate() override {
    // The comparison is strict. A wait of 1 that starts at 10 is still running at exactly 11 and
    // succeeds on the first update after it.
    return startTime + waitDuration < Time::UnscaledNow() ? Success : Running;
  }

  Shared<float> waitTime{1};
  Shared<bool> randomWait;
  Shared<float> randomWaitMin{1};
  Shared<float> randomWaitMax{1};
  float waitDuration = 0;
  float startTime = 0;
};
VARNEX_TASK(WaitUnscaled);

}  // namespace
}  // namespace varnex::bots
