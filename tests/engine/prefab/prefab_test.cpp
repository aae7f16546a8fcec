/*
 * Spawns objects from YAML written in the tests and checks the wiring that results. The component
 * types declare their fields and operations through a schema, and prefab text then fills those
 * fields, points references at objects by name and ties events to operations by name. AddParts
 * registers the text assets that the tests refer to, so it runs before the first Spawn. The tests
 * look at copies, at several uses of one prefab, and at the messages of faulty text.
 */
#include "engine/prefab/prefab.h"

#include <gmock/gmock.h>

#include "engine/scene/schema.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

VARNEX_ENUM(Swing, Inward, Outward);

struct Bell : Component {
  static void Describe(Schema<Bell>& schema) {
    schema.VARNEX_FIELD(rung);
    schema.VARNEX_FIELD(tone);
  }

  Event<int> rung;
  std::string tone;
};
VARNEX_COMPONENT(Bell);

struct Hinge {
  static void Describe(Schema<Hinge>& schema) {
    schema.VARNEX_FIELD(post);
    schema.VARNEX_FIELD(swing);
  }

  Ref<SceneObject> post;
  Swing swing{};
};

struct Door : Component {
  static void Describe(Schema<Door>& schema) {
    // Child objects can meet this requirement too: the Gate below writes no bells itself, and its
    // children fill the list through "field: bells".
    schema.VARNEX_FIELD(bells).Required();
    schema.VARNEX_FIELD(hinges);
    schema.VARNEX_FIELD(spare);
    schema.VARNEX_OPERATION(Open);
  }

  void Open(int degrees) { angle += degrees; }

  std::vector<Ref<Bell>> bells;
  std::vector<Hinge> hinges;
  Ref<Bell> spare;
  int angle = 0;
};
VARNEX_COMPONENT(Door);

// As the first base of Gate it takes up room before Door, so a Gate's address and that of its Door
// part normally differ. Code that treats one as the other without a base conversion would read the
// wrong fields.
struct Padding {
  virtual ~Padding() = default;
  int unused[5] = {};
};

struct Gate : Padding, Door {};
VARNEX_COMPONENT(Gate);

void AddParts() {
  AddTextAsset("bell.prefab.yaml", R"(
    params: {tone: ding, on_ring: ~}
    components: [Bell: {tone: $tone, rung: $on_ring}])");
  // The parameter becomes part of a child's name: "post: Left" yields LeftPost, the name that the
  // override and the hinge then use. Children written beside a use of this prefab land under
  // Inside, its slot.
  AddTextAsset("frame.prefab.yaml", R"(
    params: {post: required}
    children: [{name: "${post}Post"}, {name: Inside, slot: true}])");
}

TEST(Prefab, CopiesAreWiredWithinThemselves) {
  AddParts();
  const SceneObject& first = Spawn(R"(
    use: frame
    post: Left
    override: {LeftPost: {tag: Wood}}
    components:
      - Gate: {hinges: {post: LeftPost, swing: Outward}, spare: {prefab: bell}}
    children:
      - {use: bell, field: bells, on_ring: Open, each: [do, re], tone: $item}
      - {use: bell, field: bells, on_ring: {call: Open, with: 100}}
      - {use: bell, field: bells, if: false})");
  const SceneObject& second = Instantiate(first);

  Door& door = second.RequireComponent<Door>();
  // The use with "each" makes two bells, the plain one a third, and the one with "if: false" none.
  ASSERT_EQ(door.bells.size(), 3u);
  EXPECT_EQ(door.bells[1]->tone, "re");
  EXPECT_EQ(door.bells[2]->tone, "ding");
  EXPECT_EQ(door.bells[2]->Object().Parent(), second.FindChild("Inside"));
  EXPECT_EQ(door.hinges.at(0).post, second.FindChild("LeftPost"));
  EXPECT_EQ(door.hinges[0].post->Tag(), "Wood");
  EXPECT_EQ(door.hinges[0].swing, Swing::Outward);
  EXPECT_FALSE(door.spare->Object().IsActive());
  door.bells[0]->rung.Emit(5);
  door.bells[2]->rung.Emit(5);
  // The first bell passes on the emitted 5, while the third replaces it with its fixed 100, so 5 +
  // 100 = 105. The original's angle stays 0 because the copied events call the copy's own Door.
  EXPECT_EQ(door.angle, 105);
  EXPECT_EQ(first.RequireComponent<Door>().angle, 0);
}

// A prefab without parameters is expanded once for all its uses; each use must still get only
// what is written beside it.
TEST(Prefab, EachUseOfAPlainPrefabGetsOnlyItsOwnOverlay) {
  AddParts();
  AddTextAsset("shelf.prefab.yaml", R"(
    children:
      - {name: Board, tag: Pine, children: [{name: Hooks, slot: true}]}
      - {use: bell, tone: dong})");
  const SceneObject& room = Spawn(R"(
    children:
      - use: shelf
        name: Painted
        override: {Board: {tag: Oak}}
        children: [{name: Coat}]
      - {use: shelf, name: Bare}
      - use: shelf
        name: Full
        children: [{name: Hat}, {name: Scarf}])");
  const auto hooks = [&](const char* shelf) {
    std::vector<std::string> names;
    const SceneObject* under = room.FindChild(shelf)->FindDescendant("Hooks");
    for (const SceneObject* hung : under->Children()) names.push_back(hung->Name());
    return names;
  };
  EXPECT_EQ(hooks("Painted"), std::vector<std::string>{"Coat"});
  EXPECT_EQ(hooks("Bare"), std::vector<std::string>{});
  EXPECT_EQ(hooks("Full"), (std::vector<std::string>{"Hat", "Scarf"}));
  EXPECT_EQ(room.FindChild("Painted")->FindChild("Board")->Tag(), "Oak");
  // Painted stands before both in the text, so an override written into the shared expansion would
  // show up here as Oak.
  for (const char* shelf : {"Bare", "Full"}) {
    EXPECT_EQ(room.FindChild(shelf)->FindChild("Board")->Tag(), "Pine");
  }
  EXPECT_EQ(room.FindChild("Full")->FindChild("bell")->RequireComponent<Bell>().tone, "dong");
}

TEST(Prefab, FaultsAreRefusedWithFileAndLine) {
  AddParts();
  const std::pair<const char*, const char*> cases[] = {
      {"components: [Window]", "unknown component"},
      {"components: [Bell: {tune: x}]", "Bell has no field \"tune\""},
      {"components: [Door]", "Door needs its field \"bells\""},
      {"components: [Door: {bells: Nowhere}]", "there is no object"},
      {"components: [Door: {bells: .}]", "\"inline\" has no Bell"},
      {"children: [{use: bell, on_ring: Slam}]", "no component here or above has the operation"},
      {"children: [{use: bell, field: chimes}]", "no component above has a free field"},
      {"children: [{use: bell, pitch: 3}]", "unknown key or parameter"},
      {"children: [{use: frame}]", "the parameter \"post\" is required"},
      {"children: [{use: gong}]", "there is no prefab"},
      {"children: [{use: inline}]", "prefabs use each other in a circle"}};
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(
        [&] { Spawn(std::string("active: true\n") + line); },
        ThrowsMessage<ContentError>(HasSubstr(std::string("inline.prefab.yaml:2: ") + message)));
  }
  // Some cases fail after naming a valid Bell, so this checks that a refused spawn leaves none
  // behind, not even an inactive one.
  EXPECT_EQ(FindComponent<Bell>(Inactive::Include), nullptr);
}

}  // namespace
}  // namespace varnex
