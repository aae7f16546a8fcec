#pragma once

#include <array>

#include "outgame/home/main_view_args.h"
#include "outgame/home/top_views.h"

namespace varnex {
class Tween;
class UiButton;
}  // namespace varnex

namespace varnex::Main {

class ClosePanelController;

// The five tabs at the bottom of the main scene. A tab without a top view is shown disabled.
class FooterMenu final : public Singleton<FooterMenu> {
 public:
  using View = Common::MainContentView;

  static constexpr const char* CAMERA_HOME_TO_GACHA = "ch_cam_anim_menu_default_to_gacha00";
  static constexpr const char* CAMERA_GACHA_TO_HOME = "ch_cam_anim_menu_gacha_to_default00";

  static void Describe(Schema<FooterMenu>& schema);

  const Ref<HomeTopView>& HomeView() const { return topViewHome; }
  const Ref<BattleTopView>& BattleMenuView() const { return topViewBattle; }
  const Ref<View>& HeroListView() const { return topViewHero; }
  const Ref<CardTopView>& CardListView() const { return topViewCard; }
  const Ref<GachaTopView>& GachaMenuView() const { return topViewGacha; }
  bool IsTopView(const View* view) const;
  // Of the current view.
  bool IsTopView() const;

  void ShowInitView();
  // Shows the home view now, and emits whether it opened a window.
  Observable<bool> ShowInitViewAsObservable();
  // `cameraanim` moves the camera and slides the views as a tap on the tab does.
  void ShowHomeMenu(bool cameraanim, bool ignoreOnViewComplete);
  void ShowBattleMenu(bool cameraanim, bool roomidview,
                      AcGameStatus::EMenuDestination menuDestination, bool returnFromBattle);
  void ShowHeroMenu(bool cameraanim);
  void ShowCardMenu(bool cameraanim);
  void ShowGachaMenu(bool cameraanim, bool card, bool shop);
  void ShowTopView(View* topView);
  void SetIsAnimeCamera(bool animates) { isAnimeCamera = animates; }

  void OnClickCloseMenuBack();
  // Returns to the top view of the selected tab.
  void OnClickCloseMenuClose();

  // Shows the header, the tabs and the close panel as the current view asks.
  void SetFotterButtonsPanel();
  void SetVisibleButtonsPanel(bool visible);
  void SetVisibleButtons(bool visible);
  bool IsVisibleButtonsPanel() const { return buttonsPanel->IsActiveSelf(); }
  void EnableButtons(bool enabled);

  void UpdateCompeProgress(const View* currentView);
  void SetGachaBadge();
  void SetActiveBadgeCardGacha(bool active) { imageBadgeCardGacha->SetActive(active); }
  void SetActiveBadgeHeroGacha(bool active) { imageBadgeHeroGacha->SetActive(active); }
  void SetRedrawFlgViewCard();
  void OnGoToHeroProfile();
  void OnBackFromHeroProfile() { OnBackFromHeroProfileView.Emit(); }

  void OnStart() override;

  // The camera is on its way to the home tab, or away from it.
  Event<> OnHomeView;
  Event<> OnOtherView;
  Event<> OnGoToHeroProfileView;
  Event<> OnBackFromHeroProfileView;

 private:
  View* TopViewOf(Common::MenuMode tab) const;
  Observable<> OnTabPressed(Common::MenuMode tab);
  void OpenTab(Common::MenuMode tab);
  void OnViewChanged(const View& view);
  void OnArrival(Common::MenuMode next);
  void SetButtonSprite(Common::MenuMode selected);
  void SwitchAfterLoading(const char* cameraClip, const Ref<View>& topView);
  void ShowCompeMark(const Ptr<CacheData::CompeJoinInfo>& joined);
  Routine SettleButtons(bool visible);

  Ref<SceneObject> buttonsPanel;
  Ref<Tween> twnButtonsPanel;
  Ref<ClosePanelController> closePanelController;
  // In the order of the tabs: their buttons, and what shows that one is selected.
  std::vector<Ref<UiButton>> btnList;
  std::vector<Ref<SceneObject>> m_selectedLooks;
  Ref<HomeTopView> topViewHome;
  Ref<BattleTopView> topViewBattle;
  Ref<View> topViewHero;
  Ref<CardTopView> topViewCard;
  Ref<GachaTopView> topViewGacha;
  Ref<SceneObject> imageBadgeCardGacha;
  Ref<SceneObject> imageBadgeHeroGacha;
  Ref<ICompeProgressMark> imageJoinCompetition;

  bool isAnimeCamera = false;
  bool m_showsButtons = false;
  RoutineHandle m_slide;
  Ptr<CacheData::CompeJoinInfo> dispJoinCompeRoom;
};

}  // namespace varnex::Main
