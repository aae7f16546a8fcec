/*
 * Runs animation graphs and clip players on a small spawned figure and checks what they leave
 * behind: the state reached, the pose of the bones and the events heard. Graphs and clips are YAML
 * text, given inline or added as text assets before a component names them. Clip events call Cue
 * on the figure's Cues component, which records the names in order, so a lost, doubled or
 * misplaced event shows in one list. Time moves by a direct Advance where the length of a frame
 * matters, and otherwise by stepped frames of 1/30 s.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/anim/anim_graph.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/look_at.h"
#include "engine/scene/schema.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The hash is computed at compile time and is signed, so code that holds one must accept negative
// values.
static_assert(AnimHash("move_front") == 855211359 && AnimHash("Skill") < 0);

// Receives what clips send: Cue is declared as an operation so that an event can call it by name,
// and tint as a field so that a clip can animate it.
struct Cues : Component {
  static void Describe(Schema<Cues>& schema) {
    schema.VARNEX_OPERATION(Cue);
    schema.VARNEX_FIELD(tint);
  }
  void Cue(const std::string& name) { heard.push_back(name); }

  std::vector<std::string> heard;
  Color tint;
};
VARNEX_COMPONENT(Cues);

// Event times are fractions of the clip's length, not seconds: run's .5 falls at 0.25 s. Hips.y is
// added to the rest height of 1. Several tests rely on these numbers, so a change here shifts
// their expected values.
constexpr const char* kFighter = R"(
floats: [pace]
ints: [kind]
bools: [dead]
triggers: [attack, hit]
clips:
  idle: {loop: true}
  run: {length: 0.5, loop: true, Hips.y: 2, events: [0 Cue left, .5 Cue right]}
  slash: {Hips.y: 1, events: [0 Cue begin, .5 Cue strike, 1 Cue end]}
states:
  Idle: idle @Idle
  Move: {blend: pace, clips: {0: idle, 4: run}}
  Slash: slash @Attack -> Recover
  Recover: {length: 0.5, events: 0 Cue recover, next: Idle in 0}
  Hurt: {events: .1 Cue hurt, next: Idle}
  Dead: {tag: Dead}
transitions:
  - Idle -> Slash if attack kind==0
  - any !@Dead -> Hurt if hit in 0.2
  - any -> Dead if dead
layers:
  Flinch: {weight: 0, additive: true, states: {Duck: {Hips.y: -0.5}}}
)";

// The component's text is pasted into the same list as Cues, so clip events find Cue on the object
// that plays them. Hips rests at height 1, while the arms and the head sit at its origin.
SceneObject& SpawnFigure(const std::string& component) {
  return Spawn("components: [Cues, " + component + R"(]
children:
  - {name: Hips, position: [0, 1, 0], children: [{name: LeftArm}, {name: RightArm}, {name: Head}]}
)");
}

class AnimatorTest : public testing::Test {
 protected:
  // The asset has to be there before Use spawns an animator that names it.
  void SetUp() override {
    AddTextAsset("fighter.anim.yaml", kFighter);
    Use("fighter");
  }
  // Points animator at a newly spawned figure, so Heard and HipHeight start afresh. The graph may
  // be an asset's name or a whole graph written inline.
  void Use(const std::string& graph) {
    animator = SpawnFigure("{Animator: {graph: " + graph + "}}").GetComponent<Animator>();
  }
  const std::vector<std::string>& Heard() const { return animator->GetComponent<Cues>()->heard; }
  float HipHeight() const { return animator->Bone(HumanBone::Hips)->LocalPosition().y; }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, FiresEachEventOnceAtAnyFrameLength) {
  for (const float frame : {0.004f, 1 / 30.0f, 0.25f, 0.5f, 0.7f, 3.0f}) {
    SCOPED_TRACE(frame);
    Use("fighter");
    animator->SetTrigger("attack");
    // Gives at least 2 s in all, enough for Slash (1 s) and Recover (0.5 s) to end in Idle. A
    // frame of 3 s must pass through the whole chain without skipping an event.
    for (int i = 0; i < 4 + ToInt(2 / frame); ++i) {
      // The step at speed 0 looks at the same moment again before time moves on, which would fire
      // an event twice if reaching its time were enough.
      animator->SetSpeed(0);
      animator->Advance(frame);
      animator->SetSpeed(1);
      animator->Advance(frame);
    }
    EXPECT_THAT(Heard(), ElementsAre("begin", "strike", "end", "recover"));
    EXPECT_TRUE(animator->CurrentState().IsName("Base Layer.Idle"));
  }
}

TEST_F(AnimatorTest, ALoopFiresItsEventsForEveryPassOfALongFrame) {
  animator->SetFloat("pace", 4);
  animator->Play("Move");
  animator->Advance(0.5f);
  // 1.3 s of a 0.5 s loop is 2.6 passes: left falls at 0, 1 and 2, right at 0.5, 1.5 and 2.5. The
  // second step alone spans more than one pass.
  animator->Advance(0.8f);
  EXPECT_THAT(Heard(), ElementsAre("left", "right", "left", "right", "left", "right"));
  EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.6f);
}

// The edge needs both attack and kind==0, so with kind 1 the trigger stays set over several
// frames. Starting the transition uses it up. Slash has an event at 0, yet nothing is heard,
// because no time passes at speed 0.
TEST_F(AnimatorTest, ATriggerWaitsForAnEdgeThatStartsEvenAtSpeedZero) {
  animator->SetInt("kind", 1);
  animator->SetTrigger("attack");
  StepFrames(3);
  EXPECT_TRUE(animator->GetBool("attack"));

  animator->SetInt("kind", 0);
  animator->SetSpeed(0);
  StepFrames();
  EXPECT_FALSE(animator->GetBool("attack"));
  EXPECT_TRUE(animator->CurrentState().IsTag("Idle"));
  EXPECT_TRUE(animator->NextState().IsTag("Attack"));
  EXPECT_EQ(animator->NextState().length, 1);
  EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(AnimatorTest, AnyStateEdgesInterruptBlendsSmoothlyAndSpareExcludedTags) {
  animator->SetTrigger("attack");
  animator->Advance(0.05f);
  animator->SetTrigger("hit");
  // Hurt is half way through its 0.2 s blend and adds no height of its own, so the expected 0.25
  // above rest is half of an offset of 0.5 left from the interrupted Slash. A jump to the full
  // Slash pose would show here.
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->NextState().IsName("Hurt"));
  EXPECT_TRUE(animator->IsTransitionFromAnyState());
  EXPECT_EQ(animator->NewestStateName(), AnimHash("Hurt"));
  EXPECT_EQ(animator->NewestStateTag(), 0);
  EXPECT_NEAR(HipHeight(), 1.25f, 1e-4f);

  animator->SetBool("dead", true);
  StepFrames(10);
  // Dead carries the tag that the edge to Hurt excludes, so this hit changes nothing and hurt is
  // heard only once.
  animator->SetTrigger("hit");
  StepFrames(20);
  EXPECT_TRUE(animator->NewestState().IsName("Dead"));
  EXPECT_EQ(animator->NewestStateTag(), AnimHash("Dead"));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1, 1e-3f);
  EXPECT_THAT(Heard(), ElementsAre("begin", "hurt"));
}

TEST_F(AnimatorTest, BothClipsOfACrossFadeFireOnce) {
  // Starting at 0.4 skips begin. Slash reaches strike at 0.5, during the fade, and has faded out
  // by about 0.7, before end.
  animator->Play("Slash", 0, 0.4f);
  animator->CrossFade("Hurt", 0.3f);
  StepSeconds(0.8f);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("strike", "hurt"));
}

// At pace 1 run weighs a quarter, so its 2 adds 0.5, and Flinch at half weight takes off 0.25.
// Switching the object off and on resets the parameters, the state and the layer's weight: a kept
// weight would leave the hips at 0.75.
TEST_F(AnimatorTest, MixesBlendsAndLayersOverTheRestPose) {
  animator->SetFloat("pace", 1);
  animator->Play("Move");
  animator->SetLayerWeight(animator->LayerIndex("Flinch"), 0.5f);
  StepFrames();
  EXPECT_FLOAT_EQ(HipHeight(), 1 + 0.5f - 0.25f);
  EXPECT_FLOAT_EQ(animator->CurrentClips().at(1).weight, 0.25f);

  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  StepFrames();
  EXPECT_EQ(animator->GetFloat("pace"), 0);
  EXPECT_EQ(HipHeight(), 1);
}

// At pace 2 idle and run weigh the same and the first listed must win, as max_element picks it.
// Pace 9 lies past the last clip of the blend, and a layer that does not exist gives null.
TEST_F(AnimatorTest, TheHeaviestCurrentClipIsTheFirstOfTheWeightiest) {
  animator->Play("Move");
  for (const float pace : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 9.0f}) {
    animator->SetFloat("pace", pace);
    const std::vector<WeightedClip> clips = animator->CurrentClips();
    const auto heaviest = std::ranges::max_element(clips, {}, &WeightedClip::weight);
    EXPECT_EQ(animator->HeaviestCurrentClip(), heaviest->clip) << pace;
  }
  EXPECT_EQ(animator->HeaviestCurrentClip(5), nullptr);
}

TEST_F(AnimatorTest, AnExtendingGraphSwapsClipsAndIsAskedFirst) {
  Use(R"({extends: fighter, transitions: Idle -> Dead if attack,
         poses: {wave: {LeftArm.rz: 40}},
         clips: {idle: {poses: [rest, wave, ~wave], ~Arm.x linear: [0, 1, 0]}}})");
  // Half way through, the three poses stand at wave. The ~Arm channel moves both arms, the right
  // one half a clip later and with the opposite sign, so only the left has moved yet.
  animator->Advance(0.5f);
  const SceneObject& left = *animator->Object().FindDescendant("LeftArm");
  const SceneObject& right = *animator->Object().FindDescendant("RightArm");
  EXPECT_NEAR(left.LocalEulerAngles().z, 40, 0.01f);
  EXPECT_EQ(left.LocalPosition().x, 1);
  EXPECT_EQ(right.LocalPosition().x, 0);

  animator->Advance(0.5f);
  // The mirrored wave turns the right arm by -40 degrees, which reads as 320.
  EXPECT_NEAR(right.LocalEulerAngles().z, 320, 0.01f);
  EXPECT_EQ(right.LocalPosition().x, -1);
  // With kind at 0 the fighter's own edge to Slash would match too, so reaching Dead shows that
  // the extending graph's edge comes first.
  animator->SetTrigger("attack");
  StepFrames();
  EXPECT_TRUE(animator->NextState().IsName("Dead"));
}

TEST(AnimGraphTest, RefusesFaultsWithTheirPlace) {
  const std::pair<const char*, const char*> kCases[] = {
      {"states: {A: walk}", "unknown clip 'walk'"},
      {"states: {A: -> B}", "unknown state 'B'"},
      {"states: {A: -> A if jump}", "unknown parameter 'jump'"},
      {"clips: {a: {Hips.w: 1}}", "unknown channel 'w'"},
      {"clips: {a: {lenght: 1}}", "unknown key 'lenght'"},
      {"clips: {a: {Hips.y: {0: 0, 2: 1}}}", "times must rise"},
      {"clips: {a: b, b: a}", "clip 'a' is made from itself"},
      {"extends: nothing", "unknown graph 'nothing'"}};
  for (const auto& [text, message] : kCases) {
    EXPECT_THAT([&] { AnimGraph::Read(DataNode::Parse(text, "x.anim.yaml")); },
                ThrowsMessage<ContentError>(HasSubstr(std::string("x.anim.yaml:1: ") + message)));
  }
}

// Nothing here plays rise: the first clip listed starts by itself. Chime goes on layer 1 so that
// playing it leaves rise running. After 18 frames, 0.6 s, chime at speed 4 has covered 2.4 s of
// its 2, while rise is at 0.6, past the switch of Head.
TEST(ClipPlayerTest, PlaysLayersSideBySideAndLeavesTheLastPose) {
  AddTextAsset("cues/chime.clip.yaml", "{length: 2, events: [.25 Cue half, 1 Cue done]}");
  SceneObject& figure = SpawnFigure(R"({ClipPlayer: {clips: {
      rise: {ease: linear, Hips.y: [0, 2], Head.active: {0: true, .5: false},
             .Cues.tint: ["#000000", "#ff0000"]},
      chime: cues/chime}}})");
  ClipPlayer& player = *figure.GetComponent<ClipPlayer>();
  player.State("chime")->layer = 1;
  player.State("chime")->speed = 4;
  player.Play("chime");
  StepFrames(18);
  EXPECT_THAT(figure.GetComponent<Cues>()->heard, ElementsAre("half", "done"));
  EXPECT_NEAR(figure.GetComponent<Cues>()->tint.r, 0.6f, 1e-4f);
  EXPECT_FALSE(figure.FindDescendant("Head")->IsActive());
  EXPECT_TRUE(player.IsPlaying("rise"));

  StepFrames(20);
  EXPECT_FALSE(player.IsPlaying());
  // The finished clip's last height, 2 above the rest height of 1, stays in place.
  EXPECT_EQ(figure.Child(0).LocalPosition().y, 3);
}

TEST(ClipPlayerTest, CrossFadesWithinALayer) {
  SceneObject& figure =
      SpawnFigure("{ClipPlayer: {clips: {low: {loop: true, .y: 1}, high: {loop: true, .y: 3}}}}");
  ClipPlayer& player = *figure.GetComponent<ClipPlayer>();
  player.CrossFade("high", 1);
  // A quarter into the fade the height is 0.75 * 1 + 0.25 * 3 = 1.5.
  player.Advance(0.25f);
  EXPECT_FLOAT_EQ(figure.Position().y, 1.5f);
  player.Advance(1);
  EXPECT_FLOAT_EQ(figure.Position().y, 3);
  EXPECT_FALSE(player.IsPlaying("low"));
}

// A clip that holds one angle writes it every frame, over whatever turned the bone in between, and
// a new angle replaces it.
TEST(ClipPlayerTest, AHeldTurnIsPutBackAndFollowsANewAngle) {
  SceneObject& figure = SpawnFigure(
      "{ClipPlayer: {clips: {hold: {loop: true, Head.ry: 30}, turn: {loop: true, Head.ry: 60}}}}");
  ClipPlayer& player = *figure.GetComponent<ClipPlayer>();
  SceneObject& head = *figure.FindDescendant("Head");
  player.Play("hold");
  player.Advance(0.1f);
  EXPECT_NEAR(head.LocalEulerAngles().y, 30, 1e-3f);
  head.SetLocalEulerAngles({0, 5, 0});
  player.Advance(0.1f);
  EXPECT_NEAR(head.LocalEulerAngles().y, 30, 1e-3f);
  player.Play("turn");
  player.Advance(0.1f);
  EXPECT_NEAR(head.LocalEulerAngles().y, 60, 1e-3f);
}

// The target lies 45 degrees to the side at the head's own height, so half weight gives 22.5. Five
// frames would show a turn that was added to the last frame's result.
TEST(HeadLookAtTest, TurnsByItsWeightWithoutAddingUp) {
  SceneObject& figure = SpawnFigure("{HeadLookAt: {weight: 0.5}}");
  figure.GetComponent<HeadLookAt>()->SetTarget(Spawn("position: [5, 1, 5]"));
  StepFrames(5);
  EXPECT_NEAR(figure.FindDescendant("Head")->EulerAngles().y, 22.5f, 0.1f);
}

}  // namespace
}  // namespace varnex
