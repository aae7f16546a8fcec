#pragma once

#include "engine/base/color.h"
#include "engine/base/ptr.h"
#include "engine/ui/rect.h"

namespace varnex {

class Material;
class Texture;
class UiMesh;

// Something drawn in a layout rectangle. Disabling the component hides it but not its children.
class UiGraphic : public UiComponent {
 public:
  static void Describe(Schema<UiGraphic>& schema);

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }
  // Whether touches stop here. A graphic on the object of a pointer handler always stops them
  // unless this was set to false.
  bool IsHitTarget() const;
  void SetHitTarget(bool isTarget) { m_hitTarget = isTarget; }
  // Absent unless set: whether touches stop here then depends on the handlers.
  std::optional<bool> HitTargetSetting() const { return m_hitTarget; }
  // Absent: plain alpha blending.
  const Ptr<Material>& GetMaterial() const { return m_material; }
  void SetMaterial(Ptr<Material> material) { m_material = std::move(material); }

  // Adds its triangles and returns their texture, if any.
  virtual const Texture* Build(UiMesh& mesh, const Rect& rect) = 0;

 private:
  Color m_color = kWhite;
  std::optional<bool> m_hitTarget;
  Ptr<Material> m_material;
};

}  // namespace varnex
