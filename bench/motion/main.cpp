// One frame of physics, navigation and animation for six fighters on a cluttered stage.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/prefab/builder.h"
#include "engine/prefab/expansion.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

constexpr int kFighters = 6;
constexpr int kWalls = 120;
// Counted per fighter and per physics step, so six fighters ask for 6 * 4 = 24 paths in one step.
constexpr int kPathsPerFrame = 4;

// The text goes through ExpandPrefab before it is built, because each and repeat, with $item and
// $number, are shorthand for several children.
constexpr const char* kFighter = R"(
layer: Fighter
components:
  - Body: {free_turns: 0}
  - CapsuleCollider: {center: [0, 1, 0], friction: 0}
  - Animator: {graph: {states: {Run: {loop: true, ~Arm.rot: [0, 40, 10, 0], ~Leg.rot: [0, 9, 4, 0]}}}}
children:
  - {name: $item, each: [LeftArm, RightArm, LeftLeg, RightLeg]}
  - {repeat: 3, components: [{SphereCollider: {trigger: true, radius: $number}}]}
)";

// Runs prefab text through each stage in turn: parse, expand the shorthand, build, then
// instantiate. The reference it returns lets callers place the object or add components
// afterwards.
SceneObject& Make(const std::string& text) {
  return Instantiate(BuildObject(ExpandPrefab(DataNode::Parse(text), "bench")));
}

// Keeps five units clear of the edge of the 100 by 100 floor, whose half width is 50.
Vec3 Anywhere() { return {Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f)}; }

struct Fighter : Component, ContactListener {
  void OnPhysicsStep() override {
    const Vec3 at = Object().Position();
    // A new goal is drawn when less than one unit remains, so the fighters keep moving for as long
    // as the benchmark runs.
    if (agent->RemainingDistance() < 1) agent->SetDestination(Anywhere());
    // The body decides where the fighter really is. The agent sits on an object of its own, so it
    // is moved to the body before its desired velocity is read.
    agent->Warp(at);
    Body& body = *GetComponent<Body>();
    // Only the horizontal part comes from the agent. Keeping the body's own y lets a fall go on
    // instead of being reset in each step.
    body.SetVelocity(WithY(agent->DesiredVelocity(), body.Velocity().y));
    // The results are not used, so DoNotOptimize keeps the compiler from dropping the queries. The
    // last argument 1 sets the lowest bit alone, and ~1 sets all the others.
    benchmark::DoNotOptimize(Physics::Raycast(at + kUp * 0.1f, kDown, 1, 1));
    benchmark::DoNotOptimize(Physics::SphereCast(at + kUp, 0.4f, kDown, 3, 1));
    benchmark::DoNotOptimize(Physics::CapsuleCastAll(at, at + kUp, 8, kUp, 2, ~1));
    NavPath path;
    for (int i = 0; i < kPathsPerFrame; ++i)
      Navigation::FindPath(at, Anywhere(), kAllNavAreas, path);
  }

  // Must be set before the first physics step, which uses it without a test. BuildBattle assigns
  // it as soon as the component is added.
  Ref<NavAgent> agent;
};

void BuildBattle() {
  std::string stage = "components: [NavSurface]\nchildren:\n";
  stage += "- {position: [0, -0.5, 0], scale: [100, 1, 100], components: [BoxCollider]}\n";
  for (int i = 0; i < kWalls; ++i) {
    const Vec3 at = Anywhere();
    // Doubled braces are literal ones to fmt. With x = 3 and z = -7 the line starts "- {position:
    // [3, 2, -7]".
    stage += fmt::format(
        "- {{position: [{}, 2, {}], shape: box, size: [4, 4, 1], solid: Blocked}}\n", at.x, at.z);
  }
  // The stage has to exist before the fighters, since SamplePosition looks for their starting
  // points on its navigation surface.
  Make(stage + "- {repeat: 5, components: [{SphereCollider: {trigger: true, radius: 20}}]}");
  for (int i = 0; i < kFighters; ++i) {
    SceneObject& fighter = Make(kFighter);
    fighter.SetPosition(Navigation::SamplePosition(Anywhere(), 5).value());
    fighter.AddComponent<Fighter>().agent = Make("components: [NavAgent]").GetComponent<NavAgent>();
  }
}

void BattleFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) RunFrame();
}

BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

// Keeps the time of the last run reported, in milliseconds because BattleFrame is registered with
// that unit. It stays 0 if no benchmark ran.
struct LastTime : benchmark::ConsoleReporter {
  LastTime() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    milliseconds = runs.back().GetAdjustedCPUTime();
  }

  double milliseconds = 0;
};

}  // namespace
}  // namespace varnex

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Built once, outside BattleFrame, because the library may call that function several times
  // while it settles on an iteration count.
  varnex::BuildBattle();
  varnex::LastTime time;

  benchmark::RunSpecifiedBenchmarks(&time);
  varnex::ResetGlobals();
  fmt::print("{{\"motion_frame_ms\": {:.3f}}}\n", time.milliseconds);
}
