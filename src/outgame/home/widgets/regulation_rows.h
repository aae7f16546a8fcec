#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/toggle.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/state_widgets.h"

namespace varnex {
class UiImage;
class UiText;
struct AcMasterDataCustomRuleRecord;
}  // namespace varnex

// The rows of the custom-rule table, shared by the editor, which changes the rules, and the
// confirm window, which only shows them. Each names its own row classes over these.
namespace varnex::Main::Common {

// What every row holds of its rule.
struct RegulationRowItem {
  int Relation() const { return type; }
  bool IsHidden() const { return hidden || hiddenCompe || hiddenLounge; }

  int type = 0;
  std::string name;
  float selectedValue = 0;
  std::string valueFormatter;
  bool available = false;
  bool hidden = false;
  bool invalidCompe = false;
  bool hiddenCompe = false;
  bool hiddenLounge = false;
};

// Sets the row from its custom-rule record, the value at its default. A record without a default
// gives a row that is never shown; false then.
bool FillRegulationRow(RegulationRowItem& row, const AcMasterDataCustomRuleRecord& record,
                       bool inLobby);

// The value as the rule's format writes it; a format that does not take it is shown as it stands.
std::string FormatRegulationValue(const std::string& formatter, float value);

struct RegulationHeroItem {
  int heroId = 0;
  bool selected = false;
};

// One cell per hero that can be shown, rebuilt when their number changes; when `mark`, those in
// `options` are selected, else none.
void FillRegulationHeroes(std::vector<RegulationHeroItem>& cells, const std::vector<int>& options,
                          bool mark);

// A hero's deck icon, with the mark of a hero that may not be used.
class RegulationHeroCell : public FixedListPanelComponent<RegulationHeroItem> {
 public:
  void SetData(const RegulationHeroItem& item) override;

 protected:
  Ref<UiImage> imgHero;
  Ref<SceneObject> imgNoUse;
};

// The heroes of a hero rule, one cell each.
template <class TCell>
class RegulationHeroGrid : public NomalListPanel<TCell, RegulationHeroItem> {};

// A rule's name, its switch and its value.
template <class TItem>
class RegulationRow : public PreInstantiatePanelComponent<TItem> {
 public:
  bool ToogleIsOn() const { return this->tglAvailable->IsOn(); }

 protected:
  // False when the row is hidden.
  bool ShowUnlessHidden(const TItem& item) {
    this->Object().SetActive(!item.IsHidden());
    return !item.IsHidden();
  }

  Ref<UiToggle> tglAvailable;
  Ref<UiText> txtName;
  Ref<UiText> txtValue;
};

// A group of rows under one switch, which follows the first row. Unless they are wired, the rows
// are those laid out below the group.
template <class TChild>
class RegulationGroup : public UiComponent {
 public:
  void OnCreate() override {
    UiComponent::OnCreate();
    if (!children.empty()) return;
    for (auto* row : this->Object().template GetComponentsInChildren<TChild>(Inactive::Include)) {
      children.emplace_back(*row);
    }
  }
  void SetToggleStatusByChildren() {
    this->tglButton->SetIsOn(!children.empty() && children.front()->ToogleIsOn());
    SizeByState();
  }

 protected:
  // A group that is on shows its rows, except those that have no rule to show.
  void SizeByState() {
    const bool isOn = this->tglButton && this->tglButton->IsOn();
    for (const Ref<TChild>& child : children) {
      const bool bound = !child->Item.name.empty() && !child->Item.IsHidden();
      child->Object().SetActive(isOn && bound);
    }
  }

  Ref<Util::ToggleButton> tglButton;
  std::vector<Ref<TChild>> children;
};

// The pre-placed rows and their groups. Unless they are wired, they are those laid out below.
template <class TRow, class TItem, class TGroup>
class RegulationRowPanel : public PreInstantiatePanel<TRow, TItem> {
 public:
  void OnCreate() override {
    ListPanelBase::OnCreate();
    if (this->components.empty()) {
      for (auto* row : this->Object().template GetComponentsInChildren<TRow>(Inactive::Include)) {
        this->components.emplace_back(*row);
      }
    }
    if (parents.empty()) {
      for (auto* group :
           this->Object().template GetComponentsInChildren<TGroup>(Inactive::Include)) {
        parents.emplace_back(*group);
      }
    }
  }
  const std::vector<Ref<TGroup>>& Parents() const { return parents; }

  // Binds the rows to the items, then sets each group from its first row.
  void UpdateRowsAndGroups() {
    this->UpdateItems();
    for (const Ref<TGroup>& parent : parents) parent->SetToggleStatusByChildren();
  }

 protected:
  std::vector<Ref<TGroup>> parents;
};

}  // namespace varnex::Main::Common
