/*
 * Brings a hero into the battle as a routine over many frames: it waits for the tables, settles
 * which hero and costume to use, loads states, templates, sounds and images, makes the object,
 * registers its player and hands the control to the callbacks. PreloadHero runs these loads
 * without making a hero, so a later CreateHero finds the templates in m_HeroTemplateContainer. The
 * loading routines share that container, and m_isHeroWorking lets one at a time fill it. The hero
 * may vanish during a wait, so references are tested again afterwards.
 */
#include "battle/players/factory/battle_factory.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/hero_color_change.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "engine/base/log.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Writes a stand-in into the record for a hero or a costume that cannot be played.
Ptr<const AcMasterDataHeroRecord> SettleHero(structure::HeroInfo& info) {
  if (!AcMasterDataHero::GetById(info.heroId)) info.heroId = AcMasterDataHero::FAIL_SAFE_HERO_ID;
  const auto costume =
      AcMasterDataHeroVariation::GetByHeroIdAndVariationId(info.heroId, info.costumeNo);
  // A costume without a record or with a display flag of 0 falls back to costume 0.
  if (!costume || costume->display_flag == 0) info.costumeNo = 0;
  return AcMasterDataHero::GetById(info.heroId);
}

// The key of a hero's model among the templates ("rb00_01").
std::string TemplateKey(std::string_view shortName, int costumeNo) {
  return fmt::format("{}_{:02}", shortName, costumeNo);
}

Routine WaitForHeroTables() {
  co_await Until([] { return AcMasterDataHero::IsLoaded() && AcMasterDataCardSkill::IsLoaded(); },
                 "the hero and skill tables");
}

Routine LoadHeroStates(int heroId) {
  AcMasterDataHeroState::RequestLoad(heroId);
  co_await Until(
      [&] {
        // The table may already be loaded for another hero, so this hero's entry is tested too.
        return AcMasterDataHeroState::IsLoaded() && AcMasterDataHeroState::GetStateDic(heroId);
      },
      "a hero's states");
}

AcBattleHeroControl* Register(SceneObject* object, const Ptr<structure::Player>& player,
                              EUserType userType) {
  // An object without a control is destroyed and null is returned, which StateCreateHero treats as
  // a failed creation.
  AcBattleHeroControl* control = object ? object->GetComponent<AcBattleHeroControl>() : nullptr;
  if (!control) {
    Destroy(object);
  } else if (userType == EUserType::Owner) {
    AcBattleController::SetManualPlayer(player, control);
  } else {
    AcBattleController::AddPlayer(player, userType, control);
  }
  return control;
}

}  // namespace

VARNEX_COMPONENT(AcBattleFactory);

void AcBattleFactory::CreateHero(Ptr<structure::Player> player, EUserType userType,
                                 HeroCallback onCreated, HeroCallback onBeforeLoading) {
  CreateHero(std::move(player), userType, "", 1, std::move(onCreated), std::move(onBeforeLoading));
}

void AcBattleFactory::CreateHero(Ptr<structure::Player> player, EUserType userType,
                                 std::string aiFileName, int aiLevel, HeroCallback onCreated,
                                 HeroCallback onBeforeLoading) {
  StartRoutine(StateCreateHero(std::move(player), userType, std::move(aiFileName), aiLevel,
                               std::move(onCreated), std::move(onBeforeLoading)));
}

Routine AcBattleFactory::StateCreateHero(Ptr<structure::Player> player, EUserType userType,
                                         std::string aiFileName, int aiLevel,
                                         HeroCallback onCreated, HeroCallback onBeforeLoading) {
  co_await WaitForHeroTables();
  // This writes to the player's own record, so the costume number must be read after it.
  const Ptr<const AcMasterDataHeroRecord> hero = SettleHero(*player->heroInfo);
  if (!hero) co_return onCreated(nullptr);
  const int costumeNo = player->heroInfo->costumeNo;
  co_await LoadHeroStates(player->heroInfo->heroId);
  // The effects load alongside the steps below and are waited for further down, so their time
  // overlaps with that of the model and resources.
  RoutineHandle effects = StartRoutine(StateLoadEffect(hero->NameShortcut()));

  Ref<AcBattleHeroControl> control;
  // The callback fills the local control, which is valid here because this routine waits until the
  // inner one is over. It stays null if a template is missing or the object has no control.
  co_await StateCreateHero(
      hero->NameShortcut(), costumeNo,
      AcBattleController::GetRespawnPoint(player->groupId, player->groupIndex),
      [&](SceneObject* object) { control = Register(object, player, userType); });
  // The notice and onBeforeLoading go out even with a null control, so receivers must allow for
  // it; onCreated reports the failure after them.
  Notices().heroControlMade.Emit(control, aiFileName, userType == EUserType::Cpu, aiLevel);
  if (onBeforeLoading) onBeforeLoading(control);
  if (!control) co_return onCreated(nullptr);

  co_await StateLoadHeroResources(player, hero->NameShortcut());
  co_await effects;
  // Without the test for a lost hero this wait would read through a dead reference.
  co_await Until([&] { return !control || control->Hero()->IsReady(); }, "a hero's animator");
  co_await StatePrepareModel(control, costumeNo, player->battleDeckInfo);
  if (control) {
    ApplyQualityLevel(*control, userType == EUserType::Owner, AcConfigParam::QualityLevel());
    control->Initialize();
  }
  onCreated(control);
}

void AcBattleFactory::PreloadHero(const structure::Player& player) {
  if (!player.heroInfo) return;
  auto settled = MakePtr<structure::Player>(player);
  // Copying the player copies just the pointer to the hero record, so that record needs its own
  // copy; otherwise settling would change the caller's.
  settled->heroInfo = MakePtr<structure::HeroInfo>(*player.heroInfo);
  StartRoutine(StatePreloadHero(std::move(settled)));
}

// The loads of StateCreateHero, in its order, for a record of our own, which the hero's settling
// may change.
Routine AcBattleFactory::StatePreloadHero(Ptr<structure::Player> player) {
  co_await WaitForHeroTables();
  const Ptr<const AcMasterDataHeroRecord> hero = SettleHero(*player->heroInfo);
  if (!hero) co_return;
  co_await LoadHeroStates(player->heroInfo->heroId);
  RoutineHandle effects = StartRoutine(StateLoadEffect(hero->NameShortcut()));
  co_await StateLoadHeroTemplates(TemplateKey(hero->NameShortcut(), player->heroInfo->costumeNo));
  co_await StateLoadHeroResources(player, hero->NameShortcut());
  co_await effects;
}

Routine AcBattleFactory::StateCreateHero(std::string shortName, int costumeNo,
                                         Ref<SceneObject> place,
                                         std::function<void(SceneObject*)> onCreated) {
  const std::string name = TemplateKey(shortName, costumeNo);
  co_await StateLoadHeroTemplates(name);

  const SceneObject* container = m_HeroTemplateContainer[kCommonContainer];
  const SceneObject* original = m_HeroTemplateContainer[name];
  if (!container || !original) co_return onCreated(nullptr);
  SceneObject& object =
      place ? Instantiate(*original, place->Position(), place->Rotation()) : Instantiate(*original);
  AcBattle3dRoot::Regist(object, true);
  // This must come before onCreated, which registers the control with its player.
  if (auto* control = object.GetComponent<AcBattleHeroControl>()) {
    control->InitializeBeforeSetPlayer(*container);
  }
  onCreated(&object);
}

Routine AcBattleFactory::StateLoadHeroTemplates(std::string key) {
  // Two routines that want the same template would otherwise both load it, as the load spans
  // frames. The one that waited finds the entry filled and does not load again.
  co_await Until([this] { return !m_isHeroWorking; });
  m_isHeroWorking = true;
  co_await StateLoadHeroTemplate(kCommonContainer, kCommonContainer);
  co_await StateLoadHeroTemplate(key, "Hero/" + key);
  m_isHeroWorking = false;
}

Routine AcBattleFactory::StateLoadHeroTemplate(std::string key, std::string assetName) {
  // A failed load leaves the entry empty, so the next request tries again.
  if (m_HeroTemplateContainer[key]) co_return;
  const Ptr<Prefab> prefab =
      co_await LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(assetName);
  if (prefab) {
    m_HeroTemplateContainer[key] = prefab->Root();
  } else {
    LogError("The hero template {} could not be loaded.", assetName);
  }
}

// The loads start together, each setting its own flag when it is done, and one wait looks at all
// the flags: what is in memory is there once the resource holder's frame has passed.
Routine AcBattleFactory::StateLoadHeroResources(Ptr<structure::Player> player,
                                                std::string shortName) {
  const int costumeNo = player->heroInfo->costumeNo;
  // Nothing below waits for the sounds, so a hero can be ready before they are.
  AcAudioManager::LoadSE(shortName);
  AcAudioManager::LoadVoice(shortName);
  // The camera clips, the card images, the cut-in and the dead cut-in.
  const auto done = MakePtr<std::array<bool, 4>>();
  // Each callback holds the shared flags itself, so one that arrives after this routine has gone
  // still writes to live memory.
  const auto flag = [done](size_t load) {
    return [done, load](const auto&) { done->at(load) = true; };
  };
  LoadHeroCameraAnimation(shortName, flag(0));
  LoadCardImage(player->battleDeckInfo, flag(1));
  Notices().cutInSpriteWanted.Emit(false, shortName, costumeNo, flag(2));
  Notices().cutInSpriteWanted.Emit(true, shortName, costumeNo, flag(3));
  // Looked at as the frame ends, after the frame's timers: a picture that memory hands over a
  // frame after it is asked for then counts in the frame it comes, not in the next.
  Until loaded([done] { return std::ranges::all_of(*done, std::identity()); },
               "a hero's camera clips, card images and cut-in images");
  while (!loaded.IsOver()) co_await EndOfFrame();
}

Routine AcBattleFactory::StatePrepareModel(Ref<AcBattleHeroControl> control, int costumeNo,
                                           Ptr<structure::BattleDeckInfo> deck) {
  const Ref<SceneObject> model = control ? control->Hero()->Model() : nullptr;
  if (!model) co_return;
  if (const Ref<AcBattleHeroAnimation> animation = model->GetComponent<AcBattleHeroAnimation>()) {
    co_await Until([&] { return !animation || animation->IsSorted(); }, "a hero's timeline");
    // The wait also ends when the animation is lost, and nothing more is done to the model then.
    if (!animation) co_return;
    animation->SetHeroVariation(costumeNo);
    if (AcMasterDataAll::CanLoadSkillEffectNewSystem()) {
      co_await LoadSkillEffect(deck, control, animation);
    }
  }
  // Loading the skill effects may have taken several frames, so the model is tested again. An
  // existing colour component is kept.
  if (model) model->GetOrAddComponent<AcHeroColorChange>();
}

void AcBattleFactory::ApplyQualityLevel(AcBattleHeroControl& control, bool isOwner,
                                        int qualityLevel) {
  using namespace AcConfigQualityLevelDefine;
  // The player's own hero and the others have separate thresholds for IK, while look IK has one
  // for both. A level equal to a threshold switches the feature on.
  HeroLook& look = control.Look();
  look.EnableIK(qualityLevel >= (isOwner ? ENABLE_SELF_IK : ENABLE_OTHER_IK));
  look.EnableLookIK(qualityLevel >= ENABLE_LOOK_IK);
  look.SetIKIterationCount(qualityLevel >= (isOwner ? ENABLE_SELF_IK_ITE : ENABLE_OTHER_IK_ITE));
}

}  // namespace varnex
