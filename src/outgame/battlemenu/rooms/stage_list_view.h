#pragma once

#include "masterdata/arena/arena_stage_tables.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Common {
class RegulationView;
}  // namespace varnex::Main::Battle::Common

namespace varnex::Main::Battle::Custom {

class StageListView;

// A stage that a custom room may be played on, or a stage drawn at random for a team size.
struct StageItem {
  bool isRandom = false;
  int teamMembers = 0;
  Ptr<const AcMasterDataArenaStageInfoRecord> stage;
};

class StageComponent final : public Main::Common::CustomListViewItem<StageItem> {
 public:
  static void Describe(Schema<StageComponent>& schema);
  void SetData(const StageItem& item) override;
  void OnStart() override;
  bool IsGiantfallStageAvailable() const;

 private:
  bool IsLocked(const StageItem& item) const;
  void Select();

  Ref<StageListView> stageListView;
  Ref<UiImage> imgBanner;
  Ref<UiText> txtName;
  Ref<UiText> txtInfo;
  Ref<UiButton> btnSelect;
  Ref<SceneObject> imgUnavailable;
  int giantfallIconId = 99193;
  int giantfallStageId = 14;
};

class StagePanel final : public Main::Common::CustomListView<StageComponent, StageItem> {
 public:
  void SetData();
  using CustomListView::SetData;
};

// The stages of a custom room to choose from, before its rules.
class StageListView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<StageListView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  const Ref<Common::RegulationView>& RegulationView() const { return regulationView; }

 private:
  Ref<Common::RegulationView> regulationView;
  Ref<StagePanel> panel;
};

}  // namespace varnex::Main::Battle::Custom
