#pragma once

#include <array>

#include "data/observable_user_data.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/regulation_rows.h"

namespace varnex {
class UiButton;
class UiImage;
class UiScrollView;
class UiText;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

namespace varnex::Main::Battle::Common {

using EditType = CacheData::ObservableUserData::EBattleRegulationEditType;

// One rule of the custom-rule table in the editor, with the values it steps through.
struct RegulationItem : Main::Common::RegulationRowItem {
  std::vector<float> values;
  bool editable = false;
};

struct RegulationTabItem {
  int tabIndex = 0;
  bool isSelected = false;
  bool isOfficial = false;
};

using RegulationComponentHeroItem = Main::Common::RegulationHeroItem;

// A rule with its switch and a stepper through its values. Every change goes at once into the
// working copy of the selected preset.
class RegulationComponent : public Main::Common::RegulationRow<RegulationItem> {
 public:
  static void Describe(Schema<RegulationComponent>& schema);
  void OnStart() override;
  void SetData(const RegulationItem& item) override;

 protected:
  // False when the row is hidden. Shows the head without its stepper.
  bool ShowHead(const RegulationItem& item);
  void ShowStepper(bool isShown);
  void SetSwitchSilently(bool isOn);
  // Puts a change of the switch into the row and its rule; false, and nothing changed, when the
  // row may not be edited.
  bool KeepSwitch(bool isOn, bool withSound);
  virtual void OnSwitch(bool isOn);
  void UpdateStepper();
  void Step(int by);
  Ptr<common::BattleRegulation> Regulation() const;

  Ref<UiButton> btnUp;
  Ref<UiButton> btnDown;
  int currentIdx = 0;
  bool m_silent = false;
};

class RegulationComponentChild final : public RegulationComponent {
 public:
  // A change of the group's switch, without the sound and without this row's own switch.
  void OnCheckedSilent(bool isOn);
};

// The kinds of card that the rule bans, one toggle each.
class RegulationComponentCardType final : public RegulationComponent {
 public:
  static void Describe(Schema<RegulationComponentCardType>& schema);
  void OnStart() override;
  void SetData(const RegulationItem& item) override;

 private:
  void OnSwitch(bool isOn) override;
  void OnKind(int sortType, bool isOn);
  void SizeByState();

  std::vector<Ref<UiToggle>> tglSkillTypes;
  Ref<SceneObject> objTogglePanel;
};

// Tapping the cell bans the hero or lifts the ban.
class RegulationComponentHeroListComponent final : public Main::Common::RegulationHeroCell {
 public:
  static void Describe(Schema<RegulationComponentHeroListComponent>& schema);
  void OnStart() override;

 private:
  void Flip();

  Ref<UiButton> btnSelect;
};

class RegulationComponentHeroList final
    : public Main::Common::RegulationHeroGrid<RegulationComponentHeroListComponent> {};

// Every hero that can be shown, with those that the rule bans marked.
class RegulationComponentHero final : public RegulationComponent {
 public:
  static void Describe(Schema<RegulationComponentHero>& schema);
  void SetData(const RegulationItem& item) override;

 private:
  void OnSwitch(bool isOn) override;
  void SizeByState();

  Ref<RegulationComponentHeroList> heroList;
};

// A group of rules under one switch, which the first of them sets.
class RegulationComponentParent final
    : public Main::Common::RegulationGroup<RegulationComponentChild> {
 public:
  static void Describe(Schema<RegulationComponentParent>& schema);
  void OnStart() override;
};

class RegulationPanel final
    : public Main::Common::RegulationRowPanel<RegulationComponent, RegulationItem,
                                              RegulationComponentParent> {
 public:
  static void Describe(Schema<RegulationPanel>& schema);
  void SetCustomRegulation(EditType type);

 private:
  void MakeDataSource();
};

class RegulationView;

class RegulationTab final : public Main::Common::FixedListPanelComponent<RegulationTabItem> {
 public:
  static void Describe(Schema<RegulationTab>& schema);
  void OnStart() override;
  void SetData(const RegulationTabItem& item) override;

 private:
  Ref<UiButton> button;
  Ref<UiText> txtNumber;
  Ref<SceneObject> selected;
  Ref<RegulationView> view;
};

class RegulationTabList final
    : public Main::Common::FixedListPanel<RegulationTab, RegulationTabItem> {};

// The rules of a room or a tournament before it is made, in presets: four of the player's own and
// the official one. Leaving commits them or not by the mode.
class RegulationView final : public Main::Common::MainContentView,
                             public Main::Common::IRuleEditor {
 public:
  static void Describe(Schema<RegulationView>& schema);

  void Show(EditType type, bool aIsTabEnable = true);
  void ShowForTournament() override { Show(EditType::Compe, false); }
  void OnClickTab(const RegulationTabItem& tab);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void Refresh();
  void StartRoom(bool asAudience);

  Ref<RegulationPanel> panel;
  Ref<RegulationTabList> tabList;
  Ref<UiButton> btnStart;
  Ref<UiButton> btnStartAsAudience;
  Ref<UiButton> btnSubmit;
  Ref<UiScrollView> scrollView;
  Ref<Main::Common::MainContentView> customRoomView;
  int currentTabIndex = -1;
  std::vector<float> verticalNormalizedPosition;
  EditType m_editType = EditType::Custom;
};

}  // namespace varnex::Main::Battle::Common
