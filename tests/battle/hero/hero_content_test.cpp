/*
 * Checks the shipped hero content against the names and tables the code relies on. One test walks
 * the shared animation graphs and compares their parameters, conditions and state tags with the
 * code's lists and the state table. The other instantiates the model of each hero in the master
 * data and checks the events on its clips. Both load the master data first, and failures name the
 * hero, clip, state or parameter concerned.
 */
#include <set>

#include <gtest/gtest.h>

#include "battle/hero/body/battle_hero_base.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/hero/timeline/battle_hero_custom.h"
#include "engine/anim/anim_graph.h"
#include "engine/anim/animator.h"
#include "engine/prefab/prefab.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// Turns each entry of the shared parameter lists into its name as text, so a parameter added to a
// list is checked here without further work.
#define VARNEX_NAME(name) #name,
const std::vector<std::string> kValues = {
    VARNEX_HERO_FLOATS(VARNEX_NAME) VARNEX_HERO_INTS(VARNEX_NAME) VARNEX_HERO_BOOLS(VARNEX_NAME)};
const std::vector<std::string> kTriggers = {VARNEX_HERO_TRIGGERS(VARNEX_NAME)};
#undef VARNEX_NAME

// Pins one hash to a known value and demands a negative one, so a changed hash function or a
// switch to an unsigned type stops the build.
static_assert(AcBattleHeroBase::move_frontHash == 855211359 && AcBattleHeroBase::SkillHash < 0);

// Collects the parameters that transitions test in their conditions. The set is passed in so that
// several graphs can add to it.
void AddAwaitedParameters(const AnimGraph& graph, std::set<std::string>& awaited) {
  for (const AnimGraph::Layer& layer : graph.layers) {
    for (const AnimGraph::State& state : layer.states) {
      for (const AnimGraph::Transition& edge : state.transitions) {
        for (const AnimGraph::Condition& condition : edge.conditions) {
          // Conditions in this layer do not count: a trigger that is tested nowhere else is still
          // reported as not awaited.
          if (layer.name != "Discard Layer")
            awaited.insert(graph.parameters[condition.parameter].name);
        }
      }
    }
  }
}

// Values must exist in each of the graphs, whereas a trigger need only be awaited by one of them,
// which is why the triggers are checked after the loop.
TEST(HeroContent, TheSharedGraphsKnowEveryParameterAndTakeEveryTrigger) {
  LoadMasterData();
  std::set<std::string> awaited;
  for (const char* path : {"Hero/rig/actor", "Hero/rig/leaper", "Hero/rig/sprinter"}) {
    const Ptr<AnimGraph> graph = AssetLibrary::Load<AnimGraph>(path);
    for (const std::string& name : kValues) EXPECT_GE(graph->FindParameter(name), 0) << name;
    AddAwaitedParameters(*graph, awaited);
    for (const AnimGraph::State& state : graph->layers[0].states) {
      EXPECT_TRUE(AcMasterDataHeroState::GetById(MASTER_HERO_ID::KZ_TEST, state.tagHash))
          << state.name;
    }
  }
  for (const std::string& name : kTriggers) EXPECT_TRUE(awaited.contains(name)) << name;
}

// A clip without an event list simply has no such event.
bool HasEvent(const AcBattleHeroAnimation& model, const std::string& clip, HeroEventType type) {
  const AcBattleHeroAnimation::EventList* events = model.GetAnimationEventList(clip);
  return events && std::ranges::count(*events, type, &HeroEvent::EventType) > 0;
}

TEST(HeroContent, EveryHeroAnnouncesItsHitsAndSkillsWithinItsClips) {
  LoadMasterData();
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    SCOPED_TRACE(hero->file);
    const auto& model = InstantiatePrefab("Hero/models/" + hero->file + "_00")
                            .RequireComponent<AcBattleHeroAnimation>();
    const Animator& animator = *model.AnimatorLink();
    // Works both ways: a sprinter must have the state and other heroes must not.
    EXPECT_EQ(animator.HasState("Dash"), hero->hero_type == MASTER_HERO_ID::HERO_SPRINTER);
    for (const Ptr<Clip>& clip : animator.Clips()) {
      const std::string& name = clip->Name();
      SCOPED_TRACE(name);
      if (AcBattleHeroBase::IsSkillAttackAnimationClipName(name)) {
        EXPECT_TRUE(HasEvent(model, name, HeroEventType::Skill));
      }
      if (name.starts_with("attack")) {
        EXPECT_TRUE(HasEvent(model, name, HeroEventType::Attack));
        EXPECT_TRUE(HasEvent(model, name, HeroEventType::ResetAttackRigid));
      }
      if (const auto* events = model.GetAnimationEventList(name)) {
        // Compares in frames and relies on the last entry being the latest. In a clip of 1 s at 30
        // frames a second, the last event must come before frame 28.
        EXPECT_LT(events->back()->time, clip->length * clip->frameRate - 2);
      }
    }
    for (const HeroParamEvent& event : model.ParamEvents()) {
      const bool isCustom = event.EventType() == HeroEventType::Custom;
      // Events of other types pass; a custom one must carry a known command.
      EXPECT_TRUE(!isCustom || AcBattleHeroCustom::IsCommand(event.command)) << event.command;
    }
  }
}

}  // namespace
}  // namespace varnex
