// MainControl: the two ends of the sign-in, which are the home and the tutorial battle.

#include "app/save/save.h"
#include "app/scene_manager.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "common/tutorial_director.h"
#include "data/card_filter.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/profile_control.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/startup/global_exception_handler.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"

namespace varnex::Main {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Destination = AcGameStatus::EMenuDestination;

constexpr int kGreetingVoiceGroup = 80;
constexpr float kFlashSeconds = 0.25f;

void RestoreCardFilter() {
  const auto saved = AcSave::LoadHomeValue<std::string>(ESaveId::HomeCardFilter);
  if (const auto filter = Account::DeckEdit::FilterInfo::FromJson(saved)) {
    ObservableUserData::CardFilter() = *filter;
  }
}

Observable<> OfferRetry() {
  using enum SystemTextMaster::SystemTextId;
  using SystemTextMaster::GetText;
  AcSceneManager::Instance()->PlayOpenTransition();
  return Observe::Create([](const Observer<>& observer) {
    OutgameDialogManager::Instance()->ShowConfirmDialog2(
        GetText(Error), GetText(TX_NETWORK_URGENT_ERROR_MESSAGE_COMMON),
        [observer] { observer.OnNext(kUnit); }, GetText(Retry));
  });
}

// Any destination but the home waits behind the flash, which its own screen takes away. Coming
// back from a battle the flash has the colour of the cover that it follows, black after a result
// and white after a replay left from its menu, so that one cover stands from the battle to the
// screen, and it stands full at once over the cover still closed: its rise would be unseen, and
// would only hold the next screen back. The tournament top takes away a white one of its own,
// which rises over the cover as it opens.
Observable<> Uncover(Destination destination) {
  AcSceneManager& cover = *AcSceneManager::Instance();
  if (destination == Destination::Top) return cover.PlayOpenTransitionAsObservable();
  HomeTransitionEffect& effect = *HomeTransitionEffect::Instance();
  if (destination != Destination::Competition && cover.IsClosed()) {
    effect.CoverAtOnce(kFlashSeconds, cover.CoverColor());
    cover.PlayOpenTransition();
    return Observe::Return();
  }
  cover.PlayOpenTransition();
  const std::optional<Color> flash =
      destination == Destination::Competition ? std::nullopt : std::optional(cover.CoverColor());
  return effect.ShowAndWaitEffect(kFlashSeconds, flash, true);
}

// False if the player stays on the home view.
bool RouteTo(Destination destination) {
  FooterMenu& footer = *FooterMenu::Instance();
  if (destination == Destination::Top) {
    // The battle menu starts the match that the results asked for again.
    if (!AcGameStatus::Instance()->IsRequestRematch()) return false;
    footer.ShowBattleMenu(true, false, destination, false);
    return footer.BattleMenuView();
  }
  if (destination == Destination::Trial) {
    footer.ShowCardMenu(true);
    return footer.CardListView();
  }
  if (destination == Destination::Challenge) {
    if (ObservableUserData::CanPlayCompetitionBattleOnly()) return false;
    Common::MainViewArgs& arguments = *Common::MainViewArgs::Instance();
    arguments.BattleViewMode = Common::BattleViewMode::SINGLE;
    arguments.SingleHeroId = AcGameStatus::Instance()->singleGame->heroId;
  }
  footer.ShowBattleMenu(true, false, destination, destination == Destination::Competition);
  // The tournament top takes the flash away; without it the battle menu stays in sight.
  const bool toScreenOfItsOwn =
      destination != Destination::Competition || Common::HasScreenFor<Common::TournamentTop>();
  return footer.BattleMenuView() && toScreenOfItsOwn;
}

Ptr<structure::CardInfo> StarterCard(float cardId) {
  const auto card = MakePtr<structure::CardInfo>();
  card->cardId = ToInt(cardId);
  card->count = 1;
  card->acquisitionDate = Network::WebSocket::DateTimeExt::ToUnixTime(DateTime::Now());
  return card;
}

}  // namespace

void MainControl::ShowMainInit() { StartRoutine(BuildHome()); }

Routine MainControl::BuildHome() {
  if (!std::exchange(m_IsLoadSaveData, true)) RestoreCardFilter();
  // The layouts of every screen name texts of these two groups.
  co_await Observe::Defer([this] {
    return Observe::WhenAllDone(
        ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON),
        ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
        heroManager->LoadInitAsObservable(ObservableUserData::User()->mainHeroId));
  }).RetryWhen(OfferRetry);
  m_title->SetActive(false);
  AcBattleGuiAdvice::StopLoadingTips();

  const Destination destination = AcGameStatus::Instance()->menuDestination;
  co_await Uncover(destination);
  Tutorial().playHomeTours();
  FooterMenu& footer = *FooterMenu::Instance();
  if (destination == Destination::Top) footer.HomeView()->PlayVoiceGroupId = kGreetingVoiceGroup;
  const Observable<bool> homeShown = footer.ShowInitViewAsObservable();
  if (GlobalExceptionHandler::IsValid()) {
    GlobalExceptionHandler::Instance()->TrySendCachedErrorReport();
  }

  const bool openedWindow = co_await homeShown;
  // A request on the way may have ended the session, whose notice leads to a new sign-in that
  // routes the player in its turn.
  if (!ObservableUserData::User()) co_return profileControl->HideTrackingNumber();
  // The windows that greeted the player on the way home were closed where they opened, and
  // after them only the rematch that the results asked for goes on, to its queue; the home forgot
  // it if one of them led to another screen.
  const Destination arrival = AcGameStatus::Instance()->menuDestination;
  const bool routes = !openedWindow ||
                      (arrival == Destination::Top && AcGameStatus::Instance()->IsRequestRematch());
  if (!routes || !RouteTo(arrival)) HomeTransitionEffect::Instance()->HideEffect();
  profileControl->HideTrackingNumber();
}

void MainControl::ChangeTutorialScene(bool updateTutorialState, bool skipIfPlayed) {
  StartRoutine(StartTutorialBattle(updateTutorialState, skipIfPlayed));
}

Routine MainControl::StartTutorialBattle(bool updateTutorialState, bool skipIfPlayed) {
  co_await ObservableMasterData::Load<AcMasterDataAll>().RetryWhen(OfferRetry);
  const auto starter = AcMasterDataAll::GetById("ACCOUNT_INIT_PARAM00");
  const auto deck = MakePtr<structure::BattleDeckInfo>();
  deck->card1 = StarterCard(TunableParam(*starter, 2));
  deck->card2 = StarterCard(TunableParam(*starter, 3));
  deck->card3 = StarterCard(TunableParam(*starter, 4));
  deck->card4 = StarterCard(TunableParam(*starter, 5));

  Common::MainContentViewManager::Instance()->SetBlocking(true);
  heroManager->DestroyCurrentHomeHero();
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Tutorial;
  status.tutorialGame = MakePtr<AcGameStatus::TutorialGame>(
      updateTutorialState, skipIfPlayed, ToInt(TunableParam(*starter, 1)), 0, deck);
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

}  // namespace varnex::Main
