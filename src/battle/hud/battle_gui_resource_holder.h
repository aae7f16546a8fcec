#pragma once

#include "core/singleton.h"

namespace varnex {

class Texture;

enum class HeroCutInType { Normal, Dead };

// Keeps the HUD's pictures.
// TODO(battle/hud): the pictures.
class AcBattleGuiResourceHolder final : public Singleton<AcBattleGuiResourceHolder> {
 public:
  static std::string GetCutInSpritePath(HeroCutInType type, const std::string& file,
                                        int costumeNo) {
    return {};
  }
  // The battle's loading waits for this callback, so it comes also without a picture.
  static void GetCutInSprite(const std::string& path,
                             const std::function<void(const Ptr<Texture>&)>& loaded) {
    loaded(nullptr);
  }
  static void ClearCutInSprite() {}
};

}  // namespace varnex
