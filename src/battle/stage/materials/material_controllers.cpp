/*
 * Ties a controller to one property of one material, so that it can be overwritten, blended and
 * put back. SetMaterial goes through Bind, which decides whether the link exists, and then reads
 * the value found there as the default. Blends run between that default and a given value, and
 * disposal writes the default back. The derived dispose hooks must revert before they call the
 * base hook, which drops the material.
 */
#include "battle/stage/materials/material_controllers.h"

#include "engine/render/renderers/renderer.h"

namespace varnex {

void AcMaterialPropertyLink::SetRenderer(Renderer* renderer) { m_renderer = renderer; }

bool AcMaterialPropertyLink::Bind(Ptr<Material> material, bool isCopy,
                                  std::string_view propertyName) {
  const PropertyId property(propertyName);
  const bool hasProperty = material && property && material->HasProperty(property);
  // A failed bind also replaces an earlier link, so later writes do nothing instead of reaching
  // the previous material.
  m_material = hasProperty ? std::move(material) : nullptr;
  m_propertyName = hasProperty ? propertyName : "";
  m_property = hasProperty ? property : PropertyId();
  m_isCopy = isCopy;
  return hasProperty;
}

void AcMaterialPropertyLink::_onDisposeManaged() {
  m_renderer = nullptr;
  m_material = nullptr;
}

bool AcMaterialColorController::SetMaterial(Ptr<Material> material, bool isCopy,
                                            std::string_view propertyName) {
  if (propertyName.empty()) {
    propertyName = material && material->HasProperty(kMainColor) ? "_Color" : "_Tint";
  }
  if (!Bind(std::move(material), isCopy, propertyName)) return false;
  // Read only after Bind, since GetColor needs the new material and property. Whatever the
  // material shows now becomes the default, even if something else has already tinted it.
  m_defaultColor = GetColor();
  m_isDefaultColor = true;
  return true;
}

bool AcMaterialColorController::SetMaterial(Renderer* renderer, bool isCopy,
                                            std::string_view propertyName) {
  SetRenderer(renderer);
  if (!renderer) return false;
  return SetMaterial(isCopy ? renderer->OwnMaterial() : renderer->SharedMaterial(), isCopy,
                     propertyName);
}

Color AcMaterialColorController::GetColor() const {
  return m_material ? m_material->GetColor(m_property) : kClear;
}

void AcMaterialColorController::SetColor(Color color) {
  if (m_material) m_material->SetColor(m_property, color);
}

void AcMaterialColorController::SetLerpColor(float ratio, Color color, bool isForward) {
  // Starts from the default and not from the current colour, so repeated calls do not add up.
  SetColor(isForward ? Lerp(m_defaultColor, color, ratio) : Lerp(color, m_defaultColor, ratio));
  m_isDefaultColor = false;
}

void AcMaterialColorController::RevertColor() {
  SetColor(m_defaultColor);
  m_isDefaultColor = true;
}

void AcMaterialColorController::_onDisposeManaged() {
  RevertColor();
  AcMaterialPropertyLink::_onDisposeManaged();
}

bool AcMaterialPropertyControllerFloat::SetMaterial(Ptr<Material> material, bool isCopy,
                                                    std::string_view propertyName) {
  if (!Bind(std::move(material), isCopy, propertyName)) return false;
  // The parameter has been moved from by now; a successful Bind guarantees that the member is not
  // null.
  m_defaultValue = m_material->GetFloat(m_property);
  return true;
}

bool AcMaterialPropertyControllerFloat::SetMaterial(Renderer* renderer, bool isCopy,
                                                    std::string_view propertyName) {
  SetRenderer(renderer);
  return renderer && SetMaterial(renderer->OwnMaterial(), isCopy, propertyName);
}

void AcMaterialPropertyControllerFloat::SetValue(float value) {
  if (m_material) m_material->SetFloat(m_property, value);
}

void AcMaterialPropertyControllerFloat::SetLerpValue(float ratio, float value, bool isForward) {
  // With a default of 2, a value of 10 and a ratio of 0.25, forward gives 4 and backward gives 8.
  SetValue(isForward ? Lerp(m_defaultValue, value, ratio) : Lerp(value, m_defaultValue, ratio));
}

void AcMaterialPropertyControllerFloat::_onDisposeManaged() {
  RevertValue();
  AcMaterialPropertyLink::_onDisposeManaged();
}

void AcMaterialControllerHolderMainScaleAddScale::SetMaterial(const Ptr<Material>& material) {
  // The results are ignored on purpose: a controller whose property is missing stays unbound.
  MainColorControl.SetMaterial(material, false, kColor);
  AddColorControl.SetMaterial(material, false, kAddColor);
  MainColorScaleControl.SetMaterial(material, false, kColorScale);
  AddColorScaleControl.SetMaterial(material, false, kAddColorScale);
}

void AcMaterialControllerHolderMainScaleAddScale::Dispose() {
  MainColorControl.Dispose();
  AddColorControl.Dispose();
  MainColorScaleControl.Dispose();
  AddColorScaleControl.Dispose();
}

}  // namespace varnex
