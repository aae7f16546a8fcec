#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace varnex {

// Sets the world's gravity and layer rules from content when its object is created.
class PhysicsSettings : public Component {
 public:
  static void Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::m_gravity);
    schema.Field("meets", &PhysicsSettings::m_meets);
  }

  // A layer that is listed meets only what it lists and what lists it.
  void OnCreate() override {
    if (m_gravity) Physics::SetGravity(*m_gravity);
    for (const bool meet : {false, true}) {
      for (const auto& [name, others] : m_meets) {
        for (int other = 0; other < Layers::kCount; ++other) {
          if (others.Has(other) == meet) Physics::SetLayersMeet(Layers::Index(name), other, meet);
        }
      }
    }
  }

 private:
  std::optional<Vec3> m_gravity;
  std::map<std::string, LayerMask> m_meets;
};

VARNEX_COMPONENT(PhysicsSettings);

}  // namespace varnex
