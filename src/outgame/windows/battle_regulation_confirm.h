#pragma once

#include <vector>

#include "data/observable_user_data.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/windows/base_window.h"
#include "protocol/common/regulation.h"

namespace varnex {
class UiImage;
class UiText;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

namespace varnex::Main::Windows {

struct BattleRegulationConfirmContext {
  bool isCustom = true;
  // Null shows every rule at its default.
  Ptr<common::BattleRegulationList> regulations;
  // The rules that the player's main deck or hero breaks.
  std::vector<common::BattleRegulation::RegulationType> ngTypes;
  CacheData::ObservableUserData::EBattleRegulationEditType type =
      CacheData::ObservableUserData::EBattleRegulationEditType::Custom;
  int stageId = 0;
  bool stageSelecteByRandom = false;
};

// One rule of the custom-rule table, as the window shows it for one room.
struct BattleRegulationConfirmItem {
  int Relation() const { return type; }
  bool IsHidden() const { return hidden || hiddenCompe || hiddenLounge; }

  bool isCustom = false;
  int type = 0;
  std::string name;
  float defaultValue = 0;
  float selectedValue = 0;
  std::string valueFormatter;
  bool available = false;
  bool notSatisfy = false;
  std::vector<int> options;
  bool hidden = false;
  bool invalidCompe = false;
  bool hiddenCompe = false;
  bool hiddenLounge = false;
};

// A rule's name, its value in the room, whether it is in force and whether the player breaks it.
class BattleRegulationConfirmComponent
    : public Common::PreInstantiatePanelComponent<BattleRegulationConfirmItem> {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponent>& schema);
  void SetData(const BattleRegulationConfirmItem& item) override;
  bool ToogleIsOn() const;

 protected:
  // False when the row is hidden.
  bool ShowUnlessHidden(const BattleRegulationConfirmItem& item);
  void ShowHead(const BattleRegulationConfirmItem& item, bool isOn);

  Ref<UiToggle> tglAvailable;
  Ref<UiText> txtName;
  Ref<UiText> txtValue;
  Ref<SceneObject> imgCaution;
};

// A row that a group shows and hides.
class BattleRegulationConfirmComponentChild final : public BattleRegulationConfirmComponent {};

// The banned kinds of card, each a lit toggle.
class BattleRegulationConfirmComponentCardType final : public BattleRegulationConfirmComponent {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentCardType>& schema);
  void SetData(const BattleRegulationConfirmItem& item) override;

 private:
  // By skill sort type 10, 20 ... 110.
  std::vector<Ref<UiToggle>> tglSkillTypes;
  Ref<SceneObject> objTogglePanel;
};

struct BattleRegulationComponentConfirmHeroItem {
  int heroId = 0;
  bool selected = false;
};

class BattleRegulationConfirmComponentHeroListComponent final
    : public Common::FixedListPanelComponent<BattleRegulationComponentConfirmHeroItem> {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentHeroListComponent>& schema);
  void SetData(const BattleRegulationComponentConfirmHeroItem& item) override;

 private:
  Ref<UiImage> imgHero;
  Ref<SceneObject> imgNoUse;
};

class BattleRegulationConfirmComponentHeroList final
    : public Common::NomalListPanel<BattleRegulationConfirmComponentHeroListComponent,
                                    BattleRegulationComponentConfirmHeroItem> {};

// Every hero that can be shown, with the banned ones marked.
class BattleRegulationConfirmComponentHero final : public BattleRegulationConfirmComponent {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentHero>& schema);
  void SetData(const BattleRegulationConfirmItem& item) override;

 private:
  Ref<BattleRegulationConfirmComponentHeroList> heroList;
};

// A group of rows under one switch, which follows the first row's state.
class BattleRegulationConfirmComponentParent final : public UiComponent {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentParent>& schema);
  // Unless they are wired, the children are the rows laid out below the group.
  void OnCreate() override;
  void SetToggleStatusByChildren();

 private:
  void SizeByState();

  Ref<Util::ToggleButton> tglButton;
  std::vector<Ref<BattleRegulationConfirmComponentChild>> children;
};

class BattleRegulationConfirmPanel final
    : public Common::PreInstantiatePanel<BattleRegulationConfirmComponent,
                                         BattleRegulationConfirmItem> {
 public:
  static void Describe(Schema<BattleRegulationConfirmPanel>& schema);
  // Unless they are wired, the rows and groups are those laid out below the panel.
  void OnCreate() override;
  const std::vector<Ref<BattleRegulationConfirmComponentParent>>& Parents() const {
    return parents;
  }

 private:
  std::vector<Ref<BattleRegulationConfirmComponentParent>> parents;
};

// The rules of a room, an arena or a tournament, with a caution on those that the player breaks.
class BattleRegulationConfirm final : public BaseWindow<BattleRegulationConfirmContext> {
 public:
  using OpenContext = BattleRegulationConfirmContext;

  static void Describe(Schema<BattleRegulationConfirm>& schema);

 protected:
  void OnWindowStart() override;
  void BeforeOpen(const OpenContext& context) override;

 private:
  void InitData();
  void ShowStage(int stageId, bool random);

  Ref<SceneObject> txtStage;
  Ref<UiImage> imgStage;
  Ref<SceneObject> imgWarning;
  Ref<BattleRegulationConfirmPanel> panel;
  // A banner of an earlier opening never lands on this one.
  Subscription m_banner;
};

}  // namespace varnex::Main::Windows
