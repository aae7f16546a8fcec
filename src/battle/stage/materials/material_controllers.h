#pragma once

#include <string>
#include <string_view>

#include "core/lc_disposable.h"
#include "engine/render/material.h"
#include "engine/scene/ref.h"

namespace varnex {

class Renderer;

// What the controllers share: a link to one property of one material. While nothing is bound,
// writes do nothing. A copied material needs no destruction: it ends with its last user.
class AcMaterialPropertyLink : public LcDisposable {
 public:
  Renderer* RendererLink() const { return m_renderer; }
  void SetRenderer(Renderer* renderer);
  const Ptr<Material>& MaterialLink() const { return m_material; }
  bool IsCopyMaterial() const { return m_isCopy; }

 protected:
  // False, leaving nothing bound, unless the material has the property.
  bool Bind(Ptr<Material> material, bool isCopy, std::string_view propertyName);
  void _onDisposeManaged() override;

  Ptr<Material> m_material;
  std::string m_propertyName;
  PropertyId m_property;

 private:
  Ref<Renderer> m_renderer;
  bool m_isCopy = false;
};

// Changes one colour of a material, and puts it back when disposed.
class AcMaterialColorController final : public AcMaterialPropertyLink {
 public:
  // An empty name means "_Color", or else "_Tint".
  bool SetMaterial(Ptr<Material> material, bool isCopy, std::string_view propertyName = "");
  // Binds the renderer's own material as a copy, or else its shared one.
  bool SetMaterial(Renderer* renderer, bool isCopy, std::string_view propertyName = "");

  // Clear while nothing is bound.
  Color GetColor() const;
  void SetColor(Color color);
  // Forward runs from the default to `color`, backward from `color` to the default.
  void SetLerpColor(float ratio, Color color, bool isForward);
  void RevertColor();
  Color DefaultColor() const { return m_defaultColor; }
  // The bound colour; empty while none is.
  const std::string& ColorName() const { return m_propertyName; }
  PropertyId ColorID() const { return m_property; }
  // SetColor leaves this as it is.
  bool IsDefaultColor() const { return m_isDefaultColor; }

 private:
  void _onDisposeManaged() override;

  Color m_defaultColor = kClear;
  bool m_isDefaultColor = false;
};

// The same for one number.
class AcMaterialPropertyControllerFloat final : public AcMaterialPropertyLink {
 public:
  bool SetMaterial(Ptr<Material> material, bool isCopy, std::string_view propertyName);
  // Always binds the renderer's own material.
  bool SetMaterial(Renderer* renderer, bool isCopy, std::string_view propertyName);

  void SetValue(float value);
  void SetLerpValue(float ratio, float value, bool isForward);
  void RevertValue() { SetValue(m_defaultValue); }
  float DefaultValue() const { return m_defaultValue; }
  const std::string& PropertyName() const { return m_propertyName; }
  PropertyId PropertyID() const { return m_property; }
  void SetDefaultValue(float value) { m_defaultValue = value; }

 private:
  void _onDisposeManaged() override;

  float m_defaultValue = 0;
};

// The four properties that tint a team-coloured effect.
struct AcMaterialControllerHolderMainScaleAddScale {
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kAddColor = "_AddColor";
  static constexpr const char* kColorScale = "_ColorScale";
  static constexpr const char* kAddColorScale = "_AddColorScale";

  // Binds those of the four that the material has.
  void SetMaterial(const Ptr<Material>& material);
  void Dispose();

  AcMaterialColorController MainColorControl;
  AcMaterialColorController AddColorControl;
  AcMaterialPropertyControllerFloat MainColorScaleControl;
  AcMaterialPropertyControllerFloat AddColorScaleControl;
};

}  // namespace varnex
