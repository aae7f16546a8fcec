/*
 * Switches between the top views and keeps the footer in step with the view on show. A tab press,
 * or a call such as ShowHeroMenu, loads a camera clip and asks MainControl for the view. The
 * view's OnViewGo then leads to OnArrival, which records the tab and chooses fades and camera,
 * while OnViewChanged settles the header, the button panel and the competition mark. isAnimeCamera
 * carries the wish for a camera move from the request to the arrival, so it has to be set before
 * the switch.
 */
#include "outgame/home/footer_menu.h"

#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/close_panel_controller.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_events.h"
#include "outgame/home/profile_control.h"
#include "outgame/home/widgets/locked_entry.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/structure/hero.h"

namespace varnex::Main {
namespace {

using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Common::MenuMode;

// The groups of the views' fades.
enum TabFade { kToTheRight = 1, kToTheLeft, kHomeAndOther };

Common::MainContentViewManager& Views() { return *Common::MainContentViewManager::Instance(); }
Util::HomeUtil& HomeUtil() { return *MainControl::Instance()->HomeUtil(); }
size_t IndexOf(MenuMode tab) { return static_cast<size_t>(tab); }

}  // namespace

void FooterMenu::Describe(Schema<FooterMenu>& schema) {
  schema.VARNEX_FIELD(buttonsPanel).Required();
  schema.VARNEX_FIELD(twnButtonsPanel).Required();
  schema.VARNEX_FIELD(closePanelController).Required();
  schema.VARNEX_FIELD(btnList).Required();
  schema.VARNEX_FIELD(m_selectedLooks).Required();
  schema.VARNEX_FIELD(topViewHome).Required();
  schema.VARNEX_FIELD(topViewBattle);
  schema.VARNEX_FIELD(topViewHero);
  schema.VARNEX_FIELD(topViewCard);
  schema.VARNEX_FIELD(topViewGacha);
  schema.VARNEX_FIELD(imageBadgeCardGacha).Required();
  schema.VARNEX_FIELD(imageBadgeHeroGacha).Required();
  schema.VARNEX_FIELD(imageJoinCompetition);
  schema.VARNEX_FIELD(OnHomeView);
  schema.VARNEX_FIELD(OnOtherView);
  schema.VARNEX_FIELD(OnGoToHeroProfileView);
  schema.VARNEX_FIELD(OnBackFromHeroProfileView);
  schema.VARNEX_OPERATION(OnClickCloseMenuBack);
  schema.VARNEX_OPERATION(OnClickCloseMenuClose);
  schema.VARNEX_OPERATION(OnGoToHeroProfile);
  schema.VARNEX_OPERATION(OnBackFromHeroProfile);
}
VARNEX_COMPONENT(FooterMenu);

void FooterMenu::OnStart() {
  using Events::MainFooterMenuEvents::RequestSetVisibleButtonsPanel;
  buttonsPanel->SetActive(false);
  Views().OnViewChangedAsObservable().Subscribe(this, [this](const Ref<View>& view) {
    if (view) OnViewChanged(*view);
  });
  Views().BeforeDisplayAsObservable().Subscribe(this, [this] {
    // Slides the panel in ahead of the first view, when none is current yet. Later changes are
    // handled by OnViewChanged.
    if (!Views().CurrentView()) SetVisibleButtons(true);
  });
  MessageBroker::Default().Receive<RequestSetVisibleButtonsPanel>().Subscribe(
      this, [this](const RequestSetVisibleButtonsPanel& request) {
        // A window that closes during the sign-in has no footer to bring back.
        if (Views().CurrentView()) SetVisibleButtonsPanel(request.IsVisible());
      });
  for (const MenuMode tab : EnumValues<MenuMode>()) {
    UiButton& button = *btnList.at(IndexOf(tab));
    // A tab without a top view is locked and gets no handlers, so OnTabPressed and OnArrival are
    // not called for it.
    if (!TopViewOf(tab)) {
      Common::LockedEntry::Lock(button);
      continue;
    }
    button.SetInteractable(true);
    // The handler returns an observable, so this takes the async form: other such clicks are
    // dropped until it emits or ends.
    Own(ButtonExtensions::OnClickUnique(button, [this, tab] { return OnTabPressed(tab); }));
    TopViewOf(tab)->OnViewGo.Subscribe(this, [this, tab] { OnArrival(tab); });
  }
}

FooterMenu::View* FooterMenu::TopViewOf(MenuMode tab) const {
  // The order has to follow the values of MenuMode, which serve as the index here and in btnList
  // and m_selectedLooks.
  const std::array<View*, 5> views{topViewHome, topViewBattle, topViewHero, topViewCard,
                                   topViewGacha};
  return views.at(IndexOf(tab));
}

bool FooterMenu::IsTopView(const View* view) const {
  return view && std::ranges::any_of(EnumValues<MenuMode>(),
                                     [&](MenuMode tab) { return TopViewOf(tab) == view; });
}

bool FooterMenu::IsTopView() const { return IsTopView(Views().CurrentView()); }

Observable<> FooterMenu::OnTabPressed(MenuMode tab) {
  Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_TAP00);
  const char* clip = tab == MenuMode::HOME ? CAMERA_GACHA_TO_HOME : CAMERA_HOME_TO_GACHA;
  return HomeUtil().MainCameraAnimationLoadAsObservable(clip, true).Do([this, tab] {
    // Compared after the load, not at the press, as the view may have changed meanwhile. Pressing
    // the tab of the view on show opens nothing.
    if (Views().CurrentView() != TopViewOf(tab)) OpenTab(tab);
  });
}

void FooterMenu::OpenTab(MenuMode tab) {
  using enum AcGameStatus::EMenuDestination;
  // Needed by the branch that goes straight to MainControl; the gacha and battle functions set it
  // again from their argument.
  isAnimeCamera = true;
  if (tab == MenuMode::GACHA) {
    ShowGachaMenu(true, true, false);
  } else if (tab != MenuMode::BATTLE) {
    MainControl::Instance()->OnClickFotterButton(TopViewOf(tab));
  } else if (ObservableUserData::IsMoveDirectlyToCompe()) {
    const Ptr<CacheData::CompeJoinInfo> joined = ObservableUserData::GetJoinCompeInfo();
    // Without a joined competition the room is cleared, so none is left over from an earlier
    // visit.
    AcGameStatus::Instance()->compeRoom = joined ? joined->CompeRoom : nullptr;
    ShowBattleMenu(true, false, Competition, false);
  } else {
    ShowBattleMenu(true, false, Top, false);
  }
}

void FooterMenu::ShowInitView() {
  topViewHome->Show();
  MainViewArgs::Instance()->MenuMode = MenuMode::HOME;
}

Observable<bool> FooterMenu::ShowInitViewAsObservable() {
  const ResultSubject<bool> openedWindow;
  // Set before Show, so that a view which completes during that call is not missed.
  topViewHome->OnViewCompleteEnd = [openedWindow](bool opened) { openedWindow.Finish(opened); };
  topViewHome->Show();
  return openedWindow.DelayFrame(1);
}

void FooterMenu::ShowHomeMenu(bool cameraanim, bool ignoreOnViewComplete) {
  isAnimeCamera = cameraanim;
  topViewHome->IgnoreOnViewComplete = ignoreOnViewComplete;
  SwitchAfterLoading(CAMERA_GACHA_TO_HOME, topViewHome);
}

void FooterMenu::ShowBattleMenu(bool cameraanim, bool roomidview,
                                AcGameStatus::EMenuDestination menuDestination,
                                bool returnFromBattle) {
  if (!topViewBattle) return;
  isAnimeCamera = cameraanim;
  topViewBattle->IsShowIdRoom = roomidview;
  topViewBattle->MenuDestination = menuDestination;
  topViewBattle->IsReturnFromBattle = returnFromBattle;
  if (Views().CurrentView() == TopViewOf(MenuMode::BATTLE)) {
    // With the battle view already current there is no switch to wait for, so its event is raised
    // by hand, after the three fields above are set.
    topViewBattle->OnViewComplate.Emit();
  } else {
    ShowTopView(topViewBattle);
  }
}

void FooterMenu::ShowHeroMenu(bool cameraanim) {
  isAnimeCamera = cameraanim;
  ShowTopView(topViewHero);
}

void FooterMenu::ShowCardMenu(bool cameraanim) {
  isAnimeCamera = cameraanim;
  ShowTopView(topViewCard);
}

void FooterMenu::ShowGachaMenu(bool cameraanim, bool card, bool shop) {
  if (!topViewGacha) return;
  isAnimeCamera = cameraanim;
  topViewGacha->IsCardGachaView = card;
  topViewGacha->IsShowShopView = shop;
  ShowTopView(topViewGacha);
}

void FooterMenu::ShowTopView(View* topView) {
  // ShowHeroMenu and ShowCardMenu pass their view unchecked, so an unset one is dropped here.
  if (topView) SwitchAfterLoading(CAMERA_HOME_TO_GACHA, topView);
}

void FooterMenu::SwitchAfterLoading(const char* cameraClip, const Ref<View>& topView) {
  HomeUtil().MainCameraAnimationLoadAsObservable(cameraClip, false).Subscribe(this, [topView] {
    MainControl::Instance()->OnClickFotterButton(topView);
  });
}

void FooterMenu::OnClickCloseMenuBack() { Views().OnClickBackButton(); }

void FooterMenu::OnClickCloseMenuClose() {
  // MenuMode holds the last tab arrived at, so closing everything returns to the top view of that
  // tab.
  MainControl::Instance()->OnClickFotterButton(TopViewOf(MainViewArgs::Instance()->MenuMode));
}

void FooterMenu::OnViewChanged(const View& view) {
  // The flag stays set after a top view is reached. Clearing it on a deeper view means that coming
  // back from there moves no camera unless a new request asks for it.
  if (!IsTopView(&view)) isAnimeCamera = false;
  // Goes first because it refreshes dispJoinCompeRoom, which a slide started by the next call
  // reads when it ends.
  UpdateCompeProgress(&view);
  SetFotterButtonsPanel();
}

void FooterMenu::OnArrival(MenuMode next) {
  // The new tab is stored before SetButtonSprite runs, because EnableButtons reads it to decide
  // which button stays disabled.
  const MenuMode current = std::exchange(MainViewArgs::Instance()->MenuMode, next);
  SetButtonSprite(next);
  if (!isAnimeCamera) return;
  const bool isHome = next == MenuMode::HOME;
  const bool passesHome = isHome || current == MenuMode::HOME;
  const TabFade sideways = current < next ? kToTheRight : kToTheLeft;
  for (const MenuMode tab : {current, next}) {
    // The view that leaves and the one that arrives get the same group. Going from index 2 to 3
    // gives both kToTheRight and from 3 to 2 kToTheLeft, while a move from or to HOME gives
    // kHomeAndOther.
    TopViewOf(tab)->SetTweenGroupWithBannar(passesHome ? kHomeAndOther : sideways);
  }
  // Between two tabs other than HOME no camera clip is played and neither event is raised.
  if (!passesHome) return;
  const char* clip = isHome ? CAMERA_GACHA_TO_HOME : CAMERA_HOME_TO_GACHA;
  HomeUtil()
      .MainCameraAnimationLoadAndBlendAsObservable(clip, false)
      .Subscribe(this, [this, isHome] { (isHome ? OnHomeView : OnOtherView).Emit(); });
}

void FooterMenu::SetButtonSprite(MenuMode selected) {
  for (const MenuMode tab : EnumValues<MenuMode>()) {
    m_selectedLooks.at(IndexOf(tab))->SetActive(tab == selected);
  }
  EnableButtons(true);
}

void FooterMenu::EnableButtons(bool enabled) {
  for (const MenuMode tab : EnumValues<MenuMode>()) {
    // The current tab's button stays disabled even when the rest are enabled.
    btnList.at(IndexOf(tab))->SetEnabled(enabled && tab != MainViewArgs::Instance()->MenuMode);
  }
}

void FooterMenu::SetFotterButtonsPanel() {
  const Ref<View> view = Views().CurrentView();
  ProfileControl& header = *ProfileControl::Instance();
  // One value says shown and the other says hidden, so equality means the header is in the wrong
  // state: visible = true with hideTopProfile = true leads to SetVisible(false).
  if (header.IsVisible() == view->hideTopProfile) header.SetVisible(!view->hideTopProfile);
  SetVisibleButtonsPanel(!view->hideBackButton);
}

void FooterMenu::SetVisibleButtonsPanel(bool visible) {
  // The panel is still active while it slides out, so its state does not tell where it is going.
  if (visible != m_showsButtons) SetVisibleButtons(visible);
  // Called even when the panel does not move, since going from a top view to a deeper one changes
  // the answer while the panel stays visible.
  closePanelController->SetVisible(visible && !IsTopView());
}

void FooterMenu::SetVisibleButtons(bool visible) {
  m_showsButtons = visible;
  // The panel must be active for the slide in to be seen. For the slide out it is deactivated only
  // at the end, in SettleButtons.
  if (visible) buttonsPanel->SetActive(true);
  twnButtonsPanel->Replay(DirectionOf(visible));
  // A routine left over from an earlier slide would end by applying the old direction to the
  // panel.
  m_slide.Stop();
  m_slide = StartRoutine(SettleButtons(visible));
}

Routine FooterMenu::SettleButtons(bool visible) {
  EnableButtons(false);
  // The end of the slide is read from the tween no longer being active, so Replay has to come
  // before this routine starts or the wait could end at once.
  co_await Until([this] { return !twnButtonsPanel->IsActiveAndEnabled(); });
  EnableButtons(true);
  buttonsPanel->SetActive(visible);
  ShowCompeMark(visible ? dispJoinCompeRoom : nullptr);
}

void FooterMenu::UpdateCompeProgress(const View* currentView) {
  // Null on any view but a top one, so the mark is given no competition there.
  dispJoinCompeRoom = IsTopView(currentView) ? ObservableUserData::GetJoinCompeInfo() : nullptr;
  ShowCompeMark(dispJoinCompeRoom);
}

void FooterMenu::ShowCompeMark(const Ptr<CacheData::CompeJoinInfo>& joined) {
  if (imageJoinCompetition) imageJoinCompetition->SetState(joined);
}

void FooterMenu::SetGachaBadge() {
  if (topViewGacha) topViewGacha->SetGachaBadge();
}

void FooterMenu::SetRedrawFlgViewCard() {
  if (topViewCard) topViewCard->ReDrawCardList = true;
}

void FooterMenu::OnGoToHeroProfile() {
  const int heroId = MainViewArgs::Instance()->ConfirmHeroId;
  const Ptr<structure::HeroInfo> owned = ObservableUserData::Hero().Get(heroId);
  // A hero without an entry in the player's data is shown with costume 0. TrgSelected waits for
  // the change of hero, while the event below does not depend on it.
  World::HeroManager::Instance()
      ->ChangeCurrentHomeHero(heroId, owned ? owned->costumeNo : 0, false, false)
      .Subscribe(this, [] { HomeUtil().TrgSelected(); });
  OnGoToHeroProfileView.Emit();
}

}  // namespace varnex::Main
