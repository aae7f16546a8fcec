/*
 * Edits the rule values of a custom room and also shows them read-only. The game status's
 * customRuleValue table is the shared state: an editable RuleComponent writes its rule's value
 * there on each change, and the read-only rows of RulePanel take their values from it. A rule that
 * is off is stored as 0, so the table alone tells both whether a rule applies and how strongly.
 * RulePanel keeps its RuleItems once made, and its two preset methods change the items, redraw,
 * and settle the status last.
 */
#include "outgame/battlemenu/rule_panel.h"

#include "app/game_status.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "outgame/home/widgets/regulation_rows.h"

namespace varnex::Main::Battle::Custom {
namespace {

using Main::Common::FormatRegulationValue;

// Rule types beyond the status's table are shown but never stored.
float& NoSlot() {
  // The slot is shared by every rule outside the table, so it is zeroed at each call; a value
  // written through an earlier reference never reads back.
  static float none = 0;
  none = 0;
  return none;
}

// Gives a reference, so the same call serves to read and to write. It points into the vector and
// must not be kept across a change of its size.
float& StatusValueOf(int rule) {
  std::vector<float>& values = AcGameStatus::Instance()->customRuleValue;
  return rule >= 0 && rule < std::ssize(values) ? values[rule] : NoSlot();
}

}  // namespace

void RuleComponent::OnStart() {
  // A cell that only shows the status's value has a switch that does not answer taps.
  tglAvailable->SetInteractable(editable);
  if (!editable) return;
  tglAvailable->ValueChanged().Subscribe(this, [this](bool isOn) {
    if (!Item) return;
    Item->available = isOn;
    SetButtonInteractive();
  });
  btnUp->Clicked().Subscribe(this, [this] { Step(1); });
  btnDown->Clicked().Subscribe(this, [this] { Step(-1); });
}

// Moves one place in the value list and stops at the ends. With the values 10, 20, 30 and index 1,
// a step of 1 leads to index 2; a further one would be 3 and is dropped.
void RuleComponent::Step(int by) {
  if (!Item) return;
  const int next = currentIdx + by;
  if (next < 0 || next >= std::ssize(Item->values)) return;
  currentIdx = next;
  SetButtonInteractive();
}

void RuleComponent::SetData(const Ptr<RuleItem>& item) {
  txtName->SetText(item->name);
  txtValue->SetText(FormatRegulationValue(item->valueFormatter, item->selectedValue));
  if (editable) {
    // Finds the place of the chosen value so that the stepper goes on from there. The search runs
    // from the back, so of equal entries the last one counts.
    for (int index = std::ssize(item->values) - 1; index >= 0; --index) {
      if (item->values[index] != item->selectedValue) continue;
      currentIdx = index;
      break;
    }
    SetButtonInteractive();
    // This comes after the index is set, because a change of the switch runs the ValueChanged
    // handler, which stores the value at currentIdx and sets the buttons again for the new switch
    // state.
    tglAvailable->SetIsOn(item->available);
    return;
  }
  // The single entry is the status's value, where 0 means off. For 0 the switch is off and the
  // text keeps selectedValue from above; for 30 the switch is on and the text shows 30. The switch
  // is set silently because nothing was chosen here.
  const float value = item->values.empty() ? 0 : item->values.front();
  tglAvailable->SetIsOnSilently(value != 0);
  if (value != 0) txtValue->SetText(FormatRegulationValue(item->valueFormatter, value));
}

// Brings item, text, status and buttons in line with currentIdx; the stepper, the switch and
// SetData all end here. A rule without values has nothing to step through and leaves the status
// alone.
void RuleComponent::SetButtonInteractive() {
  RuleItem& item = *Item;
  if (item.values.empty()) return;
  // The index belongs to the cell and not to the item, so it is brought into this item's range
  // before it is used.
  currentIdx = std::clamp(currentIdx, 0, static_cast<int>(item.values.size()) - 1);
  item.selectedValue = item.values[currentIdx];
  txtValue->SetText(FormatRegulationValue(item.valueFormatter, item.selectedValue));
  StatusValueOf(item.rule) = item.available ? item.selectedValue : 0;
  const bool isOn = tglAvailable->IsOn();
  btnDown->SetInteractable(isOn && currentIdx > 0);
  btnUp->SetInteractable(isOn && currentIdx < std::ssize(item.values) - 1);
}

void RuleComponent::Describe(Schema<RuleComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(editable);
  schema.VARNEX_FIELD(tglAvailable).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(btnUp).Required();
  schema.VARNEX_FIELD(btnDown).Required();
  schema.VARNEX_FIELD(txtValue).Required();
}
VARNEX_COMPONENT(RuleComponent);

void RulePanel::MakeDataSource() {
  for (const auto& record : AcMasterDataCustomRule::GetAllRecords()) {
    DataSource().push_back(MakePtr<RuleItem>(RuleItem{.rule = record->type,
                                                      .name = record->Label(),
                                                      .selectedValue = record->DefaultValue(),
                                                      .valueFormatter = record->formatter,
                                                      .values = record->ValueList(),
                                                      .available = false,
                                                      .record = record}));
  }
}

void RulePanel::SetData() {
  if (DataSource().empty()) MakeDataSource();
  UpdateItems();
}

// The rules passed in count only while the panel is empty; later calls just refresh the values
// from the status.
void RulePanel::SetData(const std::vector<Ptr<RuleItem>>& rules) {
  if (DataSource().empty()) {
    for (const Ptr<RuleItem>& rule : rules) {
      // New items are made instead of sharing the pointers, since the loop below overwrites values
      // and would otherwise wipe the choices of the editor's own items.
      DataSource().push_back(MakePtr<RuleItem>(RuleItem{.rule = rule->rule,
                                                        .name = rule->name,
                                                        .selectedValue = rule->selectedValue,
                                                        .valueFormatter = rule->valueFormatter,
                                                        .values = {0}}));
    }
  }
  for (const Ptr<RuleItem>& item : DataSource()) item->values = {StatusValueOf(item->rule)};
  UpdateItems();
}

// Works before the editor was ever shown, by making the items first. The pointers lead to the
// panel's own items, so a change through them changes the editor.
std::vector<Ptr<RuleItem>> RulePanel::GetRules() {
  if (DataSource().empty()) MakeDataSource();
  return DataSource();
}

void RulePanel::SetDefaultRule() {
  for (const Ptr<RuleItem>& item : DataSource()) {
    if (item->record) item->selectedValue = item->record->DefaultValue();
    item->available = false;
  }
  UpdateItems();
  AcGameStatus::ResetHomeCustomRule();
}

void RulePanel::SetCompetitionRule() {
  for (const Ptr<RuleItem>& item : DataSource()) {
    // A negative number stands for no tournament value, while 0 counts as one and switches the
    // rule on.
    const float value = item->record ? item->record->CompetitionValue() : -1;
    if (value < 0) {
      item->available = false;
    } else {
      item->selectedValue = value;
      item->available = true;
    }
  }
  UpdateItems();
  AcGameStatus::ResetHomeCustomRule();
  // Written straight from the table after the redraw and the reset, so the status ends with these
  // values whatever the cells stored while they were refreshed.
  for (const Ptr<RuleItem>& item : DataSource()) {
    const float value = item->record ? item->record->CompetitionValue() : -1;
    StatusValueOf(item->rule) = value < 0 ? 0 : value;
  }
}
VARNEX_COMPONENT(RulePanel);

void EditRuleView::OnStart() {
  MainContentView::OnStart();
  btnCompetitionRule->Clicked().Subscribe(this, [this] { panel->SetCompetitionRule(); });
  btnDefaultRule->Clicked().Subscribe(this, [this] { panel->SetDefaultRule(); });
}

Observable<bool> EditRuleView::BeforeDisplay(MainContentView* preview) {
  panel->SetData();
  return MainContentView::BeforeDisplay(preview);
}

void EditRuleView::Describe(Schema<EditRuleView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(panel).Required();
  schema.VARNEX_FIELD(btnCompetitionRule).Required();
  schema.VARNEX_FIELD(btnDefaultRule).Required();
}
VARNEX_COMPONENT(EditRuleView);
VARNEX_COMPONENT(RuleListView);

}  // namespace varnex::Main::Battle::Custom
