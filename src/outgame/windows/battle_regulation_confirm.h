#pragma once

#include <vector>

#include "data/observable_user_data.h"
#include "outgame/home/base_window.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/regulation_rows.h"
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
struct BattleRegulationConfirmItem : Common::RegulationRowItem {
  bool isCustom = false;
  float defaultValue = 0;
  bool notSatisfy = false;
  std::vector<int> options;
};

// A rule's name, its value in the room, whether it is in force and whether the player breaks it.
class BattleRegulationConfirmComponent : public Common::RegulationRow<BattleRegulationConfirmItem> {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponent>& schema);
  void SetData(const BattleRegulationConfirmItem& item) override;

 protected:
  void ShowHead(const BattleRegulationConfirmItem& item, bool isOn);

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

using BattleRegulationComponentConfirmHeroItem = Common::RegulationHeroItem;

class BattleRegulationConfirmComponentHeroListComponent final : public Common::RegulationHeroCell {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentHeroListComponent>& schema);
};

class BattleRegulationConfirmComponentHeroList final
    : public Common::RegulationHeroGrid<BattleRegulationConfirmComponentHeroListComponent> {};

// Every hero that can be shown, with the banned ones marked.
class BattleRegulationConfirmComponentHero final : public BattleRegulationConfirmComponent {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentHero>& schema);
  void SetData(const BattleRegulationConfirmItem& item) override;

 private:
  Ref<BattleRegulationConfirmComponentHeroList> heroList;
};

// A group of rows under one switch, which follows the first row's state.
// Its switch only shows the state; the player cannot press it.
class BattleRegulationConfirmComponentParent final
    : public Common::RegulationGroup<BattleRegulationConfirmComponentChild> {
 public:
  static void Describe(Schema<BattleRegulationConfirmComponentParent>& schema);
  void OnCreate() override;
};

class BattleRegulationConfirmPanel final
    : public Common::RegulationRowPanel<BattleRegulationConfirmComponent,
                                        BattleRegulationConfirmItem,
                                        BattleRegulationConfirmComponentParent> {
 public:
  static void Describe(Schema<BattleRegulationConfirmPanel>& schema);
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

namespace varnex::Main::MainUtility {

// Whether the player may enter the arena. If not, the window above says why.
bool CheckBattleRegulation(Common::RankMatchMode mode, int arenaId);

}  // namespace varnex::Main::MainUtility
