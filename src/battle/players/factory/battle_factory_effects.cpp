// The factory's effects: loading their templates, and making and reusing instances.

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_utility.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/factory/effect_cache.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/battle_required_effect.h"
#include "common/dialogs/common_dialog_manager.h"
#include "core/lc_utility.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/observe.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using Names = std::set<std::string>;

// Decides which needed names LoadSkillEffect fetches one by one from Fx/fx_skill_pack. A name that
// passes neither test is left out there, so CreateEffect finds it only if some other load has
// stored it.
bool IsSkillEffectName(std::string_view name) {
  return name == "fx_reflect_invincible" || name.starts_with("fx_skill_");
}

// Adds what one card can show, from three sources: the skill events on the clip that its
// skill_state plays, the effects required by the skill itself, and its hit effect. The event's
// name is not taken as it stands, but goes through GetSkillEffectName, which gives the name for
// this skill and hero. `skill` must not be null.
void AddCardEffects(Names& names, const SkillRecordPtr& skill, AcBattleHeroControl& control,
                    const AcBattleHeroAnimation& animation) {
  const auto clipName = AcBattleHero::GetAnimationClipNameFromSkillState(skill->skill_state);
  for (const HeroPosEvent& event : animation.PosEvents()) {
    if (event.EventType() != HeroEventType::SkillEffect || event.anim != clipName) continue;
    names.insert(AcBattleUtility::GetSkillEffectName(event.name, skill, control, -1));
  }
  for (const std::string& name : AcBattleRequiredEffect::Get(*skill)) names.insert(name);
  if (AcBattleFactory::CanLoadHitEffect(*skill)) names.insert("fx_skill_hit_" + skill->file_hit);
}

// Collects the names in a set, so an effect shared by several cards or clips is asked for once. It
// reads the hero's record through `control`, which must therefore have its HeroReal by now.
Names NeededEffects(const Ptr<structure::BattleDeckInfo>& deck, AcBattleHeroControl& control,
                    const AcBattleHeroAnimation& animation) {
  Names names;
  for (const HeroPosEvent& event : animation.PosEvents()) {
    if (event.EventType() != HeroEventType::SkillEffect) continue;
    // Effects on clips that are not skill attacks are needed whatever the deck holds. Those on
    // attack clips are passed over here and come in through AddCardEffects, when a card in the
    // deck plays that clip.
    if (!AcBattleHero::IsSkillAttackAnimationClipName(event.anim)) names.insert(event.name);
  }
  for (const Ptr<structure::CardInfo>& info : AcCardUtility::CardsOf(deck)) {
    // An empty slot, a card id without a record or a card without a skill record ends as a null
    // skill and adds nothing; the other cards still count.
    const auto card = info ? AcMasterDataCard::GetRecordById(info->cardId) : nullptr;
    const auto skill = card ? AcMasterDataCardSkill::GetRecordById(card->skill_id) : nullptr;
    if (skill) AddCardEffects(names, skill, control, animation);
  }
  for (const auto& name : AcBattleRequiredEffect::Get(*control.HeroReal().HeroRecordLink())) {
    names.insert(name);
  }
  return names;
}

// One line of card ids for each hero.
std::string DescribeDecks() {
  std::vector<std::string> lines;
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    if (!hero) continue;
    std::vector<int> ids;
    const structure::Player& info = *hero->BattlePlayer()->PlayerInfoLink();
    for (const auto& card : AcCardUtility::CardsOf(info.battleDeckInfo)) {
      // An empty slot is written as 0, so the ids keep their places in the deck: cards 12, none
      // and 7 give 12, 0, 7.
      ids.push_back(card ? card->cardId : 0);
    }
    lines.push_back(LcUtility::GetCombinedListDelimiter(ids, ","));
  }
  return Join(lines, "\n");
}

}  // namespace

// Loads a whole pack once, however many callers ask. The first caller puts the name into
// m_LoadingEffectName before it waits, so a second one fails the insert, skips the load and waits
// below until the name is gone. A pack that is already loaded goes straight through to `done`.
Routine AcBattleFactory::StateLoadEffect(std::string packName, Done done) {
  bool isSuccess = true;
  if (!IsLoadEffect(packName) && m_LoadingEffectName.insert(packName).second) {
    const std::string path = "Fx/fx_" + packName + "_pack";
    const auto prefabs = co_await LcAssetBundleLoaderEx::LoadAssetPackageAsObservable<Prefab>(path);
    for (const Ptr<Prefab>& prefab : prefabs) StoreEffectTemplate(prefab->Root());
    isSuccess = !prefabs.empty();
    if (!isSuccess) LogWarning("The effects {} could not be loaded.", path);
    // The pack counts as loaded even if nothing came. LoadEffectPack waits for just this entry and
    // would never end without it; the price is that a failed pack is not asked for again.
    m_LoadedEffectName.insert(packName);
    m_LoadingEffectName.erase(packName);
  }
  co_await Until([&] { return !m_LoadingEffectName.contains(packName); });
  if (done) done(isSuccess);
}

// The key is the name of the prefab's root object, and that is the name CreateEffect must be
// given. emplace leaves an existing entry alone, so if two packs hold the same name, the template
// stored first stays.
void AcBattleFactory::StoreEffectTemplate(SceneObject& original) {
  m_EffectTemplateContainer.emplace(original.Name(), original);
}

void AcBattleFactory::LoadHeroEffect(std::string packName, Done done) {
  StartRoutine(StateLoadEffect(std::move(packName), std::move(done)));
}

// Nothing is loaded until someone subscribes, because of Defer. The load itself runs as a separate
// routine, and the observable just watches for the pack's name in m_LoadedEffectName. It holds a
// Ref and tests it, so that the wait also ends when the factory is gone.
Observable<Unit> AcBattleFactory::LoadEffectPack(std::string packName) {
  return Observe::Defer([self = Ref<AcBattleFactory>(this), packName] {
    self->LoadHeroEffect(packName, {});
    return Observe::When([self, packName] { return !self || self->IsLoadEffect(packName); });
  });
}

Observable<Unit> AcBattleFactory::LoadCommonEffect() { return LoadEffectPack("common"); }

Observable<Unit> AcBattleFactory::LoadSkillEffect() { return LoadEffectPack("skill"); }

// Starts the missing loads together and then waits for them one after another, so the time taken
// is about that of the slowest and not the sum. `control` and `animation` are dereferenced
// untested while the names are gathered, and are not used after that.
Routine AcBattleFactory::LoadSkillEffect(Ptr<structure::BattleDeckInfo> deck,
                                         Ref<AcBattleHeroControl> control,
                                         Ref<AcBattleHeroAnimation> animation) {
  std::vector<RoutineHandle> loads;
  for (const std::string& name : NeededEffects(deck, *control, *animation)) {
    if (!IsSkillEffectName(name) || IsEffectTemplateContains(name)) continue;
    loads.push_back(StartRoutine(StateLoadSkillEffectTemplate(name)));
  }
  for (RoutineHandle& load : loads) co_await load;
}

// A load that gives null stores nothing and is not remembered, unlike a failed pack, so the next
// LoadSkillEffect tries this name again.
Routine AcBattleFactory::StateLoadSkillEffectTemplate(std::string name) {
  const Ptr<Prefab> prefab =
      co_await LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>("Fx/fx_skill_pack/" + name);
  if (prefab) StoreEffectTemplate(prefab->Root());
}

// An empty file_hit has to be refused, since AddCardEffects would otherwise ask for the bare name
// "fx_skill_hit_".
bool AcBattleFactory::CanLoadHitEffect(const AcMasterDataCardSkillRecord& skill) {
  // One skill names its music there.
  return !skill.file_hit.empty() && skill.file_hit != "bgm_hero_rb00";
}

bool AcBattleFactory::IsLoadEffect(std::string_view packName) const {
  return m_LoadedEffectName.contains(packName);
}

bool AcBattleFactory::IsEffectTemplateContains(std::string_view name) const {
  return m_EffectTemplateContainer.contains(name);
}

SceneObject* AcBattleFactory::GetEffectTemplate(std::string_view name) const {
  const auto found = m_EffectTemplateContainer.find(name);
  return found == m_EffectTemplateContainer.end() ? nullptr : found->second.Get();
}

SceneObject* AcBattleFactory::CreateEffect(std::string_view name, const Vec3& position,
                                           const Quat& rotation, const Vec3& scale,
                                           float particleScale, SceneObject* parent, bool isLocal,
                                           bool isSelfManaged) {
  const SceneObject* original = GetEffectTemplate(name);
  if (!original) {
    ReportMissingEffect(name);
    return nullptr;
  }
  // Without a 3D root the effect goes under the factory's own object, so there is a parent in
  // either case. The parent matters for reuse too, as an idle effect is matched by it.
  if (!parent)
    parent = AcBattle3dRoot::IsValid() ? &AcBattle3dRoot::Instance()->Object() : &Object();
  const Ptr<EffectCache> effect =
      GetOrCreateEffectObject(*original, *parent, isLocal, position, rotation, isSelfManaged);
  // Done for new and reused effects alike: a reused one still has the scale of its last use.
  effect->Scale(scale, particleScale);
  return effect->Object();
}

SceneObject* AcBattleFactory::CreateBaseHitEffect(const Vec3& position) {
  return CreateEffect("fx_base_hit00", position);
}

// Gives an idle instance if there is one, otherwise makes a new one. A self-managed effect stays
// out of m_EffectCache on both sides: it is neither taken from there nor put there, so the factory
// does not hand it out again or destroy it in a clean-up.
Ptr<EffectCache> AcBattleFactory::GetOrCreateEffectObject(const SceneObject& original,
                                                          SceneObject& parent, bool isLocal,
                                                          const Vec3& position,
                                                          const Quat& rotation,
                                                          bool isSelfManaged) {
  if (const auto idle = isSelfManaged ? nullptr : GetCachedEffectObject(original.Name(), parent)) {
    idle->Resume(position, rotation, isLocal);
    return idle;
  }
  // Instantiate is given a world pose, so a local one is converted first. With an unrotated,
  // unscaled parent at (10, 0, 0), the local position (1, 0, 0) becomes (11, 0, 0). Resume needs
  // no such step, as it sets the local values directly.
  SceneObject& instance =
      Instantiate(original, isLocal ? parent.TransformPoint(position) : position,
                  isLocal ? parent.Rotation() * rotation : rotation, &parent);
  const auto effect = MakePtr<EffectCache>(original.Name(), instance);
  if (!isSelfManaged) {
    // Must come before the effect has played, because it notes which parts are off at the start.
    effect->SetupCacheManage();
    m_EffectCache.push_back(effect);
  }
  return effect;
}

Ptr<EffectCache> AcBattleFactory::GetCachedEffectObject(std::string_view name,
                                                        const SceneObject& parent) {
  // Instances can be destroyed from outside, for example along with their parent. They are dropped
  // first because the loop below, and IsActive, use the object without a test.
  std::erase_if(m_EffectCache, [](const Ptr<EffectCache>& effect) { return !effect->Object(); });
  for (const Ptr<EffectCache>& effect : m_EffectCache) {
    // The parent has to be the same one because Resume sets the pose but does not move the object
    // to another parent.
    const bool matches = effect->Name() == name && effect->Object()->Parent() == &parent;
    if (matches && !effect->IsActive()) return effect;
  }
  return nullptr;
}

// Destroys the idle instances and forgets them, along with entries whose object is already gone.
// Effects still playing stay listed and can be reused later. The object is tested before IsActive,
// which needs it to exist.
void AcBattleFactory::ClearUnusedCacheEffect() {
  std::erase_if(m_EffectCache, [](const Ptr<EffectCache>& effect) {
    if (effect->Object() && effect->IsActive()) return false;
    Destroy(effect->Object());
    return true;
  });
}

// For the effect artists: a dialog that hands over what was loaded, and for which cards.
void AcBattleFactory::ReportMissingEffect(std::string_view name) const {
  LogDebug("No effect {} is loaded.", name);
  if (!AcMasterDataAll::CanLoadSkillEffectNewSystem()) return;
  if (!AcMasterDataAll::CanShowSkillEffectLog()) return;
  std::vector<std::string> loaded;
  for (const auto& entry : m_EffectTemplateContainer) loaded.push_back(entry.first);
  const std::string body =
      fmt::format("以下のエフェクトが見つからないか、読み込まれていません\n{}", name);
  const std::string report = fmt::format("{}\n\n読み込まれたエフェクト\n{}\n\nカード情報\n{}\n",
                                         body, Join(loaded, "\n"), DescribeDecks());
  const auto fill = [body](CommonDialog& dialog) {
    dialog.SetBodyText(body);
    dialog.AddButton(DialogButtonRole::Copy, "クリップボードにコピー");
  };
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("AcBattleFactory.CreateEffect.NotFoundEffectPrefab", fill)
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
      .Subscribe(ProcessOwner(), [report] { Device::SetClipboard(report); });
}

}  // namespace varnex
