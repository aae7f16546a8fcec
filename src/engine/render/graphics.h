#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace varnex {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

// The renderer as a whole. Nothing here touches OpenGL until a window opens or a picture is asked
// for.
namespace Graphics {

// Draws the scene as it stands. Without a window this opens a hidden context, and throws if it
// cannot.
Bitmap Screenshot();
// The same without reading the picture back: it returns once the picture is drawn.
void Draw();

// Of the latest picture.
DrawStats LastStats();

// The graphics device's own name; empty until pictures are made.
std::string DeviceName();

// 0 (fastest) to 2 (finest). Lower levels draw meshes with coarser detail from nearer on.
void SetQualityLevel(int level);
int QualityLevel();
// What a mesh's on-screen size is multiplied by before its detail is chosen.
float DetailScale();
// How many bones move each vertex of a skinned part: 1 at level 0, 2 at level 1, 4 at level 2,
// until it is set. Setting the level sets it again.
void SetSkinWeights(int weights);
int SkinWeights();

}  // namespace Graphics
}  // namespace varnex
