#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/players/user_type.h"
#include "core/singleton.h"
#include "engine/reactive/unit.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroAnimation;
class AcBattleHeroControl;
class Clip;
class EffectCache;
class Texture;
struct AcMasterDataCardSkillRecord;
template <class T>
class Observable;

// Makes the heroes and effects of a scene, and keeps the templates, camera clips and card images
// that they need. A load that fails ends as "nothing".
class AcBattleFactory : public Singleton<AcBattleFactory> {
 public:
  using HeroCallback = std::function<void(AcBattleHeroControl*)>;
  using Done = std::function<void(bool)>;

  // Heroes. `onCreated` is called once, with the ready hero or with null; `onBeforeLoading` as soon
  // as the hero is registered.
  void CreateHero(Ptr<structure::Player> player, EUserType userType, HeroCallback onCreated,
                  HeroCallback onBeforeLoading = {});
  void CreateHero(Ptr<structure::Player> player, EUserType userType, std::string aiFileName,
                  int aiLevel, HeroCallback onCreated, HeroCallback onBeforeLoading = {});
  virtual Routine StateCreateHero(Ptr<structure::Player> player, EUserType userType,
                                  std::string aiFileName, int aiLevel, HeroCallback onCreated,
                                  HeroCallback onBeforeLoading);
  // Loads what making this hero would load, and keeps it, but makes nothing: the hero made later
  // comes from memory. The record is left as it is.
  void PreloadHero(const structure::Player& player);
  // Only loads and places the hero's object.
  Routine StateCreateHero(std::string shortName, int costumeNo, Ref<SceneObject> place,
                          std::function<void(SceneObject*)> onCreated);
  // Switches the hero's inverse kinematics as far as that quality level allows.
  static void ApplyQualityLevel(AcBattleHeroControl& control, bool isOwner, int qualityLevel);

  // Camera clips
  static std::string GetAnimationCameraKey(const std::string& shortName, int index);
  // From a camera record's `reset`; -1 for one that plays no clip.
  static int GetAnimCameraIndex(int cameraReset);
  void LoadHeroCameraAnimation(std::string shortName, Done done);
  Routine StateLoadHeroCameraAnimation(std::string key, Done done);
  Ptr<Clip> GetHeroCameraAnimation(AcBattleHeroControl* control, int index) const;
  void LoadHeroResultCameraAnimation(const std::string& shortName, bool isOtherWin,
                                     std::function<void(Ptr<Clip>)> onLoaded);

  // Card images, by the card record's `file`
  void LoadCardImage(Ptr<structure::BattleDeckInfo> deck, Done done);
  Routine StateLoadCardImage(Ptr<structure::BattleDeckInfo> deck, Done done);
  Routine StateLoadCardImage(std::string key);
  Ptr<Texture> GetCardImage(std::string_view key) const;
  void ClearCartImage() { m_CardImageContainer.clear(); }

  // Effect templates. A pack named n is "Fx/fx_n_pack".
  Routine StateLoadEffect(std::string packName, Done done = {});
  void LoadHeroEffect(std::string packName, Done done);
  Observable<Unit> LoadCommonEffect();
  Observable<Unit> LoadSkillEffect();
  // Only the skill effects that this hero and its deck need.
  Routine LoadSkillEffect(Ptr<structure::BattleDeckInfo> deck, Ref<AcBattleHeroControl> control,
                          Ref<AcBattleHeroAnimation> animation);
  static bool CanLoadHitEffect(const AcMasterDataCardSkillRecord& skill);
  bool IsLoadEffect(std::string_view packName) const;
  bool IsEffectTemplateContains(std::string_view name) const;
  SceneObject* GetEffectTemplate(std::string_view name) const;

  // Null if no such template is loaded. An effect that has ended is used again, unless it is
  // self-managed: then the caller destroys it. Without a parent it goes under the 3D root.
  SceneObject* CreateEffect(std::string_view name, const Vec3& position,
                            const Quat& rotation = kNoRotation, const Vec3& scale = kOne,
                            float particleScale = 1, SceneObject* parent = nullptr,
                            bool isLocal = false, bool isSelfManaged = false);
  SceneObject* CreateBaseHitEffect(const Vec3& position);
  void ClearUnusedCacheEffect();

 protected:
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  // Waits for the timeline, gives it the costume, and adds the colour changer.
  Routine StatePrepareModel(Ref<AcBattleHeroControl> control, int costumeNo,
                            Ptr<structure::BattleDeckInfo> deck);
  // Into m_HeroTemplateContainer, unless it is there.
  Routine StateLoadHeroTemplate(std::string key, std::string assetName);
  // Waits for the hero being made before, then loads the part that all heroes share and the model
  // `key` ("rb00_01"); they are then in m_HeroTemplateContainer under kCommonContainer and `key`.
  Routine StateLoadHeroTemplates(std::string key);
  Observable<Unit> LoadEffectPack(std::string packName);

  static constexpr const char* kCommonContainer = "Hero/hero_common_container";

  bool m_isHeroWorking = false;
  ByName<Ref<SceneObject>> m_HeroTemplateContainer;
  std::set<std::string, std::less<>> m_LoadedEffectName;
  ByName<Ref<SceneObject>> m_EffectTemplateContainer;

 private:
  Routine StateLoadHeroResources(Ptr<structure::Player> player, std::string shortName);
  Routine StatePreloadHero(Ptr<structure::Player> player);
  Routine StateLoadHeroCameraAnimations(std::string shortName, Done done);
  Routine StateLoadSkillEffectTemplate(std::string name);
  void StoreEffectTemplate(SceneObject& original);
  void ReportMissingEffect(std::string_view name) const;
  Ptr<EffectCache> GetOrCreateEffectObject(const SceneObject& original, SceneObject& parent,
                                           bool isLocal, const Vec3& position, const Quat& rotation,
                                           bool isSelfManaged);
  Ptr<EffectCache> GetCachedEffectObject(std::string_view name, const SceneObject& parent);

  bool m_isHeroCameraWorking = false;
  ByName<Ptr<Clip>> m_HeroCameraAnimationContainer;
  std::set<std::string, std::less<>> m_LoadingEffectName;
  bool m_isCardWorking = false;
  ByName<Ptr<Texture>> m_CardImageContainer;
  std::vector<Ptr<EffectCache>> m_EffectCache;
};

}  // namespace varnex
