/*
 * Carries out card and hero draws for the views built on it. A Play method looks up the gacha,
 * handles its price by currency and hands a request to a sender, which passes the answer to an
 * Apply method. The Apply methods write the new holdings and balances into ObservableUserData,
 * leave the answer in MainViewArgs and raise the event last, so that listeners find both filled.
 * Rewards still to be shown gather in one global list. Comparisons with what the player held must
 * come before the write that would hide the difference.
 */
#include "outgame/draw/base_play_gacha_view.h"

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/draw/gacha_holdings.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/card.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using namespace MASTER_GACHA_ID;

namespace {

// Gives the list a type of its own, so that Global keeps it apart from any other vector of int.
struct TempRewardIds {
  std::vector<int> ids;
};

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

std::string ConfirmTitle() { return MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")); }

// Paid money, and free money too for a gacha that takes both, when there is any.
int Balance(const structure::User& user, int currency) {
  // With 300 paid and 200 free, the balance is 500 for GACHA_MB_NORMAL and 300 for GACHA_MB_PAID.
  const int free = currency == GACHA_MB_NORMAL && user.moneyFree >= 1 ? user.moneyFree : 0;
  // Summed in 64 bits and capped, as two large balances could overflow an int: 2000000000 and
  // 500000000 give 2147483647.
  return static_cast<int>(std::min<int64_t>(int64_t{user.moneyCharge} + free, INT32_MAX));
}

// A costume already held is paid by the server in the duplicate reward's free medals, which the
// answer does not carry: its one medal stock is the drawn hero's. The kept free stock grows by the
// reward as the server's does, so that the Medal slot counts them before the data loads again.
void AddDuplicateMedals() {
  const auto reward =
      AcMasterDataReward::GetRecordById(AcMasterDataUtility::REWARD_ID_DUPLICATION_HERO_VARIATION);
  if (!reward || reward->Type() != MASTER_REWARD_ID::TYPE_FREE_MEDAL) return;
  constexpr int kFreeMedals = 0;
  const Ptr<structure::UserMedalInfo> held = ObservableUserData::UserMedalInfos().Get(kFreeMedals);
  // AddUserMedal takes the new total, not the gain: 5 held and a reward of 3 give 8. With no stock
  // yet, counting starts from 0.
  ObservableUserData::AddUserMedal(MakePtr<structure::UserMedalInfo>(structure::UserMedalInfo{
      .medalType = kFreeMedals, .count = (held ? held->count : 0) + reward->NumInt()}));
}

}  // namespace

// Callers append through the reference. No method of this class empties the list, so ids from
// several draws can gather before they are shown.
std::vector<int>& BasePlayGachaView::temprewardids() { return Global<TempRewardIds>().ids; }

void AddMedalRewards(const Ptr<structure::UserMedalInfo>& medal) {
  if (!medal) return;
  // The old count has to be read before AddUserMedal; read afterwards it would equal the new one,
  // and no medal would be listed.
  const Ptr<structure::UserMedalInfo> before =
      ObservableUserData::UserMedalInfos().Get(medal->medalType);
  const int oldCount = before ? before->count : 0;
  ObservableUserData::AddUserMedal(medal);
  const int rewardId = AcMasterDataUtility::GetHeroGachaMedalRewardId(medal->medalType);
  // A stock that goes from 4 to 7 lists the reward id three times; one that has not grown lists
  // nothing.
  for (int count = oldCount; count < medal->count; ++count) {
    BasePlayGachaView::temprewardids().push_back(rewardId);
  }
}

// Sends nothing itself: send becomes the OK action of the confirm dialog and is dropped when the
// money is short. isHero changes only the wording. Both callers turn away a cost below 1 first.
void BasePlayGachaView::ConfirmMoney(int currency, int cost, bool isHero,
                                     std::function<void()> send) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  const int balance = Balance(*user, currency);
  const bool isPaidOnly = currency == GACHA_MB_PAID;
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  // A cost equal to the balance passes: 300 against 300 leaves 0, while 299 against 300 leads to
  // the shop offer.
  if (balance - cost < 0) {
    const std::string message = MainText(isPaidOnly ? TEXT_ID_MAIN("TX_HOME_GACHA_NO_ZUDOZORI00")
                                                    : TEXT_ID_MAIN("TX_HOME_GACHA_NO_ZUDOZORI01"));
    dialogs.ShowConfirmDialog(
        ConfirmTitle(), message,
        [self = Ref(this)] {
          // The view may be gone by the time the player answers, so it is held as a Ref and tested
          // before its event is raised.
          if (self) self->onGoShop.Emit();
        },
        AcTextSetter::GetGoToShop(), AcTextSetter::GetCloseText());
    return;
  }
  TextKey text = TEXT_ID_MAIN("TX_HOME_GACHA_CONFIRM_ZUDOZORI01");
  if (isHero) {
    text = isPaidOnly ? TEXT_ID_MAIN("TX_HOME_GACHA_HERO_CONFIRM_ZUDOZORI00")
                      : TEXT_ID_MAIN("TX_HOME_GACHA_HERO_CONFIRM_ZUDOZORI01");
  } else {
    text = isPaidOnly ? TEXT_ID_MAIN("TX_HOME_GACHA_CONFIRM_ZUDOZORI00")
                      : TEXT_ID_MAIN("TX_HOME_GACHA_CONFIRM_ZUDOZORI01");
  }
  dialogs.ShowConfirmDialog(ConfirmTitle(), Format(MainText(text), balance, cost), std::move(send),
                            MainText(TEXT_ID_MAIN("TX_HOME_COMMON_OK")),
                            MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
}

void BasePlayGachaView::PlayCardGacha(message::ReqPlayCardGacha request) {
  const auto gacha = AcMasterDataCardGacha::GetRecordById(request.gachaId);
  if (!gacha) return;
  // The callback needs the request after this method has returned, so it moves into a shared
  // object; the parameter must not be read below this line.
  const auto req = MakePtr<message::ReqPlayCardGacha>(std::move(request));
  const auto send = [self = Ref(this), req] {
    if (self) self->_PlayCardGacha(req);
  };
  switch (gacha->currency) {
    case GACHA_MB_NORMAL:
    case GACHA_MB_PAID:
      if (req->cost < 1) return;
      ConfirmMoney(gacha->currency, req->cost, false, send);
      return;
    case GACHA_MB_CARDTICKET: {
      if (req->cost < 1) return;
      const auto price = AcMasterDataCardGachaPrice::GetRecord(req->gachaId, MostBattleRank());
      if (!price) return;
      int ticketId = 0;
      // The ticket is found by matching the cost with the button prices for the player's battle
      // rank. With prices of 1 and 10, a cost of 10 picks button2_ticket.
      if (price->button1_price == req->cost) {
        ticketId = price->button1_ticket;
      } else if (price->button2_price == req->cost) {
        ticketId = price->button2_ticket;
      }
      const int held = TicketsHeld(ticketId);
      OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
      if (ObservableUserData::Ticket().Get(ticketId) && held - req->cost >= 0) {
        dialogs.ShowConfirmDialog(
            ConfirmTitle(),
            Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_CONFIRM_TICKET01")), held, req->cost), send,
            MainText(TEXT_ID_MAIN("TX_HOME_COMMON_OK")),
            MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
      } else {
        dialogs.ShowInfomationDialog(ConfirmTitle(),
                                     MainText(TEXT_ID_MAIN("TX_HOME_GACHA_NO_CARD_TICKET")));
      }
      return;
    }
    case GACHA_MB_FREE: send(); return;
    default: return;
  }
}

// Unlike a card draw, the cost is not passed in: it is read from the price row for the player's
// battle rank, and without that row nothing happens.
void BasePlayGachaView::PlayHeroGacha(int gachaId, int pattern) {
  const auto gacha = AcMasterDataHeroGacha::GetRecordById(gachaId);
  const auto price = AcMasterDataHeroGachaPrice::GetRecord(gachaId, MostBattleRank());
  if (!gacha || !price) return;
  const auto req = MakePtr<message::ReqPlayHeroGacha>(
      message::ReqPlayHeroGacha{.gachaId = gachaId, .pattern = pattern, .cost = price->price});
  const auto send = [self = Ref(this), req] {
    if (self) self->_PlayHeroGacha(req);
  };
  switch (gacha->currency) {
    case GACHA_MB_NORMAL:
    case GACHA_MB_PAID:
      if (req->cost < 1) return;
      ConfirmMoney(gacha->currency, req->cost, true, send);
      return;
    case GACHA_MB_HEROTICKET: {
      if (req->cost < 1) return;
      const Ptr<structure::TicketInfo> ticket = ObservableUserData::Ticket().Get(price->ticket_id);
      OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
      if (!ticket || ticket->count - req->cost < 0) {
        dialogs.ShowInfomationDialog(ConfirmTitle(),
                                     MainText(TEXT_ID_MAIN("TX_HOME_GACHA_NO_TICKET")));
        return;
      }
      // The print is made when the player accepts, from the user data held then and the ticket
      // captured when the dialog opened. It must be on the request before send runs.
      const auto signAndSend = [send, req, ticket] {
        req->userPrint = UserEx::UserPrintForHeroTicket(*ObservableUserData::User(), *ticket);
        send();
      };
      dialogs.ShowConfirmDialog(ConfirmTitle(),
                                Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_CONFIRM_TICKET00")),
                                       ticket->count, req->cost),
                                signAndSend, MainText(TEXT_ID_MAIN("TX_HOME_COMMON_OK")),
                                MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
      return;
    }
    case GACHA_MB_FREE: send(); return;
    default: return;
  }
}

// Card draws of every currency come through here, so the print is set once, at sending, from the
// user data of that moment.
void BasePlayGachaView::_PlayCardGacha(const Ptr<message::ReqPlayCardGacha>& req) {
  req->userPrint = UserEx::UserPrintForZudOzori(*ObservableUserData::User());
  ObservableSocket::Request(req).Subscribe(
      this,
      [self = Ref(this), req](const Ptr<message::ResPlayCardGacha>& res) {
        // The request goes along with the answer because ApplyCardAnswer keeps it in MainViewArgs
        // and reads playNum from it.
        if (self) self->ApplyCardAnswer(req, res);
      },
      ShowErrorDialog);
}

void BasePlayGachaView::_PlayHeroGacha(const Ptr<message::ReqPlayHeroGacha>& req) {
  ObservableSocket::Request(req).Subscribe(
      this,
      [self = Ref(this)](const Ptr<message::ResPlayHeroGacha>& res) {
        if (self) self->ApplyHeroAnswer(res);
      },
      ShowErrorDialog);
}

void BasePlayGachaView::ApplyCardAnswer(const Ptr<message::ReqPlayCardGacha>& req,
                                        const Ptr<message::ResPlayCardGacha>& res) {
  std::vector<int>& newCards = ObservableUserData::DeckNewCardIdList();
  bool newCardsChanged = false;
  for (size_t i = 0; i < res->forUpdate.size(); ++i) {
    const Ptr<structure::CardInfo>& card = res->forUpdate[i];
    ObservableUserData::Card().Put(card);
    // A card is new when its total after the draw equals the number drawn: a total of 2 with 2
    // drawn is new, 5 with 2 drawn is not. The lists are paired by index, so this must run before
    // the shuffle below.
    if (i < res->forEffect.size() && card->count == res->forEffect[i]->count) {
      newCards.push_back(card->cardId);
      newCardsChanged = true;
    }
  }
  if (newCardsChanged) AcSave::SaveHomeNewCardId(newCards);
  structure::User& user = *ObservableUserData::User();
  user.battleExp = res->totalBattleExp;
  user.moneyCharge = res->moneyCharge;
  user.moneyFree = res->moneyFree;
  AddMedalRewards(res->userMedalInfo);
  user.ticketHeroGacha = res->ticketHeroGacha;
  for (const Ptr<structure::TicketInfo>& ticket : res->getTicketInfo) {
    ObservableUserData::Ticket().Put(ticket);
  }
  std::vector<int>& rewards = temprewardids();
  rewards.insert(rewards.end(), res->getRewardId.begin(), res->getRewardId.end());
  // Sorts the whole pending list, ids from earlier draws and the medals just added included, so
  // that equal ids stand together.
  std::ranges::stable_sort(rewards);
  // Written after the tickets won, so for a ticket in both lists the useTicketInfo entry is the
  // last one put.
  for (const Ptr<structure::TicketInfo>& ticket : res->useTicketInfo) {
    ObservableUserData::Ticket().Put(ticket);
  }
  if (res->gachaInfo) ObservableUserData::CardGacha().Put(res->gachaInfo);
  ObservableUserData::CalcNextFreeCardGachaPlayableDate();
  if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();

  Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  args.ReqPlayCardGacha = req;
  const size_t n = res->forEffect.size();
  // The shuffle uses one pair of indexes on four lists, so they must be equally long; with 10
  // cards and 9 experience values the answer's order is kept.
  const bool isParallel = res->addBbattleExp.size() == n && res->forUpdate.size() == n &&
                          res->addBattleExpPrime.size() == n;
  if (isParallel) {
    for (size_t i = 0; i < n; ++i) {
      // j may equal i, which leaves the entry in place. The upper bound has to be exclusive, as n
      // would index past the end.
      const auto j = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
      // The same swap in all four lists keeps a card with its own experience and updated stock.
      std::swap(res->forEffect[i], res->forEffect[j]);
      std::swap(res->addBbattleExp[i], res->addBbattleExp[j]);
      std::swap(res->forUpdate[i], res->forUpdate[j]);
      std::swap(res->addBattleExpPrime[i], res->addBattleExpPrime[j]);
    }
  }
  args.ResPlayCardGacha = res;
  args.GachaCardIndex = 0;
  (req->playNum == 1 ? onResPlayCardGachaSingle : onResPlayCardGachaMulti).Emit();
}

void BasePlayGachaView::ApplyHeroAnswer(const Ptr<message::ResPlayHeroGacha>& res) {
  for (const Ptr<structure::HeroInfo>& drawn : res->forEffect) {
    // Ownership is judged before res->hero goes into the cache; afterwards a costume just won
    // would look like one already held.
    const Ptr<structure::HeroInfo> owned = ObservableUserData::Hero().Get(drawn->heroId);
    // Holding the hero is not enough: with costumes 0 and 1 held, drawing costume 2 is new and
    // drawing 1 is a duplicate.
    const bool isOwned = owned && std::ranges::find(owned->costumeList, drawn->costumeNo) !=
                                      owned->costumeList.end();
    if (isOwned) {
      temprewardids().push_back(AcMasterDataUtility::REWARD_ID_DUPLICATION_HERO_VARIATION);
      AddDuplicateMedals();
    } else {
      ObservableUserData::HeroNewList().emplace_back(drawn->heroId, drawn->costumeNo);
    }
  }
  for (const Ptr<structure::HeroInfo>& hero : res->hero) ObservableUserData::Hero().Put(hero);
  structure::User& user = *ObservableUserData::User();
  user.battleExp = res->totalBattleExp;
  user.moneyCharge = res->moneyCharge;
  user.moneyFree = res->moneyFree;
  user.ticketHeroGacha = res->ticketHeroGacha;
  if (res->ticketInfo) ObservableUserData::Ticket().Put(res->ticketInfo);
  // A medal without a hero to name it cannot be shown; it is still kept.
  if (res->userMedalInfo) {
    ObservableUserData::AddUserMedal(res->userMedalInfo);
    if (!res->hero.empty()) {
      // Adds one id whatever the stock's count, unlike AddMedalRewards, which adds one for each
      // medal gained.
      temprewardids().push_back(
          AcMasterDataUtility::GetHeroGachaMedalRewardId(res->hero.front()->heroId));
    }
  }
  if (res->gachaInfo) ObservableUserData::HeroGacha().Put(res->gachaInfo);
  Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  args.ResPlayHeroGacha = res;
  // Each pass overwrites the one before, so the confirm fields end on the last hero drawn; an
  // empty list leaves them as they were.
  for (const Ptr<structure::HeroInfo>& drawn : res->forEffect) {
    args.ConfirmHeroId = drawn->heroId;
    args.ConfirmpVariationNo = drawn->costumeNo;
  }
  onResPlayHeroGacha.Emit();
}

void BasePlayGachaView::Describe(Schema<BasePlayGachaView>& schema) {
  // Registering the events lets the layout wire them to the shop and the presentation.
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(onGoShop);
  schema.VARNEX_FIELD(onResPlayCardGachaSingle);
  schema.VARNEX_FIELD(onResPlayCardGachaMulti);
  schema.VARNEX_FIELD(onResPlayHeroGacha);
}

}  // namespace varnex::Main::Vavuze
