#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/singleton.h"

namespace varnex {

class Texture;

// Loads built-in sprites in the background, one a frame. Without an instance it gives nothing.
class AcSpriteFactory final : public Singleton<AcSpriteFactory> {
 public:
  static bool IsReady() { return IsValid(); }
  // Asks for a sprite. False if it will not be loaded.
  static bool Generate(const std::string& aResourcePath);
  // Also true when the load found nothing.
  static bool IsLoadComplete(const std::string& aResourcePath);
  static Ptr<Texture> GetSprite(const std::string& aResourcePath);

 private:
  Routine LoadQueued();

  std::deque<std::string> m_generateQueue;
  std::map<std::string, Ptr<Texture>> m_spriteDict;
  RoutineHandle m_routine;
};

}  // namespace varnex
