#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class BloomEffect;

// A backdrop of the main scene. Whenever it is enabled it blends the camera to its own look.
class HomeEnvironment final : public Component {
 public:
  struct BloomParameter {
    static void Describe(Schema<BloomParameter>& schema);
    static BloomParameter Read(const BloomEffect& bloom);
    void WriteBlend(BloomEffect& bloom, const BloomParameter& target, float amount) const;

    float Threshold = 0.65f;
    float Intensity = 1.25f;
    float BlurSize = 1.5f;
    int BlurIterations = 1;
  };

  static void Describe(Schema<HomeEnvironment>& schema);

  void SetParticle(bool enable);

  void OnEnable() override { StartRoutine(BlendLook()); }
  void OnStart() override;

 private:
  Routine BlendLook();
  void LoadParticles();

  float Duration = 0.1f;
  Color backgroundColor{0.863f, 0.863f, 0.863f, 1};
  BloomParameter bloomParameter;
  bool m_hasParticles = false;
  // By season.
  std::vector<std::string> particleName;
  std::vector<Ref<SceneObject>> homeBackParticle;
};

}  // namespace varnex
