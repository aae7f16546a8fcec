#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

// The asset path of the picture that the image at a driver's path shows; empty while it shows none.
inline std::string ShownPicture(std::string_view image) {
  const Ptr<Texture>& sprite = drive::RequireObject(image).RequireComponent<UiImage>().Sprite();
  return sprite ? sprite->Path() : std::string();
}

}  // namespace varnex
