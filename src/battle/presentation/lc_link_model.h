#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Makes a copy of a template, usually a model, its child when it is created.
class LcLinkModel : public Component {
 public:
  static void Describe(Schema<LcLinkModel>& schema);

  const Ref<SceneObject>& TemplateModel() const { return template_model; }
  void SetTemplateModel(Ref<SceneObject> model) { template_model = model; }
  const Vec3& OffsetPos() const { return offset_position; }
  const Vec3& OffsetRot() const { return offset_rotation; }
  const Vec3& OffsetScale() const { return offset_scale; }
  const Ref<SceneObject>& InstancedSceneObject() const { return m_instance; }
  void SetInstancedSceneObject(Ref<SceneObject> instance) { m_instance = instance; }

  virtual void GenerateSceneObject();
  void DestroySceneObject() { DestroyNow(m_instance.Get()); }

  void OnCreate() override { GenerateSceneObject(); }

 private:
  Ref<SceneObject> template_model;
  // False keeps the template's own local pose.
  bool overwrite_trans = true;
  Vec3 offset_position = kZero;
  Vec3 offset_rotation = kZero;
  Vec3 offset_scale = kOne;
  // Gives every object of the copy the layer of its root.
  bool is_layer_reset = true;
  Ref<SceneObject> m_instance;
};

}  // namespace varnex
