/*
 * Shows the rules of one room as rows and checks a player against an arena's rules. The
 * custom-rule table is turned into rows once, and BeforeOpen then overwrites the part of each row
 * that depends on the room before the panel redraws. The panel's cells read those rows through
 * SetData: a plain value, a set of card kinds or a grid of heroes. CheckBattleRegulation is the
 * way in from an arena: it collects the broken rules and opens the window with them. The stage
 * banner loads on its own and may arrive after the rows.
 */
#include "outgame/windows/battle_regulation_confirm.h"

#include "app/scene_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/regulation_extensions.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/regulation_checks.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"

namespace varnex::Main::Windows {
namespace {

using EditType = CacheData::ObservableUserData::EBattleRegulationEditType;

// Skill sort types map to toggle positions in equal steps: 10 is position 0, 20 is position 1, and
// 110 is position 10.
constexpr int kFirstSkillSortType = 10;
constexpr int kSkillSortTypeStep = 10;

// Null and disabled entries are passed over, so a later enabled entry of the same type still
// counts. The result points into the list and is valid only while the list keeps that entry.
const common::BattleRegulation* FirstEnabled(const common::BattleRegulationList& list, int type) {
  for (const Ptr<common::BattleRegulation>& regulation : list.regulations) {
    if (regulation && static_cast<int>(regulation->type) == type && regulation->enabled) {
      return regulation.get();
    }
  }
  return nullptr;
}

}  // namespace

void BattleRegulationConfirmComponent::ShowHead(const BattleRegulationConfirmItem& item,
                                                bool isOn) {
  txtName->SetText(item.name);
  // Set silently because the toggle mirrors the rule here and is not the player's input.
  tglAvailable->SetIsOnSilently(isOn);
  if (imgCaution) imgCaution->SetActive(item.notSatisfy);
}

void BattleRegulationConfirmComponent::SetData(const BattleRegulationConfirmItem& item) {
  // A hidden row ends here, and its controls keep whatever they showed before.
  if (!ShowUnlessHidden(item)) return;
  ShowHead(item, item.available);
  // The value text is optional, as rows for card kinds and heroes show options instead.
  if (txtValue)
    txtValue->SetText(Common::FormatRegulationValue(item.valueFormatter, item.selectedValue));
}

void BattleRegulationConfirmComponent::Describe(Schema<BattleRegulationConfirmComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(tglAvailable).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtValue);
  schema.VARNEX_FIELD(imgCaution);
}
VARNEX_COMPONENT(BattleRegulationConfirmComponent);
VARNEX_COMPONENT(BattleRegulationConfirmComponentChild);

void BattleRegulationConfirmComponentCardType::SetData(const BattleRegulationConfirmItem& item) {
  if (!ShowUnlessHidden(item)) return;
  // A rule in force with no options bans nothing, so it is shown as off.
  const bool isOn = item.available && !item.options.empty();
  ShowHead(item, isOn);
  // All toggles are cleared first, or a kind lit by an earlier SetData would stay lit for this
  // item.
  for (const Ref<UiToggle>& toggle : tglSkillTypes) toggle->SetIsOnSilently(false);
  objTogglePanel->SetActive(isOn);
  if (!isOn) return;
  for (const int sortType : item.options) {
    const int index = (sortType - kFirstSkillSortType) / kSkillSortTypeStep;
    // The remainder test is needed besides the range test. Integer division drops fractions, so 15
    // gives (15 - 10) / 10 = 0 and would light the first toggle, as would 5, since -5 / 10 is also
    // 0. A value of 0 gives -1 and fails the range test.
    const bool mapped =
        sortType % kSkillSortTypeStep == 0 && index >= 0 && index < std::ssize(tglSkillTypes);
    if (mapped) tglSkillTypes[index]->SetIsOnSilently(true);
  }
}

void BattleRegulationConfirmComponentCardType::Describe(
    Schema<BattleRegulationConfirmComponentCardType>& schema) {
  schema.Extends<BattleRegulationConfirmComponent>();
  schema.VARNEX_FIELD(tglSkillTypes).Required();
  schema.VARNEX_FIELD(objTogglePanel).Required();
}
VARNEX_COMPONENT(BattleRegulationConfirmComponentCardType);

void BattleRegulationConfirmComponentHeroListComponent::Describe(
    Schema<BattleRegulationConfirmComponentHeroListComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgNoUse).Required();
}
VARNEX_COMPONENT(BattleRegulationConfirmComponentHeroListComponent);
VARNEX_COMPONENT(BattleRegulationConfirmComponentHeroList);

void BattleRegulationConfirmComponentHero::SetData(const BattleRegulationConfirmItem& item) {
  if (!ShowUnlessHidden(item)) return;
  const bool isOn = item.available && !item.options.empty();
  ShowHead(item, isOn);
  // The data source must be filled before UpdateItems, which draws from it.
  Common::FillRegulationHeroes(heroList->DataSource(), item.options, isOn);
  // The grid's parent is switched, so whatever surrounds the grid disappears with it when the rule
  // is off.
  heroList->Object().Parent()->SetActive(isOn);
  heroList->UpdateItems();
}

void BattleRegulationConfirmComponentHero::Describe(
    Schema<BattleRegulationConfirmComponentHero>& schema) {
  schema.Extends<BattleRegulationConfirmComponent>();
  schema.VARNEX_FIELD(heroList).Required();
}
VARNEX_COMPONENT(BattleRegulationConfirmComponentHero);

void BattleRegulationConfirmComponentParent::OnCreate() {
  RegulationGroup::OnCreate();
  // The switch's object must also carry a UiButton, since the result of the lookup is used without
  // a test.
  if (tglButton) tglButton->Object().GetComponent<UiButton>()->SetInteractable(false);
}

void BattleRegulationConfirmComponentParent::Describe(
    Schema<BattleRegulationConfirmComponentParent>& schema) {
  schema.VARNEX_FIELD(tglButton).Required();
  schema.VARNEX_FIELD(children);
}
VARNEX_COMPONENT(BattleRegulationConfirmComponentParent);

void BattleRegulationConfirmPanel::Describe(Schema<BattleRegulationConfirmPanel>& schema) {
  schema.Extends<Common::ListPanelBase>();
  schema.VARNEX_FIELD(parents);
}
VARNEX_COMPONENT(BattleRegulationConfirmPanel);

void BattleRegulationConfirm::OnWindowStart() {
  // Dropping the subscription at closing keeps a late banner from being put on a closed window.
  OnClose.Subscribe(this, [this] { m_banner = {}; });
}

void BattleRegulationConfirm::InitData() {
  std::vector<BattleRegulationConfirmItem>& items = panel->DataSource();
  // The rows are built at the first opening and reused, so anything that varies by room must be
  // reset in BeforeOpen.
  if (!items.empty()) return;
  const bool inLobby = AcSceneManager::IsLobbyScene();
  for (const auto& record : AcMasterDataCustomRule::GetAllRecords()) {
    BattleRegulationConfirmItem item;
    // The value that the row starts with is kept apart, because BeforeOpen overwrites
    // selectedValue. A row that FillRegulationRow turns down keeps the default 0 but is still
    // added.
    if (Common::FillRegulationRow(item, *record, inLobby)) item.defaultValue = item.selectedValue;
    items.push_back(std::move(item));
  }
}

void BattleRegulationConfirm::ShowStage(int stageId, bool random) {
  // Text and picture stay hidden until a picture has really arrived, so no stage, an unknown stage
  // and a failed load all look the same.
  txtStage->SetActive(false);
  imgStage->Object().SetActive(false);
  m_banner = {};
  // Stage 0 means no stage and wins over the random flag.
  if (stageId == 0) return;
  const auto stage = AcMasterDataArenaStageInfo::GetRecordById(stageId);
  const std::string path = random  ? AcMasterDataArenaStageInfo::RANDOM_STAGE_IMAGE_PATH
                           : stage ? stage->Banner()
                                   : "";
  if (path.empty()) return;
  m_banner = LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).CatchIgnore().Subscribe(
      [this](const Ptr<Texture>& picture) {
        if (!picture) return;
        imgStage->SetSprite(picture);
        imgStage->SetEnabled(true);
        imgStage->Object().SetActive(true);
        txtStage->SetActive(true);
      });
}

void BattleRegulationConfirm::BeforeOpen(const OpenContext& context) {
  ShowStage(context.stageId, context.stageSelecteByRandom);
  InitData();
  // Follows the whole list of broken rules, so it can show even when no single row carries a
  // caution.
  imgWarning->SetActive(!context.ngTypes.empty());
  for (BattleRegulationConfirmItem& item : panel->DataSource()) {
    item.isCustom = context.isCustom;
    // Every field that depends on the room is reset before the lookup; otherwise a rule missing
    // from this room would keep the previous room's value, caution and options.
    item.selectedValue = item.defaultValue;
    item.available = false;
    item.notSatisfy = false;
    item.options.clear();
    if (context.regulations) {
      if (const auto* regulation = FirstEnabled(*context.regulations, item.type)) {
        item.available = true;
        item.selectedValue = BattleRegulation_Extensions::ToFloatValue(*regulation);
        // Only an enabled rule gets this far, so a disabled one shows no caution even if its type
        // is in ngTypes.
        item.notSatisfy = std::ranges::count(context.ngTypes, regulation->type) > 0;
        item.options = regulation->options;
      }
    }
    // A rule that is invalid for tournaments is hidden only when the window is opened for one;
    // elsewhere the same row shows.
    item.hiddenCompe = item.invalidCompe && context.type == EditType::Compe;
  }
  // Comes after the loop so that rows and groups are drawn from finished items.
  panel->UpdateRowsAndGroups();
}

void BattleRegulationConfirm::Describe(Schema<BattleRegulationConfirm>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtStage).Required();
  schema.VARNEX_FIELD(imgStage).Required();
  schema.VARNEX_FIELD(imgWarning).Required();
  schema.VARNEX_FIELD(panel).Required();
}
VARNEX_COMPONENT(BattleRegulationConfirm);

}  // namespace varnex::Main::Windows

namespace varnex::Main::MainUtility {

bool CheckBattleRegulation(Common::RankMatchMode mode, int arenaId) {
  const auto arena = AcMasterDataArenaEnjoyMatch::GetRecordById(arenaId);
  // Only the ENJOY mode with a known arena is checked; every other case lets the player through.
  if (mode != Common::RankMatchMode::ENJOY || !arena) return true;
  const auto list = BattleRegulationList_Extensions::FromCustomRuleList(
      MakePtr<common::BattleRegulationList>(),
      AcMasterDataArenaCustomRule::GetRuleListById(arena->rule_list));
  std::vector<common::BattleRegulation::RegulationType> broken = CheckRegulation(list->regulations);
  if (broken.empty()) return true;
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (windows.Get<Windows::BattleRegulationConfirm>()) {
    // Stage and type keep their defaults, so no banner is loaded and no rule is hidden as a
    // tournament's.
    windows.Show<Windows::BattleRegulationConfirm>(Windows::BattleRegulationConfirm::OpenContext{
        .regulations = list, .ngTypes = std::move(broken)});
  } else {
    // Without the list of rules the player still learns why the battle does not start.
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_REGULATION_NOT_SATISFIED")));
  }
  return false;
}

}  // namespace varnex::Main::MainUtility
