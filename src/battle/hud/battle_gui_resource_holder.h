#pragma once

#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

class AcResourceCache;
class Texture;
struct AcMasterDataHeroRecord;

enum class HeroCutInType { Normal, Dead };

// Loads and keeps the pictures of the HUD and the result screens. A callback comes in a later
// frame, with no picture if there is none; without a holder it comes at once, and for an empty path
// never.
class AcBattleGuiResourceHolder final : public Singleton<AcBattleGuiResourceHolder> {
 public:
  using Callback = std::function<void(const Ptr<Texture>&)>;

  static void GetCardAtrributeSprite(EAttributeType attribute, Callback loaded);
  static void GetCardAttributeRatioBase(EAttributeType attribute, Callback loaded);

  static std::string GetCutInSpritePath(HeroCutInType type, const std::string& file, int costumeNo);
  static void GetCutInSprite(const std::string& path, Callback loaded);
  static void ClearCutInSprite();

  static void GetNum(int number, Callback loaded);
  static void GetAlphabet(const std::string& letter, Callback loaded);
  static void GetCardRarity(int stars, Callback loaded);

  static void GetHeroIcon(const std::string& shortcut, Callback loaded);
  static void GetHeroDeckIcon(const std::string& shortcut, Callback loaded);
  static void GetCard(const std::string& shortcut, Callback loaded);
  static void GetHeroPhoto(const std::string& shortcut, Callback loaded);
  static void UnloadHeroPhoto(const std::string& shortcut);
  static std::string GetHeroPhotoShortcutName(const AcMasterDataHeroRecord& hero, int bgmId);

  static void GetMissionTypeIcon(int type, Callback loaded);
  static void GetMissionTermTypeIcon(int termType, Callback loaded);
  static void GetRewardTypeIcon(int type, Callback loaded);
  static void GetChatIcon(const std::string& name, Callback loaded);
  static void GetDeamonIcon(const std::string& name, Callback loaded);
  static void GetIcon(const std::string& path, Callback loaded);

  void OnCreate() override;

 private:
  using Cache = Ptr<AcResourceCache> AcBattleGuiResourceHolder::*;

  static void Load(Cache cache, const std::string& path, Callback loaded, bool mayRetry = true);
  static void LoadAttribute(const std::string& prefix, EAttributeType attribute, Callback loaded);

  Ptr<AcResourceCache> m_cutin;
  Ptr<AcResourceCache> m_num;
  // The only one whose pictures are built in.
  Ptr<AcResourceCache> m_cardAttribute;
  Ptr<AcResourceCache> m_etc;
  Ptr<AcResourceCache> m_heroCard;
};

}  // namespace varnex
