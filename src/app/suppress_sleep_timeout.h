#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Keeps the screen awake while any object that carries one is registered.
class SuppressSleepTimeout final : public Component {
 public:
  static void Describe(Schema<SuppressSleepTimeout>& schema);

  void Register();
  void Unregister();

  void OnEnable() override;
  void OnDisable() override { Unregister(); }

 private:
  bool m_AutoRegister = true;
};

}  // namespace varnex
