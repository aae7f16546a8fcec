#pragma once

#include "core/game_enums.h"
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

  using Loaded = std::function<void(Ptr<Texture>)>;
  static void GetIcon(const std::string& path, Loaded loaded) {}
  static void GetCardAtrributeSprite(EAttributeType attribute, Loaded loaded) {}
  static void GetNum(int number, Loaded loaded) {}
  static void GetCardRarity(int number, Loaded loaded) {}
  static void GetMissionTermTypeIcon(int number, Loaded loaded) {}
  static void GetAlphabet(const std::string& name, Loaded loaded) {}
  static void GetHeroDeckIcon(const std::string& name, Loaded loaded) {}
  static void GetCard(const std::string& name, Loaded loaded) {}
  static void GetHeroPhoto(const std::string& name, Loaded loaded) {}
  static void GetChatIcon(const std::string& name, Loaded loaded) {}
};

}  // namespace varnex
