/*
 * Turns a developer's choices into an offline battle and starts it. The record m_debug is the
 * centre: the lists write the chosen ids to it, StateFill sets the lists from it, and
 * DebugBattleOf makes a battle of it. A list reports only the index of an option, so the id
 * vectors must be filled in the same order as the names shown. Starting waits for the first fill,
 * hands the battle to PrepareOfflineBattle and then changes to the game scene.
 */
#include "battle/flow/offline/debug_battle_panel.h"

#include "app/entry_point.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/game_enums.h"
#include "data/observable_master_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableMasterData;
using Fighter = OfflineBattle::Fighter;
using Preset = AcBattleParam::Preset;

constexpr int kBlue = static_cast<int>(EGroupId::Blue);
constexpr int kRed = static_cast<int>(EGroupId::Red);
constexpr int kAllyCount = 2;
constexpr int kEnemyCount = 3;
constexpr const char* kParamCheckScene = "ParamCheck";

// Presets count from 1, the array from 0. A number outside 1 to 3 makes `at` throw, so callers
// deal with 0 before they come here. The result refers into `debug` and is valid as long as that
// is.
const Preset& PresetOf(const AcBattleParam::Debug& debug, int preset) {
  const std::array<const Preset*, AcDebugBattlePanel::kPresetCount> presets = {
      &debug.preset1, &debug.preset2, &debug.preset3};
  return *presets.at(preset - 1);
}

// A seat of a preset: its hero and costume, played by a bot of the single battles' table.
std::optional<Fighter> SeatOf(int heroId, int costumeNo, int botId) {
  const auto bot = AcMasterDataSingleBot::GetRecordById(botId);
  // A bot id that the table lacks leaves the seat empty.
  if (!bot) return std::nullopt;
  // Hero and costume come from the preset, the rest from the bot's row. A fighter has one card
  // level, taken from the first card.
  return Fighter{
      .heroId = heroId,
      .cards = {bot->card1_id, bot->card2_id, bot->card3_id, bot->card4_id},
      .cardLevel = bot->card1_lv,
      .costumeNo = costumeNo,
      .aiLevel = bot->ai_lv,
      .aiFile = bot->ai_file,
  };
}

// An empty seat is dropped and later ones move up: without a second enemy, the third takes the
// second place in a team of two.
void Seat(std::vector<Fighter>& team, std::optional<Fighter> fighter) {
  if (fighter) team.push_back(std::move(*fighter));
}

OfflineBattle PresetBattle(const AcBattleParam::Debug& debug, const Preset& preset) {
  // Stage 0 in a preset stands for the stage chosen in the panel.
  OfflineBattle battle{.stageId = preset.stageId == 0 ? debug.STAGE_SELECT : preset.stageId};
  // A negative costume of the own hero is raised to 0.
  battle.own = {.heroId = preset.manualHeroId, .costumeNo = std::max(preset.manualCostumeId, 0)};
  Seat(battle.allies, SeatOf(preset.friendHeroId1, preset.friendCosId1, preset.friendBotId1));
  Seat(battle.allies, SeatOf(preset.friendHeroId2, preset.friendCosId2, preset.friendBotId2));
  Seat(battle.enemies, SeatOf(preset.enemyHeroId1, preset.enemyCosId1, preset.enemyBotId1));
  Seat(battle.enemies, SeatOf(preset.enemyHeroId2, preset.enemyCosId2, preset.enemyBotId2));
  Seat(battle.enemies, SeatOf(preset.enemyHeroId3, preset.enemyCosId3, preset.enemyBotId3));
  return battle;
}

// The panel's own choice: every bot plays the chosen hero in the chosen costume.
OfflineBattle ChosenBattle(const AcBattleParam::Debug& debug) {
  OfflineBattle battle{.stageId = debug.STAGE_SELECT};
  battle.own = {.heroId = debug.HERO_SELECT, .costumeNo = debug.COSTUME_SELECT};
  // Cards, level and tree keep the defaults of Fighter here; DebugBattleOf may still set the tree.
  const Fighter bot{.heroId = debug.AI_HERO_SELECT, .costumeNo = debug.AI_COS_SELECT};
  battle.allies.assign(kAllyCount, bot);
  battle.enemies.assign(kEnemyCount, bot);
  return battle;
}

std::string HeroName(int heroId) {
  const auto hero = AcMasterDataHero::GetById(heroId);
  // The number stands in for a name that the table lacks, so a preset with an unknown hero 7 reads
  // "Hero 7".
  return hero ? hero->Name() : fmt::format("Hero {}", heroId);
}

std::string TeamText(const std::vector<int>& heroIds) {
  std::vector<std::string> names;
  for (const int heroId : heroIds) names.push_back(HeroName(heroId));
  return Join(names, ", ");
}

std::string StageName(int stageId) {
  const auto stage = AcMasterDataArenaStageInfo::GetById(stageId);
  return stage ? stage->Name() : fmt::format("Stage {}", stageId);
}

template <class List>
int IndexOf(const List& ids, int id) {
  // An id that is not found gives 0, the first option. So does an empty list, where 0 is no valid
  // index, and a caller has to rule that out before using it.
  const auto found = std::ranges::find(ids, id);
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

}  // namespace

// A tree typed into the panel replaces that of the bots, in a preset as well. Group 0 applies it
// to both teams, a team's own id to that team alone. The own fighter is not touched.
OfflineBattle DebugBattleOf(const AcBattleParam::Debug& debug, int preset) {
  OfflineBattle battle =
      preset == 0 ? ChosenBattle(debug) : PresetBattle(debug, PresetOf(debug, preset));
  if (debug.AI_SELECT.empty()) return battle;
  const auto playsTheChoice = [&](int groupId) {
    return debug.GROUP_ID == 0 || debug.GROUP_ID == groupId;
  };
  // The pairs hold pointers, so the loop changes the teams of `battle` in place.
  for (const auto& [team, groupId] : {std::pair{&battle.allies, kBlue}, {&battle.enemies, kRed}}) {
    if (!playsTheChoice(groupId)) continue;
    for (Fighter& bot : *team) bot.aiFile = debug.AI_SELECT;
  }
  return battle;
}

void AcDebugBattlePanel::Describe(Schema<AcDebugBattlePanel>& schema) {
  // The code uses these references without a check, so each is required. The record is a plain
  // value with its own defaults.
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_stageList).Required();
  schema.VARNEX_FIELD(m_heroList).Required();
  schema.VARNEX_FIELD(m_costumeList).Required();
  schema.VARNEX_FIELD(m_aiHeroList).Required();
  schema.VARNEX_FIELD(m_aiCostumeList).Required();
  schema.VARNEX_FIELD(m_aiList).Required();
  schema.VARNEX_FIELD(m_groupList).Required();
  schema.VARNEX_FIELD(m_presetTexts).Required();
  schema.VARNEX_FIELD(m_debug);
  schema.VARNEX_OPERATION(SetVisible);
  schema.VARNEX_OPERATION(StartBattle);
  schema.VARNEX_OPERATION(StartPreset);
}
VARNEX_COMPONENT(AcDebugBattlePanel);

void AcDebugBattlePanel::OnCreate() {
  // Outside a developer's launch the object is switched off, with no menu entries and no
  // listeners.
  if (!EntryPoint::IsDeveloperLaunch()) return Object().SetActive(false);
  Add("Debug battle", [this] { SetVisible(); });
  Add("Hero parameters", [this] { ToggleParamCheck(); });
  // Wired once here and not on each showing, which would run every listener several times per
  // choice.
  WireLists();
}

void AcDebugBattlePanel::SetVisible() {
  const bool isShown = !m_panel->IsActiveSelf();
  m_panel->SetActive(isShown);
  // Filled anew each time it is shown, so that the lists follow changes made through Record().
  if (isShown) StartRoutine(StateFill());
}

// The tables come with a developer's run of any scene, which may not have loaded them yet.
Routine AcDebugBattlePanel::StateFill() {
  bool isLoaded = false;
  // The subscription is held until the wait below is over. A failed load is turned into an empty
  // end by CatchIgnore, and DefaultIfEmpty makes one value of that, so the flag is set and the
  // wait ends in either case.
  const Subscription load =
      Observe::WhenAllDone(
          ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroVariation,
                                     AcMasterDataArenaStageInfo, AcMasterDataSingleBot,
                                     AcMasterDataSingleChallenge>(),
          ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
          ObservableMasterData::LoadText(TEXT_GROUP_INDEX::ARENATEXT))
          .CatchIgnore()
          .DefaultIfEmpty()
          .Subscribe([&isLoaded] { isLoaded = true; });
  co_await Until([&] { return isLoaded; }, "the debug battle's tables");
  FillStages();
  FillHeroes(*m_heroList, m_debug.HERO_SELECT);
  FillCostumes(*m_costumeList, m_debug.HERO_SELECT, m_debug.COSTUME_SELECT);
  FillHeroes(*m_aiHeroList, m_debug.AI_HERO_SELECT);
  FillCostumes(*m_aiCostumeList, m_debug.AI_HERO_SELECT, m_debug.AI_COS_SELECT);
  m_aiList->Field().SetTextSilently(m_debug.AI_SELECT);
  // Set silently, as the lists are, so that filling does not run the listeners of WireLists.
  m_groupList->SetValueSilently(m_debug.GROUP_ID);
  ShowPresets();
  // Set last, as StateStart waits for it. It stays set, so later starts go ahead without another
  // fill.
  m_isFilled = true;
}

// A stage that the table lacks gives way to its first.
void AcDebugBattlePanel::FillStages() {
  m_stageIds.clear();
  std::vector<std::string> names;
  for (const auto& stage : AcMasterDataArenaStageInfo::GetList()) {
    m_stageIds.push_back(stage->id);
    names.push_back(stage->Name());
  }
  m_stageList->SetOptions(std::move(names));
  const int index = IndexOf(m_stageIds, m_debug.STAGE_SELECT);
  m_stageList->SetValueSilently(index);
  // The record follows the option that is shown. With an empty table it keeps its value, as `at`
  // would throw for index 0.
  if (!m_stageIds.empty()) m_debug.STAGE_SELECT = m_stageIds.at(index);
}

void AcDebugBattlePanel::FillHeroes(UiDropdown& list, int heroId) {
  // Both hero lists share these ids: they are filled from the same table in the same order, so the
  // second fill gives the same vector.
  m_heroIds.clear();
  std::vector<std::string> names;
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    m_heroIds.push_back(hero->Id());
    names.push_back(hero->Name());
  }
  list.SetOptions(std::move(names));
  list.SetValueSilently(IndexOf(m_heroIds, heroId));
}

void AcDebugBattlePanel::FillCostumes(UiDropdown& list, int heroId, int costumeNo) {
  // The list passed in decides which vector of numbers goes with it; the two heroes may have
  // different costumes.
  std::vector<int>& numbers = &list == m_aiCostumeList.Get() ? m_aiCostumeNos : m_costumeNos;
  const auto hero = AcMasterDataHero::GetById(heroId);
  numbers = hero ? hero->VariationList() : std::vector<int>{0};
  // At least one number is kept, so that reading the chosen index back is valid. An unknown hero
  // gets the single option "Costume 0".
  if (numbers.empty()) numbers = {0};
  std::vector<std::string> names;
  for (const int number : numbers) {
    names.push_back(hero ? hero->VariationName(number) : fmt::format("Costume {}", number));
  }
  list.SetOptions(std::move(names));
  list.SetValueSilently(IndexOf(numbers, costumeNo));
}

void AcDebugBattlePanel::ShowPresets() {
  for (int preset = 1; preset <= kPresetCount; ++preset) {
    const Preset& record = PresetOf(m_debug, preset);
    // The same fallback as in PresetBattle, so that the text names the stage that will be played.
    const int stageId = record.stageId == 0 ? m_debug.STAGE_SELECT : record.stageId;
    m_presetTexts.at(preset - 1)
        ->SetText(
            fmt::format("{} with {}\nagainst {}\non {}", HeroName(record.manualHeroId),
                        TeamText({record.friendHeroId1, record.friendHeroId2}),
                        TeamText({record.enemyHeroId1, record.enemyHeroId2, record.enemyHeroId3}),
                        StageName(stageId)));
  }
}

void AcDebugBattlePanel::WireLists() {
  m_stageList->ValueChanged().Subscribe(this, [this](int index) {
    m_debug.STAGE_SELECT = m_stageIds.at(index);
    // A preset without a stage of its own shows the chosen one, so the texts are made again.
    ShowPresets();
  });
  m_heroList->ValueChanged().Subscribe(this, [this](int index) {
    m_debug.HERO_SELECT = m_heroIds.at(index);
    // The costume number is kept if the new hero has it, otherwise the first is taken: from
    // costume 3 to a hero with 0 and 1 gives 0. The silent fill raises no event, so the result is
    // read back below.
    FillCostumes(*m_costumeList, m_debug.HERO_SELECT, m_debug.COSTUME_SELECT);
    m_debug.COSTUME_SELECT = m_costumeNos.at(m_costumeList->Value());
  });
  m_costumeList->ValueChanged().Subscribe(
      this, [this](int index) { m_debug.COSTUME_SELECT = m_costumeNos.at(index); });
  m_aiHeroList->ValueChanged().Subscribe(this, [this](int index) {
    m_debug.AI_HERO_SELECT = m_heroIds.at(index);
    FillCostumes(*m_aiCostumeList, m_debug.AI_HERO_SELECT, m_debug.AI_COS_SELECT);
    m_debug.AI_COS_SELECT = m_aiCostumeNos.at(m_aiCostumeList->Value());
  });
  m_aiCostumeList->ValueChanged().Subscribe(
      this, [this](int index) { m_debug.AI_COS_SELECT = m_aiCostumeNos.at(index); });
  // The index is the group id itself, so the options must stand in the order of the ids, with both
  // teams at 0.
  m_groupList->ValueChanged().Subscribe(this, [this](int index) { m_debug.GROUP_ID = index; });
}

void AcDebugBattlePanel::Start(int preset) {
  // A second press while a start is waiting is ignored, and the range check keeps PresetOf from
  // throwing.
  if (m_isStarting || preset < 0 || preset > kPresetCount) return;
  StartRoutine(StateStart(preset));
}

Routine AcDebugBattlePanel::StateStart(int preset) {
  m_isStarting = true;
  // A battle can be started without the panel ever having been shown, so the tables may still have
  // to be loaded.
  if (!m_isFilled) StartRoutine(StateFill());
  co_await Until([this] { return m_isFilled; }, "the debug battle's tables");
  // No listener stores this text, so it is read at the start. It has to follow the fill, which
  // puts the recorded tree into the field; read earlier, an unfilled field would overwrite the
  // record.
  m_debug.AI_SELECT = m_aiList->Field().Text();
  const OfflineBattle battle = DebugBattleOf(m_debug, preset);
  LogInfo("A debug battle on stage {} with hero {}.", battle.stageId, battle.own.heroId);
  PrepareOfflineBattle(battle);
  m_panel->SetActive(false);
  // The panel outlives the change of scene, so the flag is cleared for the next start.
  m_isStarting = false;
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

void AcDebugBattlePanel::ToggleParamCheck() {
  // Whether the scene is loaded serves as the state of the toggle: if found it is unloaded,
  // otherwise it is added to the current ones.
  if (Scene* board = Scenes::Find(kParamCheckScene)) return Scenes::Unload(*board);
  LcAssetBundleLoaderEx::LoadSceneAsObservable(kParamCheckScene, SceneMode::Add).Subscribe(this);
}

}  // namespace varnex
