/*
 * Edits the battle rules of the selected preset before a room or a tournament is made. The view
 * first switches the rule holder to its edit mode, then the panel copies each rule into a row item
 * and the rows draw themselves from those items. Edits go the other way at once, from a row into
 * the rule it looks up by type, so the rows hold no state that a refresh would miss. Picking a tab
 * moves the holder's selected index and refreshes the same rows with another preset. Saving the
 * holder is a separate step, taken on submit, on start and on backing out of the custom mode.
 */
#include "outgame/battlemenu/rooms/regulation_view.h"

#include "app/scene_manager.h"
#include "data/battle_regulation_holder.h"
#include "data/regulation_extensions.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_events.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/state_widgets.h"

namespace varnex::Main::Battle::Common {
namespace {

using CacheData::BattleRegulationHolder;
using CacheData::ObservableUserData;
using Main::Common::FormatRegulationValue;
using Main::Common::MainViewArgs;
using Type = common::BattleRegulation::RegulationType;
using Util::SoundSeMain;

// A toggle's sort type is the first one plus its index times the step: index 0 gives 10 and index
// 2 gives 10 + 2 * 10 = 30.
constexpr int kFirstSkillSortType = 10;
constexpr int kSkillSortTypeStep = 10;
constexpr float kTop = 1;

void PlaySwitch(bool isOn) {
  Util::HomeUtilBase::PlaySeStatic(isOn ? SoundSeMain::SE_UI_SYSEM_ON00
                                        : SoundSeMain::SE_UI_SYSEM_OFF00);
}

// Appends or removes an option of the rule; an option that is already there is not added twice.
void SetOption(common::BattleRegulation& rule, int option, bool isOn) {
  const bool has = std::ranges::count(rule.options, option) > 0;
  if (isOn && !has) {
    PlaySwitch(true);
    rule.options.push_back(option);
  } else if (!isOn) {
    PlaySwitch(false);
    // Erases every copy of the option; when it is absent the list stays as it was.
    std::erase(rule.options, option);
  }
}

}  // namespace

// Looked up at each call instead of being held, so a row that outlives a tab change does not write
// to a rule it fetched earlier.
Ptr<common::BattleRegulation> RegulationComponent::Regulation() const {
  return ObservableUserData::GetBattleRegulationByType(Item.type);
}

// OnSwitch is virtual, so this one subscription also serves the derived rows, each with its own
// reaction to the switch.
void RegulationComponent::OnStart() {
  tglAvailable->ValueChanged().Subscribe(this, [this](bool isOn) {
    if (!m_silent) OnSwitch(isOn);
  });
  if (btnUp) btnUp->Clicked().Subscribe(this, [this] { Step(1); });
  if (btnDown) btnDown->Clicked().Subscribe(this, [this] { Step(-1); });
}

// The flag keeps a change that SetIsOn raises during the call from being taken for the player's
// edit, which would write to the rule and play a sound.
void RegulationComponent::SetSwitchSilently(bool isOn) {
  m_silent = true;
  tglAvailable->SetIsOn(isOn);
  m_silent = false;
}

// The common first step of the SetData methods here, which leave the rest of the row alone when it
// gives false. The stepper starts hidden, and just the plain row brings it back, so the card-type
// and hero rows stay without one.
bool RegulationComponent::ShowHead(const RegulationItem& item) {
  if (!ShowUnlessHidden(item)) return false;
  txtName->SetText(item.name);
  SetSwitchSilently(item.available);
  tglAvailable->SetInteractable(item.editable);
  ShowStepper(false);
  return true;
}

// The stepper's parts are optional in the schema, so each is checked on its own.
void RegulationComponent::ShowStepper(bool isShown) {
  if (btnUp) btnUp->Object().SetActive(isShown);
  if (btnDown) btnDown->Object().SetActive(isShown);
  if (txtValue) txtValue->Object().SetActive(isShown);
}

void RegulationComponent::SetData(const RegulationItem& item) {
  if (!ShowHead(item)) return;
  txtValue->SetText(FormatRegulationValue(item.valueFormatter, item.selectedValue));
  // Searches from the end, so the last of equal values wins: with values 1, 3, 3 and 3 selected,
  // currentIdx becomes 2.
  for (int index = std::ssize(item.values) - 1; index >= 0; --index) {
    if (item.values[index] != item.selectedValue) continue;
    currentIdx = index;
    break;
  }
  // A switch without choices has no stepper.
  const bool steps = item.values.size() > 1;
  ShowStepper(steps);
  // A plain switch keeps its value's place in the row.
  if (txtValue) txtValue->Object().SetActive(true);
  // A locked row stops here with both buttons off; for an editable one UpdateStepper then narrows
  // this by the switch and the ends of the list.
  btnUp->SetInteractable(item.editable);
  btnDown->SetInteractable(item.editable);
  if (item.editable) UpdateStepper();
}

// With three values, index 0 allows just up, index 1 both and index 2 just down; a rule that is
// switched off allows neither. The signed size matters for an empty list, where 0 < -1 is false
// and up stays off.
void RegulationComponent::UpdateStepper() {
  if (!btnUp || !btnDown) return;
  btnUp->SetInteractable(Item.available && currentIdx < std::ssize(Item.values) - 1);
  btnDown->SetInteractable(Item.available && currentIdx > 0);
}

// Moves by one place and does not wrap: a step past either end, or on a locked row, changes
// nothing.
void RegulationComponent::Step(int by) {
  const int next = currentIdx + by;
  if (!Item.editable || next < 0 || next >= std::ssize(Item.values)) return;
  currentIdx = next;
  Item.selectedValue = Item.values[currentIdx];
  // The next refresh reads the value back from the rule, so a step kept in the item alone would be
  // lost.
  BattleRegulation_Extensions::SetValue(*Regulation(), Item.selectedValue);
  txtValue->SetText(FormatRegulationValue(Item.valueFormatter, Item.selectedValue));
  UpdateStepper();
}

bool RegulationComponent::KeepSwitch(bool isOn, bool withSound) {
  if (!Item.editable) return false;
  Item.available = isOn;
  Regulation()->enabled = isOn;
  // A group passes false for its rows and plays a single sound itself.
  if (withSound) PlaySwitch(isOn);
  return true;
}

// The stepper follows the switch, as its buttons work just while the rule is available.
void RegulationComponent::OnSwitch(bool isOn) {
  if (KeepSwitch(isOn, true)) UpdateStepper();
}

void RegulationComponent::Describe(Schema<RegulationComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(tglAvailable).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(btnUp);
  schema.VARNEX_FIELD(btnDown);
  schema.VARNEX_FIELD(txtValue);
}
VARNEX_COMPONENT(RegulationComponent);

// A locked row refuses the group's change in KeepSwitch, so its rule and its stepper stay as they
// were.
void RegulationComponentChild::OnCheckedSilent(bool isOn) {
  if (KeepSwitch(isOn, false)) UpdateStepper();
}
VARNEX_COMPONENT(RegulationComponentChild);

void RegulationComponentCardType::OnStart() {
  RegulationComponent::OnStart();
  for (int index = 0; index < std::ssize(tglSkillTypes); ++index) {
    // The place in tglSkillTypes decides which kind a toggle bans, so reordering the list in the
    // scene changes the meaning of its toggles.
    const int sortType = kFirstSkillSortType + index * kSkillSortTypeStep;
    tglSkillTypes[index]->ValueChanged().Subscribe(
        this, [this, sortType](bool isOn) { OnKind(sortType, isOn); });
  }
  SizeByState();
}

// The kinds keep their handlers while data sets them, as a kind that is listed adds nothing.
void RegulationComponentCardType::SetData(const RegulationItem& item) {
  if (!ShowHead(item)) return;
  // A copy, because setting a toggle may run OnKind, which edits the rule's own list while this
  // loop still tests against it.
  const std::vector<int> options = Regulation()->options;
  for (int index = 0; index < std::ssize(tglSkillTypes); ++index) {
    const int sortType = kFirstSkillSortType + index * kSkillSortTypeStep;
    tglSkillTypes[index]->SetIsOn(std::ranges::count(options, sortType) > 0);
  }
  // ShowHead sets the switch silently, so OnSwitch does not run and the panel has to be matched to
  // it here.
  SizeByState();
}

void RegulationComponentCardType::OnKind(int sortType, bool isOn) {
  SetOption(*Regulation(), sortType, isOn);
}

void RegulationComponentCardType::OnSwitch(bool isOn) {
  if (KeepSwitch(isOn, true)) SizeByState();
}

// Reads the toggle and not the item, so it also works from OnStart, before the row has data.
void RegulationComponentCardType::SizeByState() { objTogglePanel->SetActive(tglAvailable->IsOn()); }

void RegulationComponentCardType::Describe(Schema<RegulationComponentCardType>& schema) {
  schema.Extends<RegulationComponent>();
  schema.VARNEX_FIELD(tglSkillTypes).Required();
  schema.VARNEX_FIELD(objTogglePanel).Required();
}
VARNEX_COMPONENT(RegulationComponentCardType);

void RegulationComponentHeroListComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] { Flip(); });
}

// Selected means banned: the first tap shows the mark and adds the hero's id to the options of the
// HERO_LIMITED rule, the next one takes both away. The cell names the rule's type itself, as its
// item carries just the hero.
void RegulationComponentHeroListComponent::Flip() {
  Item.selected = !Item.selected;
  imgNoUse->SetActive(Item.selected);
  SetOption(*ObservableUserData::GetBattleRegulationByType(static_cast<int>(Type::HERO_LIMITED)),
            Item.heroId, Item.selected);
}

void RegulationComponentHeroListComponent::Describe(
    Schema<RegulationComponentHeroListComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgNoUse).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
}
VARNEX_COMPONENT(RegulationComponentHeroListComponent);
VARNEX_COMPONENT(RegulationComponentHeroList);

void RegulationComponentHero::SetData(const RegulationItem& item) {
  if (!ShowHead(item)) return;
  Main::Common::FillRegulationHeroes(heroList->DataSource(), Regulation()->options, true);
  // The source was refilled in place, so the cells need this call to show the new marks.
  heroList->UpdateItems();
  SizeByState();
}

void RegulationComponentHero::OnSwitch(bool isOn) {
  if (KeepSwitch(isOn, true)) SizeByState();
}

void RegulationComponentHero::SizeByState() {
  // Switches the list's parent, so whatever else stands under that object goes with the list.
  heroList->Object().Parent()->SetActive(tglAvailable->IsOn());
}

void RegulationComponentHero::Describe(Schema<RegulationComponentHero>& schema) {
  schema.Extends<RegulationComponent>();
  schema.VARNEX_FIELD(heroList).Required();
}
VARNEX_COMPONENT(RegulationComponentHero);

void RegulationComponentParent::OnStart() {
  // The group's switch sets its rows; it does not heed whether they may be changed, and the next
  // refresh sets it back from the first row.
  tglButton->OnValueChanged.Subscribe(this, [this](bool isOn) {
    tglButton->SetIsOn(isOn);
    for (const Ref<RegulationComponentChild>& child : children) child->OnCheckedSilent(isOn);
    PlaySwitch(isOn);
    SizeByState();
  });
  SizeByState();
}

void RegulationComponentParent::Describe(Schema<RegulationComponentParent>& schema) {
  schema.VARNEX_FIELD(tglButton).Required();
  schema.VARNEX_FIELD(children);
}
VARNEX_COMPONENT(RegulationComponentParent);

// Builds one item per record of the table, without the preset's state, which SetCustomRegulation
// fills in on each refresh.
void RegulationPanel::MakeDataSource() {
  const bool inLobby = AcSceneManager::IsLobbyScene();
  for (const auto& record : AcMasterDataCustomRule::GetAllRecords()) {
    RegulationItem item;
    // A record for which the fill gives false is still added, but without values, and so its row
    // has no stepper.
    if (Main::Common::FillRegulationRow(item, *record, inLobby)) item.values = record->ValueList();
    DataSource().push_back(std::move(item));
  }
  if (ScrollRect()) ScrollRect()->SetVerticalPosition(kTop);
}

// The items are made once and then reused for each preset and mode, so every field that depends on
// either must be set again in this loop.
void RegulationPanel::SetCustomRegulation(EditType type) {
  if (DataSource().empty()) MakeDataSource();
  BattleRegulationHolder& holder = ObservableUserData::BattleRegulationHolderCurrent();
  const bool isOfficialRule = holder.SelectedIndex() == BattleRegulationHolder::OFFICIAL_INDEX;
  for (RegulationItem& item : DataSource()) {
    const Ptr<common::BattleRegulation> rule =
        ObservableUserData::GetBattleRegulationByType(item.type);
    if (type == EditType::Compe || item.type != static_cast<int>(Type::TEAM_MEMBERS)) {
      const auto record = AcMasterDataCustomRule::GetRecordByType(item.type);
      // In the player's own presets these rules are editable; in the official one just those whose
      // record has competition_editable at 1, and a rule without a record is locked.
      item.editable = !isOfficialRule || (record && record->competition_editable == 1);
      item.available = rule->enabled;
      item.selectedValue = BattleRegulation_Extensions::ToFloatValue(*rule);
    } else {
      // A custom room's team size is its stage's.
      const auto stage =
          AcMasterDataArenaStageInfo::GetRecordById(MainViewArgs::Instance()->StageId);
      item.editable = false;
      item.available = true;
      // Without a stage record the size is 0.
      item.selectedValue = static_cast<float>(stage ? stage->team_members : 0);
      // The rule is changed along with the row, so a later save carries the stage's size and not
      // the one the preset had.
      rule->enabled = true;
      BattleRegulation_Extensions::SetValue(*rule, item.selectedValue);
    }
    // Worked out anew each time, as a row hidden for a tournament has to come back in the custom
    // mode.
    item.hiddenCompe = item.invalidCompe && type == EditType::Compe;
  }
  UpdateRowsAndGroups();
}

void RegulationPanel::Describe(Schema<RegulationPanel>& schema) {
  schema.Extends<Main::Common::ListPanelBase>();
  schema.VARNEX_FIELD(parents);
}
VARNEX_COMPONENT(RegulationPanel);

// Item is read at the click, so the one subscription fits whichever tab the cell shows by then.
void RegulationTab::OnStart() {
  button->Clicked().Subscribe(this, [this] {
    if (view) view->OnClickTab(Item);
  });
}

void RegulationTab::SetData(const RegulationTabItem& item) {
  // The selected tab cannot be clicked again.
  button->SetInteractable(!item.isSelected);
  selected->SetActive(item.isSelected);
  // Tabs count from 1 on screen: tabIndex 0 shows "1".
  txtNumber->SetText(item.isOfficial
                         ? AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_OFFICIAL_RULE"))
                         : std::to_string(item.tabIndex + 1));
}

void RegulationTab::Describe(Schema<RegulationTab>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(txtNumber).Required();
  schema.VARNEX_FIELD(selected).Required();
  schema.VARNEX_FIELD(view).Required();
}
VARNEX_COMPONENT(RegulationTab);
VARNEX_COMPONENT(RegulationTabList);

// One scroll place per preset, indexed by tab. It must be filled before the first Refresh, whose
// at() throws on an index out of range.
void RegulationView::OnCreate() {
  MainContentView::OnCreate();
  verticalNormalizedPosition.assign(BattleRegulationHolder::MAX_SIZE, kTop);
}

void RegulationView::OnStart() {
  MainContentView::OnStart();
  btnStart->Clicked().Subscribe(this, [this] { StartRoom(false); });
  btnStartAsAudience->Clicked().Subscribe(this, [this] { StartRoom(true); });
  btnSubmit->Clicked().Subscribe(this, [this] {
    ObservableUserData::BattleRegulationHolderCurrent().Save();
    Back();
  });
}

// The mode has to be set before the base Show, as BeforeDisplay chooses the holder and the buttons
// by it. Scroll places last while the mode stays the same and return to the top when it changes.
void RegulationView::Show(EditType type, bool aIsTabEnable) {
  if (type != m_editType) verticalNormalizedPosition.assign(BattleRegulationHolder::MAX_SIZE, kTop);
  m_editType = type;
  tabList->Object().SetActive(aIsTabEnable);
  MainContentView::Show();
}

Observable<bool> RegulationView::BeforeDisplay(MainContentView* preview) {
  // Comes first, as Refresh and the panel work on whichever holder is current.
  ObservableUserData::BattleRegulationSwitchHolder(m_editType);
  const bool isCustom = m_editType == EditType::Custom;
  btnStart->Object().SetActive(isCustom);
  btnStartAsAudience->Object().SetActive(isCustom);
  btnSubmit->Object().SetActive(!isCustom);
  hideCloseAllButton = !isCustom;
  // The tabs are built once; the slots below OFFICIAL_INDEX are the player's own and the official
  // preset comes last.
  if (tabList->DataSource().empty()) {
    std::vector<RegulationTabItem> tabs;
    for (int slot = 0; slot < BattleRegulationHolder::OFFICIAL_INDEX; ++slot) {
      tabs.push_back({.tabIndex = slot});
    }
    tabs.push_back({.tabIndex = BattleRegulationHolder::OFFICIAL_INDEX, .isOfficial = true});
    tabList->SetDataSource(std::move(tabs));
  }
  Refresh();
  return MainContentView::BeforeDisplay(preview);
}

void RegulationView::Refresh() {
  // Goes before the scroll place is restored, because the panel's first fill scrolls to the top.
  panel->SetCustomRegulation(m_editType);
  currentTabIndex = ObservableUserData::BattleRegulationHolderCurrent().SelectedIndex();
  if (scrollView) scrollView->SetVerticalPosition(verticalNormalizedPosition.at(currentTabIndex));
  for (RegulationTabItem& tab : tabList->DataSource()) {
    tab.isSelected = tab.tabIndex == currentTabIndex;
  }
  tabList->UpdateItems();
}

// The old tab's scroll place must be stored before Refresh replaces currentTabIndex, which is -1
// until the first refresh. The holder is not saved here.
void RegulationView::OnClickTab(const RegulationTabItem& tab) {
  if (scrollView && currentTabIndex >= 0) {
    verticalNormalizedPosition.at(currentTabIndex) = scrollView->VerticalPosition();
  }
  ObservableUserData::BattleRegulationHolderCurrent().SetSelectedIndex(tab.tabIndex);
  Refresh();
}

// Sets the audience choice and saves the rules before either way of making the room begins.
void RegulationView::StartRoom(bool asAudience) {
  MainViewArgs::Instance()->JoinRoomAsAudience = asAudience;
  if (m_editType == EditType::Custom) ObservableUserData::BattleRegulationHolderCurrent().Save();
  // A lounge's gate makes its room itself.
  if (MainViewArgs::Instance()->IsLobbyCustomRoom) {
    return MessageBroker::Default().Publish(
        Events::MainContentViewEvents::CreateLobbyCustomRoom::Get());
  }
  if (customRoomView) customRoomView->Show();
}

// Backing out keeps the edits of a custom room; in the other mode it saves nothing, which leaves
// that to the submit button.
Observable<bool> RegulationView::OnBackButton(MainContentView* preview) {
  if (m_editType == EditType::Custom) ObservableUserData::BattleRegulationHolderCurrent().Save();
  return MainContentView::OnBackButton(preview);
}

void RegulationView::Describe(Schema<RegulationView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(panel).Required();
  schema.VARNEX_FIELD(tabList).Required();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(btnStartAsAudience).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(scrollView);
  schema.VARNEX_FIELD(customRoomView);
}
VARNEX_COMPONENT(RegulationView);

}  // namespace varnex::Main::Battle::Common
