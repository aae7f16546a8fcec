/*
 * Turns names, numbers and types into picture paths and loads them through one of five caches. The
 * public getters differ mainly in the path they build and the cache they name; they meet in Load,
 * which handles a missing holder, a failed load and the callback. Cut-in pictures can also be
 * requested and dropped through notices, so the asking code needs no knowledge of the holder.
 */
#include "battle/hud/battle_gui_resource_holder.h"

#include "assets/ac_resource_cache.h"
#include "battle/rules/battle_notices.h"
#include "core/async/routine_helpers.h"
#include "core/text/sbt.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {
namespace {

using Holder = AcBattleGuiResourceHolder;

constexpr const char* kHeroPhotoPrefix = "HeroHome/ui_Main_MenuAccountRoot_HERO_";
constexpr int kBgmWithOwnPhoto = 20010;

// The name ends the icon's path: type 30 gives "Icon/ui_icon_Mission_Daily".
std::string TermName(int termType) {
  switch (termType) {
    case 10: return "Event";
    case 20: return "Tutorial";
    case 30: return "Daily";
    case 40: return "Weekly";
    default: return "";
  }
}

}  // namespace

VARNEX_COMPONENT(AcBattleGuiResourceHolder);

void Holder::OnCreate() {
  Singleton::OnCreate();
  // Load uses the chosen cache without a null check, so each cache field has to be in this list.
  for (auto* cache : {&m_cutin, &m_num, &m_cardAttribute, &m_etc, &m_heroCard})
    *cache = MakePtr<AcResourceCache>();
}

// The cache is named by a pointer to member, not passed as an object. A retry therefore looks it
// up again in the holder of that moment: after ClearCutInSprite it goes to the new cut-in cache,
// not the replaced one.
void Holder::Load(Cache cache, const std::string& path, Callback loaded, bool mayRetry) {
  if (path.empty()) return;
  if (!IsValid()) {
    if (loaded) loaded(nullptr);
    return;
  }
  // Captured by value because the answer may come after Load has returned and its arguments are
  // gone.
  const auto arrived = [=](const Ptr<Texture>& sprite) {
    // A load that brings no picture is tried once more a frame later. The second try passes false
    // for mayRetry, so a picture that does not exist ends in one callback with null instead of a
    // retry every frame. If the holder has gone by now, the callback is called straight away.
    if (!sprite && mayRetry && IsValid()) {
      BehaviourExtension::CallAfterOneFrame(Instance(), [=] { Load(cache, path, loaded, false); });
    } else if (loaded) {
      loaded(sprite);
    }
  };
  ((*Instance()).*cache)->LoadAsync<Texture>(path, cache == &Holder::m_cardAttribute, arrived);
}

// Fire with the prefix "Common/ui_cmn_icon_type_" gives "Common/ui_cmn_icon_type_fire00". Other
// attributes than these three have no picture and answer with null at once, within the call.
void Holder::LoadAttribute(const std::string& prefix, EAttributeType attribute, Callback loaded) {
  switch (attribute) {
    case EAttributeType::Fire: return Load(&Holder::m_cardAttribute, prefix + "fire00", loaded);
    case EAttributeType::Water: return Load(&Holder::m_cardAttribute, prefix + "water00", loaded);
    case EAttributeType::Tree: return Load(&Holder::m_cardAttribute, prefix + "tree00", loaded);
    default:
      if (loaded) loaded(nullptr);
  }
}

void Holder::GetCardAtrributeSprite(EAttributeType attribute, Callback loaded) {
  LoadAttribute("Common/ui_cmn_icon_type_", attribute, std::move(loaded));
}

void Holder::GetCardAttributeRatioBase(EAttributeType attribute, Callback loaded) {
  LoadAttribute("Common/ui_cmn_deck_type_", attribute, std::move(loaded));
}

// The costume number comes last, after the file name. Dead with the file "abc" gives
// "Hero/ui_battle_hero_cutin_dead_abc_" followed by the number; Normal leaves out "dead_".
std::string Holder::GetCutInSpritePath(HeroCutInType type, const std::string& file, int costumeNo) {
  return fmt::format("Hero/ui_battle_hero_cutin_{}{}_{}",
                     type == HeroCutInType::Dead ? "dead_" : "", file, Sbt::ToString(costumeNo, 2));
}

void Holder::ClearCutInSprite() {
  // The cache is replaced as a whole, so later requests start from an empty one. The other four
  // caches keep their pictures.
  if (IsValid()) Instance()->m_cutin = MakePtr<AcResourceCache>();
}

void Holder::UnloadHeroPhoto(const std::string& shortcut) {
  // The path must match the one GetHeroPhoto built, hence the shared prefix. Icons and cards in
  // the same cache are not named here and stay.
  if (IsValid()) Instance()->m_heroCard->Unload(kHeroPhotoPrefix + shortcut);
}

std::string Holder::GetHeroPhotoShortcutName(const AcMasterDataHeroRecord& hero, int bgmId) {
  // For this one id the name is fixed, whichever hero is passed.
  return bgmId == kBgmWithOwnPhoto ? "mk00_20" : hero.file;
}

void Holder::GetCutInSprite(const std::string& path, Callback loaded) {
  Load(&Holder::m_cutin, path, std::move(loaded));
}

void Holder::GetNum(int number, Callback loaded) {
  // Digits, letters and rarity stars share the m_num cache.
  Load(&Holder::m_num, "Battle/UI/num/ui_num_scoretable_" + Sbt::ToString(number, 2),
       std::move(loaded));
}

void Holder::GetAlphabet(const std::string& letter, Callback loaded) {
  Load(&Holder::m_num, "Battle/UI/num/ui_num_alphabet_" + letter, std::move(loaded));
}

void Holder::GetCardRarity(int stars, Callback loaded) {
  Load(&Holder::m_num, "CardUI/Star/ui_game_deck_star" + Sbt::ToString(stars, 2),
       std::move(loaded));
}

void Holder::GetHeroIcon(const std::string& shortcut, Callback loaded) {
  Load(&Holder::m_heroCard, "Hero/ui_game_hero_" + shortcut, std::move(loaded));
}

void Holder::GetHeroDeckIcon(const std::string& shortcut, Callback loaded) {
  Load(&Holder::m_heroCard, "Hero/ui_game_deck_" + shortcut, std::move(loaded));
}

void Holder::GetCard(const std::string& shortcut, Callback loaded) {
  Load(&Holder::m_heroCard, "CardUI/Deck00/ui_game_deck_" + shortcut, std::move(loaded));
}

void Holder::GetHeroPhoto(const std::string& shortcut, Callback loaded) {
  Load(&Holder::m_heroCard, kHeroPhotoPrefix + shortcut, std::move(loaded));
}

void Holder::GetMissionTypeIcon(int type, Callback loaded) {
  Load(&Holder::m_etc, "Icon/ui_ms_type_" + Sbt::ToString(type, 4), std::move(loaded));
}

void Holder::GetMissionTermTypeIcon(int termType, Callback loaded) {
  Load(&Holder::m_etc, "Icon/ui_icon_Mission_" + TermName(termType), std::move(loaded));
}

void Holder::GetRewardTypeIcon(int type, Callback loaded) {
  Load(&Holder::m_etc, "Icon/ui_reward_type_" + Sbt::ToString(type, 4), std::move(loaded));
}

void Holder::GetChatIcon(const std::string& name, Callback loaded) {
  Load(&Holder::m_etc, "Icon/" + name, std::move(loaded));
}

void Holder::GetDeamonIcon(const std::string& name, Callback loaded) {
  Load(&Holder::m_etc, "Icon/" + name, std::move(loaded));
}

void Holder::GetIcon(const std::string& path, Callback loaded) {
  // The path is used as given, without the "Icon/" that the getters above put in front.
  Load(&Holder::m_etc, path, std::move(loaded));
}

namespace {

// The heroes' cut-in pictures, loaded ahead.
const bool kHearsNotices =
    HearNotice(&BattleNotices::cutInSpritesCleared,
               [] { AcBattleGuiResourceHolder::ClearCutInSprite(); }) &&
    HearNotice(&BattleNotices::cutInSpriteWanted,
               [](bool isDeath, const std::string& shortName, int costumeNo,
                  AcBattleGuiResourceHolder::Callback& loaded) {
                 const HeroCutInType type = isDeath ? HeroCutInType::Dead : HeroCutInType::Normal;
                 // The callback arrives by reference and is moved on, so whoever sent the notice
                 // must not call it afterwards.
                 AcBattleGuiResourceHolder::GetCutInSprite(
                     AcBattleGuiResourceHolder::GetCutInSpritePath(type, shortName, costumeNo),
                     std::move(loaded));
               });

}  // namespace

}  // namespace varnex
