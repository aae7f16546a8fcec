#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

class Mesh;

VARNEX_ENUM(PrimitiveShape, None, Box, RoundedBox, Sphere, Dome, Capsule, Cylinder, Tube, Cone,
            Prism, Pyramid, Gem, Torus, Ring, Disc, Plane, Quad, Wedge);

// A shape centred on the origin that fills a box of `size`. Round shapes stand along y.
struct Primitive {
  PrimitiveShape shape = PrimitiveShape::None;
  Vec3 size{1};
  int sides = 0;        // Round the axis; 0 suits the shape and its size.
  float taper = 1;      // Width at the top over width at the bottom.
  float inner = 0.75f;  // Ring and torus: width of the hole over the outer width.
  float round = 0.25f;  // Rounded box: radius of the edges over the shortest side.
  float arc = 360;      // Round shapes: degrees swept, centred on +z.

  bool operator==(const Primitive&) const = default;
};

// Equal primitives share one mesh. Absent for the shape None.
Ptr<Mesh> PrimitiveMesh(const Primitive& primitive);

}  // namespace varnex
