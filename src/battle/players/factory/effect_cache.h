#pragma once

#include <string>
#include <vector>

#include "engine/render/particles/particle_settings.h"
#include "engine/scene/scene_object.h"

namespace varnex {

class AcDestroyTimer;
class IRecyclable;
class ParticleSystem;

// One instance of an effect, with what it takes to play it again.
class EffectCache {
 public:
  EffectCache(std::string name, SceneObject& instance);

  const std::string& Name() const { return m_Name; }
  const Ref<SceneObject>& Object() const { return m_Object; }

  // From now on its parts switch themselves off at their end, instead of destroying themselves.
  void SetupCacheManage();
  // Whether any part still plays. An effect without such parts never does.
  bool IsActive() const;
  void Resume(const Vec3& position, const Quat& rotation, bool isLocal);
  // Always from the sizes that the instance was made with.
  void Scale(const Vec3& scale, float particleScale);

 private:
  struct Particles {
    Ref<ParticleSystem> system;
    FloatRange startSize;
  };

  std::string m_Name;
  Ref<SceneObject> m_Object;
  std::vector<Particles> m_particles;
  std::vector<Ref<AcDestroyTimer>> m_DestroyTimers;
  std::vector<Ref<IRecyclable>> m_Recyclables;
  // The parts' objects that were off when the instance was made.
  std::vector<Ref<SceneObject>> m_offAtStart;
};

}  // namespace varnex
