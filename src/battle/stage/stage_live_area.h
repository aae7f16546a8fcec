#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The lens and reach of a live camera. Angles are degrees.
struct LiveCameraSetting {
  static void Describe(Schema<LiveCameraSetting>& schema);

  // The highest wins where several apply.
  int priority = 100;
  float limitRotY = 70;
  float limitRotX = 70;
  float default_fov = 65;
  // The lens narrows from max_fov at min_dist to min_fov at max_dist.
  float min_fov = 30;
  float max_fov = 90;
  float max_dist = 20;
  float min_dist = 6;
};

// Where a live camera stands and faces. A camera on its object only serves to aim it.
class AcStageLiveCameraSetting : public Component {
 public:
  static void Describe(Schema<AcStageLiveCameraSetting>& schema);

  const LiveCameraSetting& setting() const { return m_setting; }
  SceneObject& trans() const { return Object(); }

  void OnCreate() override;

 private:
  LiveCameraSetting m_setting;
};

// On a trigger: a hero inside it selects the linked live camera.
class AcStageLiveArea : public Component {
 public:
  static void Describe(Schema<AcStageLiveArea>& schema);

  AcStageLiveCameraSetting* LinkSetting() const { return m_linkSetting; }

 private:
  Ref<AcStageLiveCameraSetting> m_linkSetting;
};

}  // namespace varnex
