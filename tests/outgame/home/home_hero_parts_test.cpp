/*
 * Plays a looping clip on a spawned figure and checks that a Skill event from its timeline reaches
 * a receiver on the child rig, which the initializer there links to the parent's animation.
 */
#include "outgame/home/world/home_hero_parts.h"

#include <gtest/gtest.h>

#include "battle/hero/timeline/battle_hero_animation.h"
#include "engine/anim/animator.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

struct Listener : Component, AiBattleHeroAnimationEventReceiver {
  void SendSkill(int index, float, int) override { heard.push_back(index); }

  std::vector<int> heard;
};

// A model's own rig gives its timeline player the receiver that stands with it.
TEST(HomeHeroParts, TheRigsReceiverHearsTheModelsEvents) {
  // The asset's name is the m_parameter below plus its suffix, and the events are keyed by the
  // clip, spin, not by the state, Spin.
  AddTextAsset("test/figure.timeline.yaml",
               "events: {spin: [{time: 0, type: Skill, skill_index: 4}]}");
  SceneObject& figure = Spawn(R"(
components:
  - Animator:
      graph:
        clips: {spin: {length: 1, loop: true}}
        states: {Spin: spin}
  - AcBattleHeroAnimation: {m_parameter: test/figure}
children:
  - {name: Rig, components: [{AcHomeHeroTimeLineInitializer: {m_battleHeroAnimation: ..}}]}
)");
  Listener& listener = figure.FindChild("Rig")->AddComponent<Listener>();
  figure.GetComponent<Animator>()->Play("Spin");
  StepFrames(5);
  // Exactly one entry: the event at time 0 must not repeat on later frames.
  EXPECT_EQ(listener.heard, std::vector{4});
}

}  // namespace
}  // namespace varnex
