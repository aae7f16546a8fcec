/*
 * Sorts battle objects into ground cells so that those near a point can be found without testing
 * every one. Init lays out the cells, registering links an object into the deepest-level cell
 * under it, and each update moves the dynamic objects whose cell has changed. Static objects stay
 * in the cell they were given until they are unregistered or Init runs again. Queries turn a
 * position into a cell and gather what lies in it and its descendants. Each node remembers the
 * code of the cell it was linked into, and unlinking relies on that code.
 */
#include "battle/skills/battle_area_manager.h"

#include "battle/rules/object/battle_object.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int kMinSplitLevel = 2;

// The order in which a cell and its neighbours are visited, by the cell's quadrant in its parent:
// itself, its three siblings, those across x, those across z, and the diagonal one.
constexpr glm::ivec2 kAround[4][9] = {
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {-1, -1}},
    {{0, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {1, 1}, {0, -1}, {-1, -1}, {1, -1}},
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {-1, 0}, {-1, -1}, {0, 1}, {1, 1}, {-1, 1}},
    {{0, 0}, {-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};

// Level 1 has 1 cell per axis, level 4 has 8.
int CellsPerAxis(int level) { return 1 << (level - 1); }

// 4^(level - 1), and (4^level - 1) / 3 for all levels up to that one.
size_t CellsOfLevel(int level) { return size_t{1} << (2 * (level - 1)); }
// Three levels give (64 - 1) / 3 = 21, which is 1 + 4 + 16. Zero levels give 0, which GetCellIndex
// needs to place level 1 at the start.
size_t CellsUpToLevel(int level) { return (CellsOfLevel(level + 1) - 1) / 3; }

// x takes the even bits and y, which holds the ground's z, the odd ones: cell (3, 1) becomes 5 | 2
// = 7.
uint32_t MortonOrderOf(glm::ivec2 cell) {
  return AcBattleAreaManager::BitSeparate32(cell.x) |
         (AcBattleAreaManager::BitSeparate32(cell.y) << 1);
}

}  // namespace

void AcBattleAreaManager::Describe(Schema<AcBattleAreaManager>& schema) {
  schema.VARNEX_FIELD(m_splitLevelKari);
  schema.VARNEX_FIELD(m_centerKari);
  schema.VARNEX_FIELD(m_areaSizeKari);
}
VARNEX_COMPONENT(AcBattleAreaManager);

void AcBattleAreaManager::OnCreate() {
  Singleton::OnCreate();
  Init(m_splitLevelKari, m_centerKari.x, m_centerKari.z, m_areaSizeKari.x, m_areaSizeKari.y);
}

// Must run before anything is registered, since m_cells starts empty and the at() in Link would
// throw.
void AcBattleAreaManager::Init(int splitLevel, float centerX, float centerZ, float sizeX,
                               float sizeZ) {
  m_splitLevel = Clamp(splitLevel, kMinSplitLevel, MAX_SPLIT_LEVEL);
  m_cellCountPerLevels.clear();
  // Entry k is 4^k, the number of cells that one cell covers k levels further down. Collect
  // indexes it by that distance, not by level.
  for (int level = 1; level <= m_splitLevel + 1; ++level) {
    m_cellCountPerLevels.push_back(CellsOfLevel(level));
  }
  m_cells.assign(CellsUpToLevel(m_splitLevel), std::nullopt);
  const Vec2 size(sizeX, sizeZ);
  m_upleftCorner = Vec2(centerX, centerZ) - size * 0.5f;
  // With the default level 4 and size 200, each deepest cell is 200 / 8 = 25 wide.
  m_unitSize = size / static_cast<float>(CellsPerAxis(m_splitLevel));
  // Objects registered before take their places in the new cells.
  for (Nodes* nodes : {&m_staticNodes, &m_dynamicNodes}) {
    for (AcAreaNode& node : *nodes) {
      if (node.obj) Link(node);
    }
  }
}

size_t AcBattleAreaManager::GetCellIndex(int level, uint32_t mortonOrder) {
  // Level 4 and code 7 give slot 21 + 7 = 28.
  return mortonOrder + CellsUpToLevel(level - 1);
}

size_t AcBattleAreaManager::OccupiedCells() const {
  return std::ranges::count_if(m_cells, [](const auto& cell) { return cell.has_value(); });
}

uint32_t AcBattleAreaManager::BitSeparate32(uint32_t n) {
  // Each step halves the groups of bits and opens a gap between them. 5 (binary 101) ends as 17
  // (binary 10001).
  n = (n | (n << 8)) & 0x00ff00ff;
  n = (n | (n << 4)) & 0x0f0f0f0f;
  n = (n | (n << 2)) & 0x33333333;
  return (n | (n << 1)) & 0x55555555;
}

glm::ivec2 AcBattleAreaManager::CellAt(int level, float x, float z) const {
  const Vec2 cells = (Vec2(x, z) - m_upleftCorner) / m_unitSize;
  const int last = CellsPerAxis(m_splitLevel) - 1;
  const glm::ivec2 deepest(Clamp(ToInt(cells.x), 0, last), Clamp(ToInt(cells.y), 0, last));
  // Each level up halves the coordinates. By default x = 30 gives (30 + 100) / 25 = 5.2, so column
  // 5 at level 4, 2 at level 3 and 1 at level 2. A level deeper than the split level would make
  // the shift negative, so callers clamp it first.
  return deepest >> (m_splitLevel - level);
}

uint32_t AcBattleAreaManager::PositionToMortonOrder(float x, float z) const {
  return MortonOrderOf(CellAt(m_splitLevel, x, z));
}

void AcBattleAreaManager::Register(Nodes& nodes, AcBattleObject& object) {
  // Registering an object a second time in the same list changes nothing.
  if (std::ranges::count(nodes, &object, &AcAreaNode::obj) > 0) return;
  Link(nodes.emplace_back(object));
}

void AcBattleAreaManager::Unregister(Nodes& nodes, const AcBattleObject& object) {
  const auto node = std::ranges::find(nodes, &object, &AcAreaNode::obj);
  if (node == nodes.end()) return;
  // Comes before the erase, because the node holds the code that leads to the cell.
  Unlink(*node);
  nodes.erase(node);
}

void AcBattleAreaManager::Link(AcAreaNode& node) {
  const Vec3 position = node.obj->Position();
  // Stored because the object may have moved by the time it is unlinked, and its position would
  // then lead to another cell.
  node.mortonOrder = PositionToMortonOrder(position.x, position.z);
  std::optional<AcAreaCell>& cell = m_cells.at(GetCellIndex(m_splitLevel, node.mortonOrder));
  if (!cell) cell = AcAreaCell{.splitLevel = m_splitLevel, .mortonOrder = node.mortonOrder};
  cell->objects.push_back(node.obj);
}

void AcBattleAreaManager::Unlink(const AcAreaNode& node) {
  std::optional<AcAreaCell>& cell = m_cells.at(GetCellIndex(m_splitLevel, node.mortonOrder));
  // If an object is gone, its node's reference is null and the erase below removes all null
  // entries of the cell. A second such node may therefore find the cell already dropped.
  if (!cell) return;
  std::erase(cell->objects, node.obj.Get());
  if (cell->objects.empty()) cell.reset();
}

void AcBattleAreaManager::UpdateDynamicObject() {
  for (AcAreaNode& node : m_dynamicNodes) {
    if (node.obj) {
      const Vec3 position = node.obj->Position();
      if (PositionToMortonOrder(position.x, position.z) == node.mortonOrder) continue;
    }
    // Also reached for objects that are gone, so their entries leave the cell before the nodes are
    // removed after the loop.
    Unlink(node);
    if (node.obj) Link(node);
  }
  std::erase_if(m_dynamicNodes, [](const AcAreaNode& node) { return !node.obj; });
}

void AcBattleAreaManager::Collect(int level, uint32_t mortonOrder, Objects& found) const {
  // The whole area is read from the node lists, static objects first, without a walk through the
  // cells.
  if (level == 1) {
    for (const AcAreaNode& node : m_staticNodes) found.push_back(node.obj);
    for (const AcAreaNode& node : m_dynamicNodes) found.push_back(node.obj);
  } else {
    // The cell, then its descendants level by level, each level's in Morton order.
    for (int below = level; below <= m_splitLevel; ++below) {
      const int shift = 2 * (below - level);
      // Descendants have consecutive codes. With split level 4, code 3 of level 2 covers 12 to 15
      // on level 3 and 48 to 63 on level 4.
      const uint32_t first = mortonOrder << shift;
      const auto count = static_cast<uint32_t>(m_cellCountPerLevels.at(below - level));
      for (uint32_t code = first; code < first + count; ++code) {
        const std::optional<AcAreaCell>& cell = m_cells.at(GetCellIndex(below, code));
        if (cell) found.insert(found.end(), cell->objects.begin(), cell->objects.end());
      }
    }
  }
  // Objects may have gone since the last update, so null references are taken out here.
  std::erase(found, nullptr);
}

AcBattleAreaManager::Objects AcBattleAreaManager::GetAreaObjects(int level,
                                                                 uint32_t mortonOrder) const {
  level = Clamp(level, 1, m_splitLevel);
  Objects found;
  // A code beyond the level's cells would read another level's slots.
  if (mortonOrder < CellsOfLevel(level)) Collect(level, mortonOrder, found);
  return found;
}

AcBattleAreaManager::Objects AcBattleAreaManager::GetAreaObjects(int level, Vec3 position) const {
  level = Clamp(level, 1, m_splitLevel);
  return GetAreaObjects(level, MortonOrderOf(CellAt(level, position.x, position.z)));
}

AcBattleAreaManager::Objects AcBattleAreaManager::GetAroundAreaObjects(int level,
                                                                       Vec3 position) const {
  level = Clamp(level, 1, m_splitLevel);
  const glm::ivec2 center = CellAt(level, position.x, position.z);
  Objects found;
  // The low two bits are the quadrant: 1 for an odd x plus 2 for an odd z. Cell (5, 2) uses row 1,
  // whose siblings are (4, 2), (4, 3) and (5, 3).
  for (const glm::ivec2& offset : kAround[MortonOrderOf(center) & 3]) {
    const glm::ivec2 cell = center + offset;
    // Neighbours outside the area are skipped, so a corner cell yields four cells, and level 1
    // just the one.
    if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= CellsPerAxis(level)) continue;
    Collect(level, MortonOrderOf(cell), found);
  }
  return found;
}

}  // namespace varnex
