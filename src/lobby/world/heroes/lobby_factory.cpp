/*
 * Builds the heroes that stand in the lobby and gives their resources back when they go.
 * CreateHero starts a routine that settles hero and costume, waits for tables and packs,
 * instantiates the model, registers its control with AcLobbyController, then prepares and trims
 * it, reporting through callbacks. Heroes past the display limit share one simple model.
 * Templates, stripped graphs and the list of stripped sound packs are shared between heroes, so
 * ReleaseHeroResources first checks who else uses them.
 */
#include "lobby/world/heroes/lobby_factory.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/presentation/hero/lobby_model_outline.h"
#include "battle/presentation/lc_link_model.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "data/user_ex.h"
#include "engine/anim/anim_graph.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/root/lobby_param.h"
#include "lobby/world/stage/lobby_stage_manager.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/text_id.h"
#include "masterdata/text/text_table.h"
#include "protocol/common/lobby_deck.h"
#include "protocol/common/lobby_player.h"
#include "protocol/structure/deck.h"

namespace varnex {
namespace {

// Another member's hero waits up here, unseen, until its first snapshot places it.
constexpr Vec3 kWaitingPlace{0, 1000, 0};

// Pads the costume to two digits: "abc" in costume 3 gives "abc_03". The same key finds the
// template and the cached asset under "Hero/".
std::string ModelKey(const std::string& shortName, int costumeNo) {
  return fmt::format("{}_{:02}", shortName, costumeNo);
}

// Writes its corrections into the member itself, so the later steps and the registration see the
// settled ids. The hero is corrected first because the costume is looked up under it; a costume
// with no record or with display_flag 0 becomes 0. The result is still null if the table lacks
// kFailSafeHeroId too.
Ptr<const AcMasterDataHeroRecord> SettleHero(common::LobbyPlayer& member) {
  if (!AcMasterDataHero::GetById(member.heroId)) member.heroId = AcLobbyFactory::kFailSafeHeroId;
  const auto costume =
      AcMasterDataHeroVariation::GetByHeroIdAndVariationId(member.heroId, member.costumeNo);
  if (!costume || costume->display_flag == 0) member.costumeNo = 0;
  return AcMasterDataHero::GetById(member.heroId);
}

// The member's four cards as the battle's records, for the skill effects its motions show.
Ptr<structure::BattleDeckInfo> DeckOf(const common::LobbyPlayer& member) {
  if (!member.deckInfo) return nullptr;
  const common::BattleDeckInfo& cards = *member.deckInfo;
  auto card = [](const Ptr<common::CardInfo>& info) {
    return info ? CardInfo_Extensions::ToStructure(*info) : nullptr;
  };
  return MakePtr<structure::BattleDeckInfo>(structure::BattleDeckInfo{
      .card1 = card(cards.card1),
      .card2 = card(cards.card2),
      .card3 = card(cards.card3),
      .card4 = card(cards.card4),
  });
}

AcLobbyStageManager* StageManager() {
  return AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->LobbyStageManagerLink().Get() : nullptr;
}

}  // namespace

void AcLobbyFactory::Describe(Schema<AcLobbyFactory>& schema) { schema.Extends<AcBattleFactory>(); }

VARNEX_COMPONENT(AcLobbyFactory);

// Starts the work and leaves the outcome to the callbacks. onCreated is called without a test, so
// it must be set, and it gets null on failure; onBeforeLoading may be empty. The member is shared
// with the routine, which may change its hero and costume.
void AcLobbyFactory::CreateHero(Ptr<common::LobbyPlayer> member, EUserType userType,
                                LobbyHeroCallback onCreated, LobbyHeroCallback onBeforeLoading) {
  StartRoutine(StateCreateLobbyHero(std::move(member), userType, std::move(onCreated),
                                    std::move(onBeforeLoading)));
}

Observable<Unit> AcLobbyFactory::LoadLobbyEffect() { return LoadEffectPack(kLobbyEffectPack); }

int AcLobbyFactory::FullyDisplayedCount() {
  int count = 0;
  for (AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    const auto* lobbyHero = dynamic_cast<AcLobbyHeroControl*>(hero);
    // The creation routine asks for this number before it registers its own hero, so that hero is
    // not counted.
    if (lobbyHero && !lobbyHero->IsSimpleDisplay()) ++count;
  }
  return count;
}

// An owner or CPU hero takes the first place that can be found: for an owner coming from the Game
// scene, the point for LastEnteredAdapterId; then the stage's general point; then the battle
// controller's respawn point; and at last the origin.
AcLobbyStage::PopPoint AcLobbyFactory::PopPointOf(EUserType userType) {
  if (userType != EUserType::Owner && userType != EUserType::Cpu)
    return {kWaitingPlace, kNoRotation};
  AcLobbyStageManager* stage = StageManager();
  std::optional<AcLobbyStage::PopPoint> point;
  AcGameStatus& status = *AcGameStatus::Instance();
  if (userType == EUserType::Owner && stage &&
      AcSceneManager::Instance()->GetPrevSceneName() == AcSceneNameDefine::Game) {
    point = stage->GetHeroPopPointFromBattle(status.LastEnteredAdapterId);
  }
  // Cleared once it has been used above, and for an owner from any scene, so an old id cannot
  // place a later hero.
  if (userType == EUserType::Owner) status.LastEnteredAdapterId = 0;
  if (!point && stage) point = stage->GetHeroPopPoint();
  if (point) return *point;
  const Ref<SceneObject> respawn = AcBattleController::GetRespawnPoint(1, 1);
  return respawn ? AcLobbyStage::PopPoint{respawn->Position(), respawn->LocalRotation()}
                 : AcLobbyStage::PopPoint{kZero, kNoRotation};
}

Routine AcLobbyFactory::StateCreateLobbyHero(Ptr<common::LobbyPlayer> member, EUserType userType,
                                             LobbyHeroCallback onCreated,
                                             LobbyHeroCallback onBeforeLoading) {
  // SettleHero replaces an id it cannot find, so it must not run before the table is there, or a
  // valid hero could be swapped for the fail-safe one.
  co_await Until([] { return AcMasterDataHero::IsLoaded(); }, "the hero table");
  const Ptr<const AcMasterDataHeroRecord> hero = SettleHero(*member);
  if (!hero) co_return onCreated(nullptr);
  AcMasterDataHeroState::RequestLoad(member->heroId);
  // The table being loaded is not enough: this hero's own entry has to be there as well.
  co_await Until(
      [&] {
        return AcMasterDataHeroState::IsLoaded() &&
               AcMasterDataHeroState::GetStateDic(member->heroId);
      },
      "a hero's states");

  // Without the lobby's parameters there is no limit in practice. With a limit of 10, a hero made
  // while 9 are fully shown is still full, as 9 >= 10 is false; with 10 shown it becomes simple.
  const int displayLimit = AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->MAX_DISPLAY_HERO
                                                   : std::numeric_limits<int>::max();
  const bool isSimpleDisplay = FullyDisplayedCount() >= displayLimit;
  const std::string shortName = isSimpleDisplay ? kSimpleDisplayHero : hero->NameShortcut();
  const int costumeNo = isSimpleDisplay ? 0 : member->costumeNo;
  if (!isSimpleDisplay) {
    bool cameras = false;
    bool effects = false;
    LoadHeroCameraAnimation(shortName, [&](bool) { cameras = true; });
    LoadHeroEffect(shortName, [&](bool) { effects = true; });
    // The sound packs report to the audio manager's routines, which may outlive this one; their
    // clips must all be in before the unused ones are stripped.
    const auto sounds = MakePtr<int>(0);
    const auto reported = [sounds] { ++*sounds; };
    // The wait below ends at exactly 2, so each pack must count once: through its report, or here
    // when the load call returns false.
    if (!AcAudioManager::LoadSE(shortName, reported)) ++*sounds;
    if (!AcAudioManager::LoadVoice(shortName, reported)) ++*sounds;
    co_await Until([&] { return cameras && effects && *sounds == 2; },
                   "a hero's camera clips, effects and sounds");
  }

  Ref<AcLobbyHeroControl> control;
  co_await StateCreateModel(shortName, costumeNo, PopPointOf(userType), [&](SceneObject* object) {
    control = object ? object->GetComponent<AcLobbyHeroControl>() : nullptr;
    if (object && !control) Destroy(object);
  });
  // Registration comes before the model is prepared, so the lobby already knows the hero during
  // the waits below. Without a lobby controller the hero is still made, but not registered.
  AcLobbyController* controller = AcLobbyController::Lobby();
  if (control && controller) {
    if (userType == EUserType::Owner) {
      controller->SetManualPlayer(member, *control);
    } else {
      controller->AddPlayer(member, userType, *control);
    }
  }
  // Gets null when the model could not be made, and is not called at all when SettleHero found no
  // hero.
  if (onBeforeLoading) onBeforeLoading(control);
  if (!control) co_return onCreated(nullptr);

  // Loaded for the first simple hero and kept for later ones; after a failed load the next simple
  // hero tries again.
  if (isSimpleDisplay && !m_dummyHeroTemplate) {
    const Ptr<Prefab> dummy =
        co_await LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(kDummyHeroObject);
    if (dummy) m_dummyHeroTemplate = dummy->Root();
  }
  // The hero may be destroyed during the wait, so a cleared reference ends it too.
  co_await Until([&] { return !control || control->Hero()->IsReady(); }, "a hero's animator");
  if (!control) co_return onCreated(nullptr);
  control->InitializeRenderer(isSimpleDisplay, m_dummyHeroTemplate);
  co_await StatePrepareModel(control, costumeNo, isSimpleDisplay ? nullptr : DeckOf(*member));
  // Preparing the model waits as well, so the reference is tested again before use.
  if (control && !isSimpleDisplay) {
    ApplyQualityLevel(*control, userType == EUserType::Owner, AcConfigParam::QualityLevel());
    OutlineLobbyModel(control->Object());
    // A new graph starts its animator afresh, so it goes in before the hero first sets it.
    RemoveUnuseResources(*control, shortName);
    if (userType == EUserType::Owner) control->Initialize();
  }
  onCreated(control);
}

Routine AcLobbyFactory::StateCreateModel(std::string shortName, int costumeNo,
                                         AcLobbyStage::PopPoint place,
                                         std::function<void(SceneObject*)> onCreated) {
  const std::string key = ModelKey(shortName, costumeNo);
  co_await StateLoadHeroTemplates(key);

  const SceneObject* container = m_HeroTemplateContainer[kCommonContainer];
  const SceneObject* original = m_HeroTemplateContainer[key];
  if (!container || !original) co_return onCreated(nullptr);
  SceneObject& object = Instantiate(*original, place.Pos, place.Rot);
  AcBattle3dRoot::Regist(object, true);
  // The lobby's control takes the battle's place before anything has used it.
  for (AcBattleHeroControl* battle : object.GetComponents<AcBattleHeroControl>()) {
    if (!dynamic_cast<AcLobbyHeroControl*>(battle)) DestroyNow(battle);
  }
  // A template that already carries the lobby's control keeps it, as the loop spares that type;
  // otherwise one is added here.
  AcLobbyHeroControl& control = object.GetOrAddComponent<AcLobbyHeroControl>();
  control.InitializeBeforeSetPlayer(*container);
  onCreated(&object);
}

// Compares short name and costume with the heroes of other users. When "abc" in costume 1 leaves
// and another user shows the same pair, nothing is released. If others show "abc" only in costume
// 2, "abc_01" goes but the sounds and effects stay. If nobody else shows "abc", those go too.
void AcLobbyFactory::ReleaseHeroResources(AcLobbyHeroControl& hero) {
  const Ptr<const AcMasterDataHeroRecord> record = AcMasterDataHero::GetById(hero.HeroId());
  if (!record) return;
  const std::string shortName =
      hero.IsSimpleDisplay() ? std::string(kSimpleDisplayHero) : record->NameShortcut();
  const int costumeNo = hero.IsSimpleDisplay() ? 0 : hero.CostumeNo();
  bool isPackShared = false;
  for (AcBattleHeroControl* other : Flow().GetAllPlayer()) {
    const auto* lobbyHero = dynamic_cast<AcLobbyHeroControl*>(other);
    if (!lobbyHero || lobbyHero == &hero || lobbyHero->UserId() == hero.UserId()) continue;
    const auto otherRecord = AcMasterDataHero::GetById(lobbyHero->HeroId());
    // Simple heroes all compare as one name in costume 0, so their template stays while another
    // user's simple hero is present.
    const std::string otherName = lobbyHero->IsSimpleDisplay() || !otherRecord
                                      ? std::string(kSimpleDisplayHero)
                                      : otherRecord->NameShortcut();
    if (otherName != shortName) continue;
    const int otherCostume = lobbyHero->IsSimpleDisplay() ? 0 : lobbyHero->CostumeNo();
    if (otherCostume == costumeNo) return;
    isPackShared = true;
  }
  // The model and its clips are shared assets that the loader keeps: only our reference goes.
  const std::string key = ModelKey(shortName, costumeNo);
  m_HeroTemplateContainer.erase(key);
  LcAssetBundleLoaderEx::Instance().ClearMemoryCacheByPattern("Hero/" + key);
  // The creation routine loads no sounds or effects for a simple hero, so there are none to give
  // back.
  if (!isPackShared && !hero.IsSimpleDisplay()) {
    AcAudioManager::ReleaseSE(shortName);
    AcAudioManager::ReleaseVoice(shortName);
    // OnDestroy releases the packs named in this set, so a pack released here must leave it.
    m_strippedSounds.erase(shortName);
    LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
    loader.ClearMemoryCacheByPattern(fmt::format("SE/se_{}_pack", shortName));
    loader.ClearMemoryCacheByPattern(fmt::format("Voice/vo_{}_pack", shortName));
    ReleaseEffectPack(shortName);
  }
  // The mesh and the model are the loader's: the hero lets go of its references only.
  if (auto* link =
          hero.Hero()->Model() ? hero.Hero()->Model()->GetComponent<LcLinkModel>() : nullptr) {
    link->SetTemplateModel(nullptr);
  }
  if (LodSwitcher* lod = hero.GetComponentInChildren<LodSwitcher>(Inactive::Include)) {
    Destroy(lod);
  }
}

void AcLobbyFactory::ReleaseEffectPack(const std::string& shortName) {
  const std::string package = fmt::format("Fx/fx_{}_pack", shortName);
  // The names come from the loaded package, so the templates are erased before its cache is
  // cleared.
  if (const auto* assets = LcAssetBundleLoaderEx::GetAssetNamesInLoadedPackage(package)) {
    for (const Ptr<Asset>& asset : *assets) {
      if (asset) m_EffectTemplateContainer.erase(asset->Name());
    }
  }
  m_LoadedEffectName.erase(shortName);
  LcAssetBundleLoaderEx::Instance().ClearMemoryCacheByPattern(package);
}

// Splits the text on the first call and stores the result in the given member; later calls return
// that list without reading the text again.
const LobbyKeepList& AcLobbyFactory::KeepList(std::optional<LobbyKeepList>& list,
                                              const char* textKey) {
  if (!list) list = SplitLobbyKeepList(AcMasterDataText::GetText(TEXT_ID_LOBBY(textKey)));
  return *list;
}

// Clips are stripped once for each hero and costume; every later hero of that pair takes the
// same stripped graphs. Sounds are looked at every time, as a pack may have been loaded again.
void AcLobbyFactory::RemoveUnuseResources(AcLobbyHeroControl& hero, const std::string& shortName) {
  std::set<int>& costumes = m_removedUnuseAnimationClipHeroInfo[hero.HeroId()];
  // True only when the costume was not yet in the set. It is taken once, before the body, so that
  // the companion's graph is stripped on the same first pass; a second insert would give false.
  const bool isFirstOfItsKind = costumes.insert(hero.CostumeNo()).second;
  if (Animator* body = hero.Hero()->GetComponentInChildren<Animator>(Inactive::Include)) {
    RemoveUnuseAnimationClips(*body, isFirstOfItsKind);
  }
  if (hero.ReziriControl) {
    if (auto* companion = hero.ReziriControl->GetComponentInChildren<Animator>(Inactive::Include)) {
      RemoveUnuseAnimationClips(*companion, isFirstOfItsKind);
    }
  }
  RemoveUnuseSoundClips(shortName);
}

void AcLobbyFactory::RemoveUnuseAnimationClips(Animator& animator, bool isFirstOfItsKind) {
  const Ptr<AnimGraph>& graph = animator.Graph();
  if (!graph || LcAssetBundleLoaderEx::Instance().IsEnableResourceEmulatation()) return;
  // A graph already in the map is swapped for its stripped copy whatever the flag says. One that
  // is not there is stripped only on the first pass; otherwise the animator keeps it whole. The
  // lookup key is weak, so it does not keep the original graph alive.
  auto stripped = m_strippedGraphs.find(WeakPtr<AnimGraph>(graph));
  if (stripped == m_strippedGraphs.end()) {
    if (!isFirstOfItsKind) return;
    const LobbyKeepList& kept = KeepList(m_useAnimationNames, "TX_LOBBY_USE_ANIMATION_NAMES");
    stripped = m_strippedGraphs.emplace(graph, StripUnusedClips(*graph, kept)).first;
  }
  animator.SetGraph(stripped->second);
}

// A pack that lost clips still counts as loaded, and a later load would find it so: a battle after
// the lounge would play its hero without them. So the packs go whole with the lounge.
void AcLobbyFactory::OnDestroy() {
  for (const std::string& shortName : m_strippedSounds) {
    AcAudioManager::ReleaseSE(shortName);
    AcAudioManager::ReleaseVoice(shortName);
  }
  m_strippedSounds.clear();
  AcBattleFactory::OnDestroy();
}

void AcLobbyFactory::RemoveUnuseSoundClips(const std::string& shortName) {
  // Noted before any clip is released, so that OnDestroy can let the whole pack go.
  m_strippedSounds.insert(shortName);
  const LobbyKeepList& se = KeepList(m_useSeNames, "TX_LOBBY_USE_SE_NAMES");
  AcAudioManager::ReleaseSEClips(shortName,
                                 UnkeptNames(AcAudioManager::GetLoadedSENames(shortName), se));
  const LobbyKeepList& voice = KeepList(m_useVoiceNames, "TX_LOBBY_USE_VOICE_NAMES");
  AcAudioManager::ReleaseVoiceClips(
      shortName, UnkeptNames(AcAudioManager::GetLoadedVoiceNames(shortName), voice));
}

}  // namespace varnex
