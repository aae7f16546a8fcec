#pragma once

#include <span>
#include <vector>

#include "engine/physics/volume.h"

namespace varnex {

// A dynamic body for the length of one step.
struct SolverBody {
  Vec3 center{};
  Vec3 velocity{};
  Vec3 spin{};
  float mass = 1;
  float inertia = 1;
  Vec3 freeAxes = kOne;
  Vec3 freeTurns = kOne;
};

struct SolverContact {
  static constexpr int kImmovable = -1;

  int body = 0;
  int other = kImmovable;
  ContactPoint contact;
  float friction = 0;
  float bounce = 0;
};

// Changes velocities so that no contact closes further, and moves bodies out of one another.
void SolveContacts(std::span<SolverBody> bodies, std::span<const SolverContact> contacts,
                   float seconds);

// Whether a contact lies on or under the surface of a deeper one. It is then the seam between two
// pieces of one floor or wall, and would trip whatever slides over it.
bool IsSeam(const ContactPoint& contact, const ContactPoint& deeper);

}  // namespace varnex
