#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

class DrawQueue;

VARNEX_ENUM(ReflectionProbeUsage, Off, BlendProbes);

// Something that cameras draw while it is enabled. Its materials are shared with every other user
// of the same asset until it is asked for its own.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);
  // The toon material that stands in for a missing one.
  static const Material& Plain();

  const std::vector<Ptr<Material>>& SharedMaterials() const { return m_materials; }
  void SetSharedMaterials(std::vector<Ptr<Material>> materials);
  // The first material; absent without any.
  Ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(Ptr<Material> material);

  // These first replace shared materials with copies named "<name> (Instance)", once.
  const std::vector<Ptr<Material>>& OwnMaterials();
  Ptr<Material> OwnMaterial();
  // The materials given count as the renderer's own, and are not copied again.
  void SetOwnMaterials(std::vector<Ptr<Material>> materials);
  void SetOwnMaterial(Ptr<Material> material);

  // Orders blended things and canvases before distance does.
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // Off keeps reflecting materials from mirroring the sky on this renderer.
  ReflectionProbeUsage GetReflectionProbeUsage() const { return m_reflectionProbeUsage; }
  void SetReflectionProbeUsage(ReflectionProbeUsage usage) { m_reflectionProbeUsage = usage; }
  // Drawn with the opaque scenery whatever its shading. An opaque toon renderer that is not is
  // drawn as a figure, after the shapes of the models that show through the scenery, which it
  // hides as it would hide anything.
  bool IsScenery() const { return m_isScenery; }
  void SetScenery(bool isScenery) { m_isScenery = isScenery; }
  // Enabled and active. It ignores cameras, so that runs with and without pictures agree.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  virtual void Submit(DrawQueue& queue) = 0;

 protected:
  // The material of a slot, the last one for a slot beyond them, or a plain toon.
  const Material& MaterialAt(size_t slot) const;

 private:
  bool Owns(const Ptr<Material>& material) const;

  std::vector<Ptr<Material>> m_materials;
  std::vector<Ptr<Material>> m_ownMaterials;
  int m_sortingOrder = 0;
  ReflectionProbeUsage m_reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
  bool m_isScenery = false;
};

}  // namespace varnex
