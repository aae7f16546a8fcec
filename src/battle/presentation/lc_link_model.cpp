/*
 * Clones the template as a child of this object, poses and layers the copy, and keeps a reference
 * to it for the accessors and derived links.
 */
#include "battle/presentation/lc_link_model.h"

#include "engine/scene/schema.h"

namespace varnex {

void LcLinkModel::GenerateSceneObject() {
  if (!template_model) return;
  SceneObject& instance = Instantiate(*template_model, &Object());
  instance.SetName(template_model->Name());
  // The copy is already a child here, so the offsets count from this object.
  if (overwrite_trans) {
    instance.SetLocalPosition(offset_position);
    instance.SetLocalEulerAngles(offset_rotation);
    instance.SetLocalScale(offset_scale);
  }
  if (is_layer_reset) {
    for (SceneObject* part : instance.Subtree()) part->SetLayer(instance.Layer());
  }
  // Without a template this is never reached, and m_instance keeps its earlier value.
  m_instance = instance;
}

void LcLinkModel::Describe(Schema<LcLinkModel>& schema) {
  schema.VARNEX_FIELD(template_model);
  schema.VARNEX_FIELD(overwrite_trans);
  schema.VARNEX_FIELD(offset_position);
  schema.VARNEX_FIELD(offset_rotation);
  schema.VARNEX_FIELD(offset_scale);
  schema.VARNEX_FIELD(is_layer_reset);
}

VARNEX_COMPONENT(LcLinkModel);

}  // namespace varnex
