// The card page's limit break and the recycling of surplus UR copies.
#include "assets/observable_resources.h"
#include "common/tutorial_director.h"
#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/anim/clip_player.h"
#include "engine/base/format.h"
#include "engine/prefab/prefab.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "protocol/message/card.h"
#include "protocol/structure/tutorial.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

namespace {

constexpr int kLimitBreakAnimFrames = 5;

constexpr const char* kFlashTemplate = "Home/UI/Account/Flash00";

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

}  // namespace

// Shows the state at the cap, where the level-up buttons give way to the limit break or to its
// lock. The break is offered while the card has fewer than info.limitBreak: 2 against 3 shows the
// button, 3 against 3 the lock. Redraw and LimitBreak bring the level-up buttons back.
void CardInfoView::SetLimitBreakInfo(const structure::CardInfo& card) {
  const auto info = CardLevelOf(*chargedCardInfo);
  btnLvUpMax->Object().SetActive(false);
  btnLvUp->Object().SetActive(false);
  imgLockButtonRootByShort->SetActive(false);
  // At the cap no experience is needed any more; the figures would otherwise be those of an
  // earlier display or of the start of a level-up to the maximum.
  for (UiText* needs : {txtExpForLvelUp.Get(), txtExpForLvelUp1.Get(), txtExpForLvelMax.Get(),
                        txtExpForLvelMax1.Get()}) {
    needs->SetText("0");
  }
  if (card.limitBreak < info.limitBreak) {
    btnLimitBreak->Object().SetActive(true);
  } else {
    imgLockButtonRootByLimit->SetActive(true);
  }
}

void CardInfoView::LimitBreak() {
  // The block outlasts this method: OnUpdate lifts it when the flash has ended, or the failure
  // branch below does.
  Manager()->SetBlocking(true);
  // Raised before the request is made, because the request reads its target state from the working
  // copy.
  ++chargedCardInfo->limitBreak;
  isLimitBreakAnim = false;
  const Ref<CardInfoView> self(this);
  CreateReinforceCardRequest().Subscribe(
      this,
      [self](const Ptr<message::ResReinforceCard>& answer) {
        if (!self) return;
        self->ShowLimitBreakPresentation();
        const auto master = AcMasterDataCard::GetRecordById(self->chargedCardInfo->cardId);
        if (master) {
          self->SetCardInfo(*self->chargedCardInfo, *master, CardLevelOf(*self->chargedCardInfo),
                            false);
        }
        // Shown after SetCardInfo, which hides the level-up buttons when the level equals the
        // limit.
        self->btnLvUpMax->Object().SetActive(true);
        self->btnLvUp->Object().SetActive(true);
        self->btnLimitBreak->Object().SetActive(false);
        // The difference has to be taken before baseCardInfo is replaced, since it measures the
        // working copy against the card from before the request.
        self->InitChargeExp(self->chargedCardInfo->exp - self->baseCardInfo->exp);
        self->baseCardInfo = answer->cardInfo;
        self->StartRoutine(self->MarkLimitBreakAnimAfterFrames());
        Tutorial()
            .play(structure::TutorialId::TUTORIAL_ID_HOME_LIMIT_BREAK, true, true)
            .CatchIgnore()
            .Subscribe(self.Get());
      },
      [self](const StreamError&) {
        if (!self) return;
        // Undone, so that a retry asks for one break, not two.
        if (self->baseCardInfo) self->chargedCardInfo->limitBreak = self->baseCardInfo->limitBreak;
        // No flash will run, so isLimitBreakAnim stays false and OnUpdate would leave the page
        // blocked.
        self->Manager()->SetBlocking(false);
      });
}

Routine CardInfoView::MarkLimitBreakAnimAfterFrames() {
  // OnUpdate takes a clip that is not playing for the end of the flash, so it must not look in the
  // first frames, before the flash has begun.
  co_await Frames(kLimitBreakAnimFrames);
  isLimitBreakAnim = true;
}

void CardInfoView::ShowLimitBreakPresentation() {
  if (imgLimitBreaking) {
    // The flash made by an earlier break is used again; switching it off first gives it a fresh
    // activation even if it was still on.
    imgLimitBreaking->SetActive(false);
    imgLimitBreaking->SetActive(true);
    return;
  }
  const Ref<CardInfoView> self(this);
  ObservableResources::LoadAsset<Prefab>(kFlashTemplate)
      .CatchIgnore()
      .Subscribe(this, [self](const Ptr<Prefab>& prefab) {
        // The third test keeps a load that ends late from adding a second flash beside one already
        // made.
        if (!self || !prefab || self->imgLimitBreaking) return;
        SceneObject& made = Instantiate(prefab->Root(), &self->Object());
        made.SetAsFirstSibling();
        made.SetActive(true);
        self->limitBreakAnim = Ref(made.GetComponent<ClipPlayer>());
        self->imgLimitBreaking = Ref(made);
      });
}

// Asks twice before exchanging surplus copies. The texts and the card's id are taken now and
// passed by value through both dialogs, so the request concerns the card for which the first
// dialog was opened.
void CardInfoView::RecycleUR() {
  if (!baseCardInfo) return;
  const int cardId = baseCardInfo->cardId;
  const auto master = AcMasterDataCard::GetRecordById(cardId);
  const std::string cardName = master ? master->Name() : "";
  // Entry 2 is the number of copies that the exchange costs. Entry 1 names the reward record,
  // whose value is told to the player as the number of tickets, or 0 without such a record.
  const int exchangeCost = static_cast<int>(TunableOf({"UR_RECYCLE_SETTINGS", 2}));
  const auto reward =
      AcMasterDataReward::GetRecordById(static_cast<int>(TunableOf({"UR_RECYCLE_SETTINGS", 1})));
  const int urTicketsNum = reward ? reward->value : 0;
  const std::string title = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"));
  const std::string ok = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_EXCHANGE"));
  const std::string cancel = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_STOP"));
  const Ref<CardInfoView> self(this);
  const std::string second =
      Format(MainText(TEXT_ID_MAIN("TX_MAIN_HERO_CARD_UR_RECYCLE_CONFIRM_FA")), cardName,
             exchangeCost, urTicketsNum);
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      title,
      Format(MainText(TEXT_ID_MAIN("TX_MAIN_HERO_CARD_UR_RECYCLE_CONFIRM")), cardName, exchangeCost,
             urTicketsNum),
      [self, title, second, ok, cancel, cardId] {
        OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
            title, second,
            [self, cardId] {
              if (!self) return;
              // A failed request is dropped and the page stays as it is.
              self->ObservableRecycleCard(cardId).CatchIgnore().Subscribe(
                  self.Get(), [self](const Ptr<message::ResRecycleCard>& answer) {
                    if (!self) return;
                    // Judged anew from the record after the exchange, since the copies left may
                    // not be enough for another one.
                    self->recycleUIRoot->SetActive(IsTargetOfRecycleUR(*answer->forUpdate));
                    self->txtAquiredCount->SetText(std::to_string(answer->forUpdate->count));
                    Windows::WindowsManager::Instance()->Show<Windows::SimpleRewardGet>(
                        Windows::SimpleRewardGetItem::Create({answer->rewardId}, true));
                  });
            },
            ok, cancel);
      },
      ok, cancel);
}

Observable<Ptr<message::ResRecycleCard>> CardInfoView::ObservableRecycleCard(int cardId) {
  const Ref<CardInfoView> self(this);
  return ObservableSocket::Request(message::ReqRecycleCard{.cardId = cardId})
      .Select([self](const Ptr<message::ResRecycleCard>& answer) {
        // The caches are filled inside the Select, so they are up to date before the caller's
        // handler runs, and they are filled even when the page is gone.
        if (answer->forUpdate) ObservableUserData::Card().Put(answer->forUpdate);
        if (answer->ticketInfo) ObservableUserData::Ticket().Put(answer->ticketInfo);
        // Both copies take the record after recycling, so that the next level gained does not
        // draw the copies from before.
        if (self && answer->forUpdate) {
          self->baseCardInfo = answer->forUpdate;
          // The count alone is copied, so the experience and limit break of the working copy stay
          // as they are.
          self->chargedCardInfo->count = answer->forUpdate->count;
        }
        return answer;
      });
}

}  // namespace varnex::Main::Vavuze::CardGacha
