#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataHeroRecord;
}  // namespace varnex

namespace varnex::Main::Battle::Single {

struct HeroListPanelItem {
  Ptr<const AcMasterDataHeroRecord> record;
  bool interactable = true;
};

// One hero of the single battle menu with how far its board has come. Its button stores the hero
// for the board, which the layout then opens.
class HeroListPanelComponent final : public Main::Common::CustomListViewItem<HeroListPanelItem> {
 public:
  static void Describe(Schema<HeroListPanelComponent>& schema);

  void SetData(const HeroListPanelItem& item) override;
  void OnStart() override;

 private:
  Ref<UiButton> selectButton;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgTypeIcon;
  Ref<UiImage> imgProgress;
  Ref<UiText> txtProgress;
  Ref<SceneObject> imgLock;
  Ref<SceneObject> imgClear;
};

class HeroListPanel final
    : public Main::Common::CustomTileView<HeroListPanelComponent, HeroListPanelItem> {
 public:
  // Waits for the hero table, then lists the heroes on display.
  Observable<> SetData();
  using Main::Common::CustomTileView<HeroListPanelComponent, HeroListPanelItem>::SetData;
};

// The heroes whose boards the player can play.
class SingleMenuView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<SingleMenuView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<HeroListPanel> heroListPanel;
};

}  // namespace varnex::Main::Battle::Single
