// The driver's view of a battle: starting one without the menus, autoplay and statistics.

#include <optional>

#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/flow/offline/offline_battle.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_buffs.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/formulas/damage_formula.h"
#include "battle/stage/land/stage_land.h"
#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/scene/scene.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/single/single_tables.h"

namespace varnex::drive {
namespace {

constexpr float kLoadSeconds = 60;
// Words 0 to 2 are the mode, the own hero and the stage, so bots start at word 3.
constexpr size_t kFirstBotWord = 3;
// The first three bots are enemies and the rest allies, so a full battle has three enemies and two
// allies.
constexpr size_t kEnemyCount = 3;
constexpr size_t kBotCount = 5;

// How long the battles that `battle` starts last, for scripts that need no whole battle to see one
// end.
struct BattleLength {
  // Starts from the default of OfflineBattle itself, so the two agree until battle-seconds changes
  // this one.
  int seconds = OfflineBattle{}.seconds;
};

OfflineBattle ParseBattle(const Arguments& arguments) {
  const std::string& mode = arguments.Word(0);
  if (mode != "single" && mode != "trial") throw CommandError("expected single or trial");
  OfflineBattle battle{.isTrial = mode == "trial", .seconds = Global<BattleLength>().seconds};
  if (arguments.Count() > 1) battle.own.heroId = arguments.Integer(1);
  if (arguments.Count() > 2) battle.stageId = arguments.Integer(2);
  // Naming one bot turns off the default line-up. "single 1 2 7 8" has five words, so it gives two
  // bots, both enemies and no ally, while "single 1 2" gives all five with their default hero.
  // Nine words would mean six bots and fail.
  const bool namesBots = arguments.Count() > kFirstBotWord;
  const size_t botCount = namesBots ? arguments.Count() - kFirstBotWord : kBotCount;
  if (botCount > kBotCount) throw CommandError("a battle has at most five bots");
  for (size_t i = 0; i < botCount; ++i) {
    OfflineBattle::Fighter bot;
    if (namesBots) bot.heroId = arguments.Integer(kFirstBotWord + i);
    (i < kEnemyCount ? battle.enemies : battle.allies).push_back(bot);
  }
  return battle;
}

std::string Battle(const Arguments& arguments) {
  const OfflineBattle battle = ParseBattle(arguments);
  // Both tables must be in before the battle is prepared, so the command can be given right after
  // the start.
  StepUntil(
      [] { return AcMasterDataSingleBot::IsLoaded() && AcMasterDataSingleChallenge::IsLoaded(); },
      kLoadSeconds, "the tables");
  // A battle under way ends with the scene change, before the new one can start.
  const Ref<IBattleFlow> previous = AcBattleController::BattleManager();
  // The battle under way is noted above before anything changes, and the new one is prepared
  // before its scene is asked for.
  PrepareOfflineBattle(battle);
  Scenes::Load(AcSceneNameDefine::Game);
  // The constant link is never reassigned here, so this wait relies on it reading as null once the
  // old battle is gone. With no battle before, it is null from the start and nothing holds the
  // command up.
  StepUntil([&] { return !previous; }, kLoadSeconds, "the end of the battle before");
  // Passed as the condition itself, so it is called again and again until it returns true. It
  // comes after the wait above so that it does not act on the old battle.
  StepUntil(PassBattleIntro, kLoadSeconds, "the battle's start");
  return {};
}

std::string SetBattleSeconds(const Arguments& arguments) {
  const int seconds = arguments.Integer(0);
  if (seconds < 1) throw CommandError("a battle lasts a second at least");
  // ParseBattle copies this value when a battle is started, so it has to be set before "battle"
  // and leaves a battle already started as it is.
  Global<BattleLength>().seconds = seconds;
  return {};
}

std::string Autoplay(const Arguments& arguments) {
  const std::string& word = arguments.Word(0);
  if (word != "on" && word != "off") throw CommandError("expected on or off");
  // Checked before the switch is touched, so that a script which asks too early fails instead of
  // going on without autoplay.
  if (!AcBattlePlayerManager::IsBattlePlayerOwnerSetted())
    throw CommandError("there is no own hero");
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(word == "on");
  return {};
}

std::string WaitEnd(const Arguments& arguments) {
  constexpr float kDefaultSeconds = 300;
  // The optional word replaces the 300 seconds. Running out of time fails the command, so a script
  // can tell an end from a timeout.
  StepUntil([] { return Flow().IsGameEnded(); }, arguments.NumberOr(0, kDefaultSeconds),
            "the battle's end");
  return {};
}

// What each tick of the hero's poison does as this device works it out, if it is poisoned: the HP
// that it takes, and whether it would heal instead.
std::optional<Json> PoisonTick(const AcBattlePlayer& player) {
  using namespace MASTER_CARD_ID;
  // A player may have no hero control at the moment, which reads the same as not being poisoned.
  const Ref<AcBattleHeroControl> control = player.HeroControlLink();
  if (!control) return std::nullopt;
  for (const BuffDebuffPtr& entry : control->Hero()->GetBuffDebuffList()) {
    // Either kind of damage over time counts. The first such entry in the list is described and
    // later ones are not added to it.
    if (entry->EffectId() != SKILL_DAMAGE_OVER_TIME &&
        entry->EffectId() != SKILL_DAMAGE_OVER_TIME_SUICIDE)
      continue;
    const AttackParam& tick = entry->additionalAttackParam;
    // The formula gets the hero's own control and player along with the attack stored in the
    // debuff.
    const AcBattleUtility::DamageAmount amount =
        AcBattleUtility::CalcAttackPower(tick, control, control->BattlePlayer());
    Json described = Json::Object();
    // The sum of both parts, so a power of 40 and a fixed power of 5 give 45. It is given in the
    // same way when the tick heals, so read it together with "heals".
    described.Set("takes", amount.power + amount.fixPower);
    described.Set("heals", tick.HasAttr(battle::ATK_ATTR::HEAL));
    return described;
  }
  return std::nullopt;
}

// The HP that each tick of the hero's heal over time gives it, if it has one.
std::optional<int> HealTick(const AcBattleHero& hero) {
  // As with poison, the first matching entry decides, and no entry gives no value rather than
  // zero.
  for (const BuffDebuffPtr& entry : hero.GetBuffDebuffList()) {
    if (entry->EffectId() == MASTER_CARD_ID::SKILL_LIFE)
      return HeroBuffs::HealOfATick(hero, *entry);
  }
  return std::nullopt;
}

// Identity, score and gauge are given for each player passed in. Everything that needs the hero
// itself is added only while the player has one, so readers must allow for those members being
// absent.
Json Describe(const AcBattlePlayer& player) {
  const AcBattlePlayerScore& score = *player.BattlePlayerScore();
  Json entry = Json::Object();
  entry.Set("user", player.Id());
  entry.Set("group", player.GroupId());
  entry.Set("hero", player.GetHeroId());
  entry.Set("driver", static_cast<int>(player.UserType()));
  entry.Set("level", player.GetHeroLevel());
  entry.Set("score", score.BattleScore());
  entry.Set("kills", score.KillCount());
  entry.Set("deaths", score.DeathCount());
  entry.Set("captures", score.CaptureCount());
  entry.Set("cards", score.CardSkillCount());
  entry.Set("heroSkills", score.SpecialSkillCount());
  entry.Set("heroActions", score.HeroActionCount());
  entry.Set("gauge", player.BattlePlayerSkillGauge()->GetFillRatio());
  entry.Set("attributeChanges", score.ChangeAttrCount());
  if (const AcBattleHero* hero = player.HeroLink()) {
    entry.Set("hp", hero->Hp());
    entry.Set("maxHp", hero->MaxHp());
    // Its buffs and debuffs, and the factor that they put on its attack.
    entry.Set("buffs", static_cast<int>(hero->GetBuffDebuffList().size()));
    // With 1 as the base value, the result is the factor itself.
    entry.Set("attackFactor", AcBattleUtility::CalcBuffDebuffParam(1, hero->GetBuffDebuffList(),
                                                                   EBuffDebuffPotencyType::Attack));
    Json position = Json::Array();
    for (int axis = 0; axis < 3; ++axis) position.Append(hero->Position()[axis]);
    entry.Set("position", position);
    // The tick members are left out when there is no such effect, so their absence is the sign for
    // it.
    if (const std::optional<Json> tick = PoisonTick(player)) entry.Set("poisonTick", *tick);
    if (const std::optional<int> heal = HealTick(*hero)) entry.Set("healTick", *heal);
  }
  return entry;
}

void AddBattleStats(Json& stats) {
  // Outside a synced game no battle member is added, which lets "stats" run in any scene.
  if (!Flow().IsSyncedGame()) return;
  stats.Set("time", Flow().GameTimer());
  Json lands = Json::Array();
  // One group id for each land, in the controller's own order, so a land is known by its place in
  // the array.
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    lands.Append(land->GroupId());
  }
  Json scores = Json::Array();
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    scores.Append(Describe(*player));
  }
  stats.Set("lands", lands);
  stats.Set("scores", scores);
  // The member is there throughout the game, but holds an empty value until the end, so that no
  // group is shown as winner too early.
  stats.Set("winner", Flow().IsGameEnded() ? AcBattleController::WinnerGroupId() : Json());
}

// One chain registers all four commands and then the stats. A name already in use would stop it
// there and leave out what follows.
const bool kRegistered =
    RegisterCommand("battle", "single|trial [HERO] [STAGE] [ENEMY_HERO x3] [ALLY_HERO x2]",
                    Battle) &&
    RegisterCommand("battle-seconds", "S (the length of the battles that battle starts)",
                    SetBattleSeconds) &&
    RegisterCommand("autoplay", "on|off", Autoplay) &&
    RegisterCommand("wait-end", "[SECONDS]", WaitEnd) && RegisterStats(AddBattleStats);

}  // namespace
}  // namespace varnex::drive
