#pragma once
#include <optional>
#include <vector>

#include "core/singleton.h"

namespace varnex {

class AcBattleObject;

// Finds battle objects by their place on the ground: a linear quadtree in Morton order. Level 1 is
// the whole area, and only the deepest level's cells hold objects.
class AcBattleAreaManager final : public Singleton<AcBattleAreaManager> {
 public:
  using Objects = std::vector<Ref<AcBattleObject>>;
  static constexpr int MAX_SPLIT_LEVEL = 8;
  static void Describe(Schema<AcBattleAreaManager>& schema);

  void Init(int splitLevel, float centerX, float centerZ, float sizeX, float sizeZ);
  int SplitLevel() const { return m_splitLevel; }

  void RegistDynamicObject(AcBattleObject& object) { Register(m_dynamicNodes, object); }
  void UnregistDynamicObject(const AcBattleObject& object) { Unregister(m_dynamicNodes, object); }
  void RegistStaticObject(AcBattleObject& object) { Register(m_staticNodes, object); }
  void UnregistStaticObject(const AcBattleObject& object) { Unregister(m_staticNodes, object); }

  // The objects in one cell, and in that cell and its eight neighbours.
  Objects GetAreaObjects(int level, uint32_t mortonOrder) const;
  Objects GetAreaObjects(int level, Vec3 position) const;
  Objects GetAreaObjects(Vec3 position) const { return GetAreaObjects(m_splitLevel, position); }
  Objects GetAroundAreaObjects(int level, Vec3 position) const;
  Objects GetAroundAreaObjects(Vec3 position) const {
    return GetAroundAreaObjects(m_splitLevel, position);
  }

  // At the deepest level. Points outside the area fall into its border cells.
  uint32_t PositionToMortonOrder(float x, float z) const;
  // Where a cell of a level stands among all cells: level 1 first, then each level in turn.
  static size_t GetCellIndex(int level, uint32_t mortonOrder);
  // Moves bit i of a 16-bit number to bit 2i.
  static uint32_t BitSeparate32(uint32_t n);
  // Slots for every cell of every level; only the occupied ones hold a cell.
  size_t CellSlots() const { return m_cells.size(); }
  size_t OccupiedCells() const;

  void OnCreate() override;

 private:
  struct AcAreaNode {
    Ref<AcBattleObject> obj;
    uint32_t mortonOrder = 0;
  };
  using Nodes = std::vector<AcAreaNode>;
  // The objects in one cell, in the order they came in.
  struct AcAreaCell {
    int splitLevel = 0;
    uint32_t mortonOrder = 0;
    Objects objects;
  };

  void OnUpdate() override { UpdateDynamicObject(); }
  void UpdateDynamicObject();
  void Register(Nodes& nodes, AcBattleObject& object);
  void Unregister(Nodes& nodes, const AcBattleObject& object);
  void Link(AcAreaNode& node);
  void Unlink(const AcAreaNode& node);
  glm::ivec2 CellAt(int level, float x, float z) const;
  void Collect(int level, uint32_t mortonOrder, Objects& found) const;

  int m_splitLevelKari = 4;
  Vec3 m_centerKari{};
  Vec2 m_areaSizeKari{200, 200};

  int m_splitLevel = 2;
  Vec2 m_upleftCorner{};
  Vec2 m_unitSize{1, 1};
  // All cells of all levels in linear quadtree order, made when an object first enters one and
  // dropped when the last leaves. Only the deepest level's are ever made.
  std::vector<std::optional<AcAreaCell>> m_cells;
  std::vector<size_t> m_cellCountPerLevels;
  Nodes m_staticNodes;
  Nodes m_dynamicNodes;
};

}  // namespace varnex
