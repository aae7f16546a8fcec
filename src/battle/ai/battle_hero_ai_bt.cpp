/*
 * Gives each newly made hero controller a bot and runs its behaviour tree. Load names the tree and
 * starts a routine that fetches it, attaches it with its variables, and only then marks the bot
 * ready. From then on each update decides whether the tree may run, refreshes the hero's aim and
 * ticks the tree. The tasks reach the hero through a blackboard shared with the tree's variables.
 */
#include "battle/ai/battle_hero_ai_bt.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/ai/battle_ai_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "core/time/game_timer.h"
#include "core/update_order.h"
#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int kSeedCount = 1000;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;

}  // namespace

AcBattleHeroAIBt::AcBattleHeroAIBt() = default;
AcBattleHeroAIBt::~AcBattleHeroAIBt() = default;

void AcBattleHeroAIBt::Describe(Schema<AcBattleHeroAIBt>& schema) {
  schema.UpdateOrder(UpdateOrder::kAi);
}

VARNEX_COMPONENT(AcBattleHeroAIBt);

void AcBattleHeroAIBt::Load(const std::string& aResourceName, bool aIsEnableAi, int aGroupId,
                            int aAiLevel) {
  if (m_isReady) return;
  isEnabledAI = aIsEnableAi;
  // A hero with the shortcut name "abc" gets "bt_abc_cpt", fetched as "Battle/AI/bt_abc_cpt". This
  // reads heroControl, so onAwake must have run.
  m_treeName = aResourceName.empty()
                   ? "bt_" + heroControl->BattlePlayer()->GetHeroShortcutName() + "_cpt"
                   : aResourceName;
  StartRoutine(StateLoad(m_treeName, aGroupId, aAiLevel));
}

Routine AcBattleHeroAIBt::StateLoad(std::string name, int groupId, int level) {
  Ptr<TreeAsset> asset = AcBattleDebugAi::TestBt();
  if (asset) {
    co_await NextFrame();
  } else {
    // Kept apart from asset, because a load may deliver null; waiting on asset alone would then
    // never end.
    bool isLoaded = false;
    const Subscription load =
        LcAssetBundleLoaderEx::LoadAssetAsObservable<TreeAsset>("Battle/AI/" + name, true)
            .Subscribe([&](const Ptr<TreeAsset>& loaded) {
              asset = loaded;
              isLoaded = true;
            });
    co_await Until([&] { return isLoaded; }, "a bot's tree");
  }
  if (!asset) co_return;
  Attach(*asset, groupId, level);
  AimAt(nullptr);
  m_isReady = true;
}

void AcBattleHeroAIBt::Attach(const TreeAsset& asset, int groupId, int level) {
  m_btVarBattleAiParam = MakePtr<BtVarBattleAiParam>();
  m_btVarBattleAiParam->BattleHeroControlLink = heroControl;
  behaviorTree = std::make_unique<BehaviorTree>(asset);
  TreeVariables& variables = behaviorTree->Variables();
  variables.Set(BtVarBattleAiParam::kVariable, m_btVarBattleAiParam);
  variables.Set("RandomSeed", Random::Range(0, kSeedCount));
  // A level of 0 becomes 1, and one of 9 becomes 4.
  variables.Set("I_AI_LEVEL", Clamp(level, kLowestLevel, kHighestLevel));
  // Comes after behaviorTree is set, since SetGroupId ignores a missing tree.
  SetGroupId(groupId);
}

void AcBattleHeroAIBt::SetBehaviorTreeEnabled(bool enabled) {
  // Lasts only until onUpdate next works out the state for a living hero in a running battle.
  if (behaviorTree) behaviorTree->SetEnabled(enabled);
}

void AcBattleHeroAIBt::SetGroupId(int groupId) {
  if (behaviorTree) behaviorTree->Variables().Set("GroupId", groupId);
}

void AcBattleHeroAIBt::onAwake() { heroControl = GetComponent<AcBattleHeroControl>(); }

void AcBattleHeroAIBt::onStart() {
  if (AcBattleDebugAi::IsDefaultEnableAiMyself()) {
    AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  }
}

// While the battle's time is stopped under a lesson's box the bot holds: it takes no decision and
// sends no input, so that nothing it starts stands frozen under the stop.
void AcBattleHeroAIBt::onUpdate() {
  if (!m_isReady || !behaviorTree || !heroControl || AcGameTimer::IsStopTime()) return;
  if (!AcBattleUtility::IsBattleRunning() || heroControl->Hero()->IsHpZero()) {
    // Only the first update after the hero's death or the battle's end stops the tree and drops
    // the target; later ones leave the controller alone.
    if (!behaviorTree->IsEnabled()) return;
    behaviorTree->SetEnabled(false);
    AimAt(nullptr);
    return;
  }
  behaviorTree->SetEnabled(isEnabledAI && !isScriptControllableAI && !isNonControllableAI);
  if (!behaviorTree->IsEnabled()) return;
  // Sends the same target again with its present position, so that the aim follows one that moves,
  // before the tasks run.
  AimAt(heroControl->TargetObj());
  behaviorTree->Tick();
}

// Without a target the hero stays where it is.
void AcBattleHeroAIBt::AimAt(AcBattleObject* target) {
  heroControl->SetTarget(target ? target->Position() : heroControl->Position(), target);
}

void AcBattleHeroAIBt::OnDestroy() {
  heroControl = nullptr;
  // Emptied before it is released, because the tree's variables still share it.
  if (m_btVarBattleAiParam) m_btVarBattleAiParam->Clear();
  m_btVarBattleAiParam = nullptr;
  behaviorTree.reset();
}

namespace {

// Every hero gets a bot, which plays it when its tree says so.
const bool kHearsNotices = HearNotice(
    &BattleNotices::heroControlMade,
    [](AcBattleHeroControl* control, const std::string& treeName, bool isEnable, int level) {
      if (!control) return;
      auto& ai = control->Object().AddComponent<AcBattleHeroAIBt>();
      control->SetBattleHeroAI(ai);
      // isEnable does not decide whether the bot exists, only whether its tree may tick.
      ai.Load(treeName, isEnable, control->Hero()->GroupId(), level);
    });

}  // namespace

}  // namespace varnex
