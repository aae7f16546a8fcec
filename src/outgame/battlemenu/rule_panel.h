#pragma once

#include "masterdata/arena/custom_rule_table.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class UiButton;
class UiText;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Battle::Custom {

// A custom rule, and the value chosen for it.
struct RuleItem {
  int rule = 0;
  std::string name;
  float selectedValue = 0;
  std::string valueFormatter;
  // The choices in table order; in the read-only list one entry, the game status's value.
  std::vector<float> values;
  bool available = false;
  Ptr<const AcMasterDataCustomRuleRecord> record;
};

// A rule with its switch and a stepper; each change goes at once into the game status's custom
// rule values. A cell that is not editable only shows the status's value.
class RuleComponent final : public Main::Common::FixedListPanelComponent<Ptr<RuleItem>> {
 public:
  static void Describe(Schema<RuleComponent>& schema);
  void OnStart() override;
  void SetData(const Ptr<RuleItem>& item) override;
  void SetButtonInteractive();

 private:
  void Step(int by);

  bool editable = true;
  Ref<UiToggle> tglAvailable;
  Ref<UiText> txtName;
  Ref<UiButton> btnUp;
  Ref<UiButton> btnDown;
  Ref<UiText> txtValue;
  int currentIdx = 0;
};

// The rules of the custom-rule table, made once and kept.
class RulePanel final : public Main::Common::NomalListPanel<RuleComponent, Ptr<RuleItem>> {
 public:
  // The editor's rows.
  void SetData();
  // The read-only rows: the first list's rules, with the game status's values.
  void SetData(const std::vector<Ptr<RuleItem>>& rules);
  std::vector<Ptr<RuleItem>> GetRules();
  // The table's defaults, all off.
  void SetDefaultRule();
  // The tournament values of the rules that have one, on; the others off.
  void SetCompetitionRule();

 private:
  void MakeDataSource();
};

// The editor of the rule values that a new custom room is made with.
class EditRuleView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<EditRuleView>& schema);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  std::vector<Ptr<RuleItem>> GetRules() { return panel->GetRules(); }

 private:
  Ref<RulePanel> panel;
  Ref<UiButton> btnCompetitionRule;
  Ref<UiButton> btnDefaultRule;
};

class RuleListView final : public Main::Common::MainContentView {};

}  // namespace varnex::Main::Battle::Custom
