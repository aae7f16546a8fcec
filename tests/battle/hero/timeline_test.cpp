/*
 * Plays timeline events on a small animated figure and checks what reaches its listener and its
 * bones. Build puts the timeline text in place, spawns the figure that names it and attaches the
 * Listener; each test then drives the animator, and Run steps frames and hands back what was
 * heard. Event times count in frames of the clip, 30 to a second.
 */
#include <gtest/gtest.h>

#include "battle/hero/timeline/battle_hero_animation.h"
#include "engine/anim/animator.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Heard = std::vector<std::string>;

// Writes skills, voices and effects into one list of strings, so that a single comparison checks
// kind, value and order.
struct Listener : Component, AiBattleHeroAnimationEventReceiver {
  void SendSkill(int index, float, int) override { heard.push_back(fmt::to_string(index)); }
  void SendVoice(const HeroVoiceCue& cue) override { heard.push_back("voice " + cue.name); }
  void SendEffect(const HeroEffectCue& cue) override { heard.push_back(cue.name); }

  Heard heard;
};

class HeroTimelineTest : public ::testing::Test {
 protected:
  void Build(const std::string& events) {
    AddTextAsset("test/figure.timeline.yaml", "events: " + events);
    m_figure = SpawnFigure();
    m_listener = m_figure->Object().AddComponent<Listener>();
    m_figure->SetEventReciver(m_listener.Get());
  }

  static AcBattleHeroAnimation& SpawnFigure() {
    return Spawn(R"(
components:
  - Animator:
      graph:
        triggers: [go]
        fade: .2
        clips: {wait: 10, spin: {length: 1, loop: true}, swing: .4}
        states: {Wait: wait, Spin: spin, Swing: swing}
        transitions: [Wait Swing -> Swing if go]
  - AcBattleHeroAnimation: {m_parameter: test/figure}
children: [{name: Bone, scale: 2}, {name: Bone}, {name: Last}])")
        .RequireComponent<AcBattleHeroAnimation>();
  }

  Heard Run(int frames) {
    StepFrames(frames);
    // Empties the list as it returns it, so each Run tells only of its own frames.
    return std::exchange(m_listener->heard, {});
  }

  Ref<AcBattleHeroAnimation> m_figure;
  Ref<Listener> m_listener;
};

TEST_F(HeroTimelineTest, ALoopFiresEachEventOnceAPassAndOnceEventsOnlyInTheFirst) {
  Build(
      R"({spin: [{time: 29.9, type: Skill, skill_index: 3}, {time: 0, type: Skill, skill_index: 1},
                   {time: 10, type: Skill, skill_index: 2, flag: 2}]})");
  m_figure->AnimatorLink()->SetSpeed(1.3f);
  m_figure->AnimatorLink()->Play("Spin");
  // 22 frames at speed 1.3 reach 28.6, short of the event at 29.9. The next 40 reach 80.6, passing
  // 29.9, 30, 59.9 and 60, while skill 2, flagged 2, stays silent at 40 and 70.
  EXPECT_EQ(Run(22), (Heard{"1", "2"}));
  Heard later = Run(40);
  // Sorted because the events at 29.9 and 30 lie on either side of the loop's wrap, and their
  // order is not under test.
  std::ranges::sort(later);
  EXPECT_EQ(later, (Heard{"1", "1", "3", "3"}));
}

TEST_F(HeroTimelineTest, EventsInsideABlendFireOnceAndAHeldClipFiresNoMore) {
  // The clip lasts 12 frames and the fade 6, so events fall both inside the blend and after it; 60
  // frames leave the clip held at its end for long.
  Build("{swing: [.5 Skill, 4.5 Skill, 5.5 Skill, 6.5 Skill, 11.5 Skill]}");
  m_figure->AnimatorLink()->SetTrigger("go");
  EXPECT_EQ(Run(60).size(), 5u);
  m_figure->AnimatorLink()->SetTrigger("go");
  EXPECT_EQ(Run(60).size(), 5u) << "a state that restarts itself";
}

TEST_F(HeroTimelineTest, EachFigureNamesEffectsAfterItsOwnCostume) {
  Build(R"({wait: [{time: .5, type: Effect, name: "fx_{variation}"},
                   {time: 1.5, type: SE, name: vo_hey}]})");
  SpawnFigure().SetHeroVariation(1);
  m_figure->SetHeroVariation(3);
  m_figure->SetHeroVariation(5);
  // The name keeps the first variation set on this figure, padded to two digits: neither the other
  // figure's 1 nor the later 5 shows in it.
  EXPECT_EQ(Run(5), (Heard{"fx_03", "voice vo_hey"}));
}

TEST_F(HeroTimelineTest, BonesAreScaledAndRestoredAndShortEventsAreSkipped) {
  // The events at .5 each lack something: two of three scale numbers, the bone's name, the skill's
  // index. The later scale of zero checks that clearing brings back the bone's own 2, whatever was
  // set between.
  Build(R"({wait: [{time: .5, type: BoneScale, s_param: Bone, f_param: [3]},
                   {time: .5, type: ClearBonseScale}, {time: .5, type: Skill, i_param: []},
                   {time: 3.5, type: BoneScale, s_param: Bone, f_param: [0, 0, 0]},
                   {time: 4.5, type: BoneScale, s_param: Bone, f_param: [5, 5, 5]},
                   {time: 9.5, type: ClearBonseScale, s_param: Bone}]})");
  EXPECT_NE(m_figure->FindTransform("Last"), nullptr);
  const SceneObject& bone = m_figure->Object().Child(0);
  EXPECT_TRUE(Run(2).empty());
  EXPECT_EQ(bone.LocalScale(), Vec3(2));
  StepFrames(5);
  EXPECT_EQ(bone.LocalScale(), Vec3(5));
  StepFrames(5);
  EXPECT_EQ(bone.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace varnex
