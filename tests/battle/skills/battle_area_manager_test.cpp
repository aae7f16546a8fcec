/*
 * Tests the index that files battle objects by the cell of the field they stand in. The fixture
 * makes a fresh index for each test, and the tests compare ids, counts and cell codes. A code
 * interleaves the bits of a cell's x and z, x lowest, so the four children of a coarse cell have
 * consecutive codes. A moved object changes cell in a frame step.
 */
#include "battle/skills/battle_area_manager.h"

#include <gmock/gmock.h>

#include "battle/rules/object/battle_object.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using ::testing::ElementsAre;

class AreaManagerTest : public ::testing::Test {
 protected:
  // In the middle of one of the 8 by 8 cells.
  static Vec3 Cell(int x, int z) { return {-87.5f + 25 * x, 0, -87.5f + 25 * z}; }

  // The position is set before the registration, so the object is filed under its cell without a
  // frame step.
  AcBattleObject& Add(int id, Vec3 position) {
    auto& object = SceneObject::Create("Object").AddComponent<AcBattleObject>();
    object.SetObjectInfo(battle::TARGET_TYPE::PLAYER, id, 1, 0);
    object.Object().SetPosition(position);
    index.RegistDynamicObject(object);
    return object;
  }

  static std::vector<int> Ids(const AcBattleAreaManager::Objects& objects) {
    std::vector<int> ids;
    for (const AcBattleObject* object : objects) ids.push_back(object->Id());
    return ids;
  }

  AcBattleAreaManager& index = SceneObject::Create("Index").AddComponent<AcBattleAreaManager>();
};

TEST_F(AreaManagerTest, PointsOutsideFallIntoTheBorderCells) {
  EXPECT_EQ(index.PositionToMortonOrder(-100, -100), 0u);
  EXPECT_EQ(index.PositionToMortonOrder(100, 100), 63u);
  // The column is held at 7 and the row at 0, which gives binary 010101. The range has to be
  // limited before any conversion to an integer, since 1e30 fits none.
  EXPECT_EQ(index.PositionToMortonOrder(1e30f, -1e30f), 21u);
}

TEST_F(AreaManagerTest, VisitsNeighboursInOrderAndDescendsFromCoarseCells) {
  for (int x = 0; x < 8; ++x) {
    for (int z = 0; z < 3; ++z) Add(10 * x + z, Cell(x, z));
  }
  EXPECT_THAT(Ids(index.GetAroundAreaObjects(Cell(3, 0))), ElementsAre(30, 20, 21, 31, 40, 41));
  // Level 3 has 4 by 4 cells, so this one spans x 2 to 3 and z 0 to 1: codes 4, 5, 6 and 7 hold
  // 20, 30, 21 and 31.
  EXPECT_THAT(Ids(index.GetAreaObjects(3, Cell(3, 0))), ElementsAre(20, 30, 21, 31));
  EXPECT_EQ(index.GetAroundAreaObjects(1, kZero).size(), 24u);
}

TEST_F(AreaManagerTest, ACornerHasFourCellsAroundItAndAnInnerCellNine) {
  for (int x = 0; x < 8; ++x) {
    for (int z = 0; z < 8; ++z) Add(10 * x + z, Cell(x, z));
  }
  // A second registration changes nothing.
  index.RegistDynamicObject(*index.GetAreaObjects(Cell(0, 0)).at(0));
  EXPECT_EQ(index.GetAroundAreaObjects(Cell(0, 0)).size(), 4u);
  EXPECT_EQ(index.GetAroundAreaObjects(Cell(3, 3)).size(), 9u);
  EXPECT_EQ(index.GetAreaObjects(Cell(7, 7)).size(), 1u);
  EXPECT_EQ(index.GetAreaObjects(1, kZero).size(), 64u);
}

TEST_F(AreaManagerTest, TheSplitLevelStaysBetweenTwoAndEightAndSizesTheCells) {
  EXPECT_EQ(index.CellSlots(), 85u);
  // Each level has four times the cells of the one above: level 2 needs 1 + 4 = 5 slots, level 5
  // needs 341.
  const std::tuple<int, int, size_t> levels[] = {{1, 2, 5}, {5, 5, 341}, {12, 8, 21845}};
  for (const auto& [asked, used, slots] : levels) {
    index.Init(asked, 0, 0, 200, 200);
    EXPECT_EQ(index.SplitLevel(), used) << asked;
    EXPECT_EQ(index.CellSlots(), slots) << asked;
  }
}

TEST_F(AreaManagerTest, EachLevelsCellsFollowThoseOfTheLevelAbove) {
  const std::tuple<int, uint32_t, size_t> cells[] = {{1, 0, 0}, {2, 0, 1},  {2, 3, 4},
                                                     {3, 0, 5}, {4, 0, 21}, {4, 63, 84}};
  // A level starts after all cells above it: level 4 at 1 + 4 + 16 = 21, so code 63 is slot 84.
  for (const auto& [level, code, index] : cells) {
    EXPECT_EQ(AcBattleAreaManager::GetCellIndex(level, code), index) << level << " " << code;
  }
}

TEST_F(AreaManagerTest, ACellIsMadeForItsFirstObjectAndDroppedWithItsLast) {
  AcBattleObject& first = Add(1, Cell(2, 2));
  AcBattleObject& second = Add(2, Cell(2, 2));
  Add(3, Cell(6, 1));
  EXPECT_EQ(index.OccupiedCells(), 2u);
  index.UnregistDynamicObject(first);
  EXPECT_EQ(index.OccupiedCells(), 2u);
  // The move empties the old cell in the next step, and the object joins its new cell behind 3.
  second.Object().SetPosition(Cell(6, 1));
  StepFrames(1);
  EXPECT_EQ(index.OccupiedCells(), 1u);
  EXPECT_THAT(Ids(index.GetAreaObjects(Cell(6, 1))), ElementsAre(3, 2));
}

// By address, a cell of a coarse level gathers what its deepest cells hold, a level beyond the
// deepest is taken as the deepest, and a code that names no cell of its level finds nothing.
TEST_F(AreaManagerTest, ACellFoundByItsAddressHoldsWhatItsPositionWould) {
  Add(1, Cell(0, 0));
  Add(2, Cell(1, 1));
  Add(3, Cell(7, 7));
  const struct {
    int level;
    uint32_t code;
    std::vector<int> ids;
  } cells[] = {{2, 0, {1, 2}}, {3, 0, {1, 2}}, {4, 3, {2}}, {9, 63, {3}},
               {2, 3, {3}},    {4, 64, {}},    {3, 20, {}}, {2, 4, {}}};
  // The code must be checked against its level: level 2 with code 4 would otherwise reach slot 1 +
  // 4 = 5, level 3's first cell, and find 1 and 2.
  for (const auto& [level, code, ids] : cells) {
    EXPECT_EQ(Ids(index.GetAreaObjects(level, code)), ids) << level << " " << code;
  }
}

TEST_F(AreaManagerTest, FollowsMovingObjectsAndForgetsDestroyedOnes) {
  AcBattleObject& mover = Add(1, Cell(0, 0));
  index.RegistDynamicObject(mover);
  Destroy(&Add(2, Cell(5, 5)).Object());
  mover.Object().SetPosition(Cell(5, 5));
  StepFrames(2);
  EXPECT_THAT(Ids(index.GetAreaObjects(Cell(0, 0))), ElementsAre());
  EXPECT_THAT(Ids(index.GetAreaObjects(Cell(5, 5))), ElementsAre(1));
}

}  // namespace
}  // namespace varnex
