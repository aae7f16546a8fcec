#include <regex>

#include "data/observable_user_data.h"
#include "engine/base/settings.h"
#include "engine/io/http_request.h"
#include "masterdata/card/card_table.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "protocol/message/card.h"
#include "protocol/message/deck.h"
#include "protocol/message/gacha.h"
#include "protocol/message/hero.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/engine/frames.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;

constexpr int kFreeGacha = 1;      // one card every 8 hours
constexpr int kStandardGacha = 2;  // 1 for 30, 10 for 270
constexpr int kHeroTicketGacha = 2;
constexpr int kHeroTicket = 1;
constexpr int kTutorialCardGacha = 90;  // by TUTORIAL_GACHA_ID
constexpr int kTutorialHeroGacha = 91;

// What the stand-in does with draws, exchanges and the cards they bring.
class GachaCommandsTest : public testing::Test {
 protected:
  Ptr<structure::User> Me() {
    return client.Ask(ReqUser{.userId = userId, .currentFlg = true})->user;
  }
  Ptr<structure::TicketInfo> Tickets(int ticketId) {
    for (const auto& stack : client.Ask(ReqGetTicket{})->ticketList) {
      if (stack->id == ticketId) return stack;
    }
    return MakePtr<structure::TicketInfo>(structure::TicketInfo{.id = ticketId});
  }

  ReqPlayCardGacha CardDraw(int gachaId, int playNum, int cost) {
    return {.gachaId = gachaId,
            .pattern = 1,
            .playNum = playNum,
            .cost = cost,
            .userPrint = UserEx::UserPrintForZudOzori(*Me())};
  }

  void Later(int seconds) {
    const int64_t now = std::stoll(client.Command("clock"));
    client.Command(fmt::format("clock {}", now + seconds));
  }

  SignedInClient client;
  int userId = Main::CacheData::ObservableUserData::User()->userId;
};

TEST_F(GachaCommandsTest, AFreeDrawComesBackAfterItsHoursAndItsStateIsKept) {
  const auto drawn = client.Ask(CardDraw(kFreeGacha, 1, 0));
  ASSERT_EQ(drawn->forEffect.size(), 1);
  EXPECT_EQ(drawn->forEffect[0]->count, 1);
  EXPECT_EQ(drawn->forUpdate[0]->cardId, drawn->forEffect[0]->cardId);
  EXPECT_EQ(drawn->gachaInfo->total_count, 1);
  EXPECT_EQ(client.RefusalOf(CardDraw(kFreeGacha, 1, 0)), packet::Result::ERROR_OUT_OF_TERM);
  const auto states = client.Ask(ReqGetCardGachaList{})->gacha;
  ASSERT_EQ(states.size(), 1);
  EXPECT_EQ(states[0]->last_play_date, drawn->gachaInfo->last_play_date);

  Later(8 * 3600);
  EXPECT_EQ(client.Ask(CardDraw(kFreeGacha, 1, 0))->gachaInfo->total_count, 2);
}

TEST_F(GachaCommandsTest, ATenDrawPaysItsPriceOnceWithTheClientsPrint) {
  for (int i = 0; i < 3; ++i) client.Command("grant 5");
  const int before = Me()->moneyFree;
  ReqPlayCardGacha stale = CardDraw(kStandardGacha, 10, 270);
  stale.userPrint = Bytes{1, 2, 3};
  EXPECT_EQ(client.RefusalOf(stale), packet::Result::ERROR_MONEY_INSUFFICIENT);
  EXPECT_EQ(client.RefusalOf(CardDraw(kStandardGacha, 10, 30)),
            packet::Result::ERROR_BAD_PARAMERTER);

  const auto drawn = client.Ask(CardDraw(kStandardGacha, 10, 270));
  int copies = 0;
  for (const auto& entry : drawn->forEffect) copies += entry->count;
  EXPECT_EQ(copies, 10);
  EXPECT_EQ(drawn->forEffect.size(), drawn->forUpdate.size());
  EXPECT_EQ(drawn->addBbattleExp.size(), drawn->forEffect.size());
  EXPECT_EQ(drawn->moneyFree, before - 270);
  EXPECT_EQ(Me()->battleExp, drawn->totalBattleExp);
}

// Each of a gacha's two ticket rewards comes with the play that reaches its number of plays, and
// its count starts again from there.
TEST_F(GachaCommandsTest, ATicketRewardComesWithThePlayThatReachesItsNumber) {
  const auto gacha = AcMasterDataCardGacha::GetRecordById(kStandardGacha);
  ASSERT_TRUE(gacha);
  ASSERT_GT(gacha->ticket_reward_num, 1);
  ASSERT_GT(gacha->ticket_reward_num2, gacha->ticket_reward_num);
  const int price = AcMasterDataCardGachaPrice::GetRecord(kStandardGacha, 0)->button1_price;
  const int plays = gacha->ticket_reward_num2;
  while (Me()->moneyFree < plays * price) client.Command("grant 6");
  for (int play = 1; play <= plays; ++play) {
    SCOPED_TRACE(play);
    const auto drawn = client.Ask(CardDraw(kStandardGacha, 1, price));
    std::vector<int> rewards;
    if (play % gacha->ticket_reward_num == 0) rewards.push_back(gacha->ticket_reward_id);
    if (play % gacha->ticket_reward_num2 == 0) rewards.push_back(gacha->ticket_reward_id2);
    EXPECT_EQ(drawn->getRewardId, rewards);
    EXPECT_EQ(drawn->gachaInfo->current_count, play % gacha->ticket_reward_num);
    EXPECT_EQ(drawn->gachaInfo->current_count2, play % gacha->ticket_reward_num2);
  }
}

// Each copy brings 10 points for each star of its card, by the pattern's rate of 1; a player
// without the Prime pass gets no share on top.
TEST_F(GachaCommandsTest, ADrawsBattleExperienceIsTenAStarForEachCopy) {
  for (int i = 0; i < 3; ++i) client.Command("grant 5");
  const int before = Me()->battleExp;
  const auto drawn = client.Ask(CardDraw(kStandardGacha, 10, 270));
  ASSERT_EQ(drawn->addBbattleExp.size(), drawn->forEffect.size());
  ASSERT_EQ(drawn->addBattleExpPrime.size(), drawn->forEffect.size());
  int total = 0;
  for (size_t i = 0; i < drawn->forEffect.size(); ++i) {
    const structure::CardInfo& entry = *drawn->forEffect[i];
    const int exp = entry.count * AcMasterDataCard::GetRecordById(entry.cardId)->star_max * 10;
    EXPECT_EQ(drawn->addBbattleExp[i], exp) << entry.cardId;
    EXPECT_EQ(drawn->addBattleExpPrime[i], 0);
    EXPECT_EQ(entry.exp, exp);
    total += exp;
  }
  EXPECT_EQ(drawn->totalBattleExp, before + total);
  EXPECT_EQ(Me()->battleExp, before + total);
}

// With the Prime pass each copy's experience gains its level's share: a tenth at level 1.
TEST_F(GachaCommandsTest, APrimePassAddsItsLevelsShareToEachCopy) {
  client.Command("grant 41");
  client.Command("grant 5");
  const auto drawn = client.Ask(CardDraw(kStandardGacha, 1, 30));
  ASSERT_EQ(drawn->forEffect.size(), 1);
  const structure::CardInfo& entry = *drawn->forEffect[0];
  const int exp = AcMasterDataCard::GetRecordById(entry.cardId)->star_max * 10;
  EXPECT_EQ(drawn->addBbattleExp.at(0), exp);
  EXPECT_EQ(drawn->addBattleExpPrime.at(0), exp / 10);
  EXPECT_EQ(entry.exp, exp + exp / 10);
}

TEST_F(GachaCommandsTest, AHeroTicketDrawGivesTheHerosMedalsAndADuplicatePaysInstead) {
  client.Command("seed 3");
  // Kaze has six costumes and Jotun one, so eight draws repeat one, and a duplicate pays its
  // reward instead.
  constexpr int kDraws = 8;
  for (int i = 0; i < kDraws; ++i) client.Command("grant 21");
  std::map<int, int> medals;
  std::map<int, std::set<int>> costumes;
  for (int i = 0; i < kDraws; ++i) {
    const Ptr<structure::TicketInfo> held = Tickets(kHeroTicket);
    const auto drawn =
        client.Ask(ReqPlayHeroGacha{.gachaId = kHeroTicketGacha,
                                    .pattern = 1,
                                    .cost = 1,
                                    .userPrint = UserEx::UserPrintForHeroTicket(*Me(), *held)});
    ASSERT_EQ(drawn->forEffect.size(), 1);
    ASSERT_TRUE(drawn->userMedalInfo);
    EXPECT_EQ(drawn->userMedalInfo->medalType, drawn->forEffect[0]->heroId);
    const int heroId = drawn->forEffect[0]->heroId;
    EXPECT_GT(drawn->userMedalInfo->count,
              std::exchange(medals[heroId], drawn->userMedalInfo->count));
    EXPECT_EQ(drawn->ticketInfo->count, held->count - 1);
    costumes[heroId].insert(drawn->forEffect[0]->costumeNo);
  }
  size_t drawnCostumes = 0;
  const auto heroes = client.Ask(ReqGetHeroList{})->hero;
  for (const auto& [heroId, drawnOfHero] : costumes) {
    const auto hero = std::ranges::find(heroes, heroId, &structure::HeroInfo::heroId);
    ASSERT_NE(hero, heroes.end());
    for (const int costume : drawnOfHero) {
      EXPECT_TRUE(std::ranges::find((*hero)->costumeList, costume) != (*hero)->costumeList.end());
    }
    drawnCostumes += drawnOfHero.size();
  }
  EXPECT_LT(drawnCostumes, kDraws);
  EXPECT_EQ(
      client.RefusalOf(ReqPlayHeroGacha{.gachaId = kHeroTicketGacha, .pattern = 1, .cost = 1}),
      packet::Result::ERROR_MONEY_INSUFFICIENT);
}

// So that the home tours can put the card into a deck and choose the hero as a new one.
TEST_F(GachaCommandsTest, TheTutorialsDrawsGiveACardOutsideTheDecksAndAHeroNotHeldOnce) {
  const auto decks = client.Ask(ReqGetDeckList{})->deck;
  const auto card = client.Ask(CardDraw(kTutorialCardGacha, 1, 0));
  ASSERT_EQ(card->forEffect.size(), 1);
  const int cardId = card->forEffect[0]->cardId;
  for (const auto& deck : decks) {
    EXPECT_THAT((std::array{deck->card1, deck->card2, deck->card3, deck->card4}),
                testing::Not(testing::Contains(cardId)));
  }
  EXPECT_EQ(client.RefusalOf(CardDraw(kTutorialCardGacha, 1, 0)),
            packet::Result::ERROR_OUT_OF_TERM);

  const auto held = client.Ask(ReqGetHeroList{})->hero;
  const auto hero = client.Ask(ReqPlayHeroGacha{.gachaId = kTutorialHeroGacha, .pattern = 1});
  ASSERT_EQ(hero->forEffect.size(), 1);
  const int heroId = hero->forEffect[0]->heroId;
  EXPECT_EQ(std::ranges::find(held, heroId, &structure::HeroInfo::heroId), held.end());
  ASSERT_TRUE(hero->userMedalInfo);
  EXPECT_EQ(hero->userMedalInfo->medalType, heroId);
  EXPECT_GT(hero->userMedalInfo->count, 0);
  EXPECT_EQ(client.RefusalOf(ReqPlayHeroGacha{.gachaId = kTutorialHeroGacha, .pattern = 1}),
            packet::Result::ERROR_OUT_OF_TERM);
}

TEST_F(GachaCommandsTest, AnExchangedCardSellsOutForTheDay) {
  // A new player's rank opens only some cards; the line-up changes with the server day.
  const auto isOpen = [](int id) {
    const auto card = AcMasterDataCard::GetRecordById(id);
    return card && card->get_rank == 0;
  };
  Ptr<ResGetDailyExchangeCard> offer;
  for (int day = 0; day < 30; ++day, Later(86'400)) {
    offer = client.Ask(ReqGetDailyExchangeCard{});
    if (std::ranges::any_of(offer->cardId, isOpen)) break;
  }
  ASSERT_TRUE(std::ranges::any_of(offer->cardId, isOpen));
  EXPECT_TRUE(offer->exchangedCardId.empty());
  const int cardId = *std::ranges::find_if(offer->cardId, isOpen);
  EXPECT_EQ(client.RefusalOf(ReqExchangeCard{.cardId = cardId}),
            packet::Result::ERROR_MONEY_INSUFFICIENT);
  client.Command("grant 23");
  const auto exchanged = client.Ask(ReqExchangeCard{.cardId = cardId});
  EXPECT_EQ(exchanged->forUpdate->cardId, cardId);
  EXPECT_EQ(exchanged->ticketInfo->count, 2);
  EXPECT_THAT(client.Ask(ReqGetDailyExchangeCard{})->exchangedCardId, testing::ElementsAre(cardId));
  EXPECT_EQ(client.RefusalOf(ReqExchangeCard{.cardId = cardId}),
            packet::Result::ERROR_ALREADY_RECIEVED);
}

// The sample's cards of rarity 1 reach level 20 at the first cap.
TEST_F(GachaCommandsTest, AReinforceFitsTheBattleExperienceAndTheCapOfItsLimitBreak) {
  client.Ask(CardDraw(kFreeGacha, 1, 0));
  const auto cards = client.Ask(ReqGetCardList{})->card;
  const auto card = *std::ranges::find(cards, 100001, &structure::CardInfo::cardId);
  const int battleExp = Me()->battleExp;
  ASSERT_GT(battleExp, 0);
  structure::CardInfo to = *card;
  to.exp = card->exp + battleExp + 1;
  EXPECT_EQ(
      client.RefusalOf(ReqReinforceCard{.from = card, .to = MakePtr<structure::CardInfo>(to)}),
      packet::Result::ERROR_MONEY_INSUFFICIENT);
  to.exp = card->exp;
  to.limitBreak = 1;
  EXPECT_EQ(
      client.RefusalOf(ReqReinforceCard{.from = card, .to = MakePtr<structure::CardInfo>(to)}),
      packet::Result::ERROR_BAD_PARAMERTER);
  to.limitBreak = 0;
  to.exp = card->exp + 1;
  const auto answer =
      client.Ask(ReqReinforceCard{.from = card, .to = MakePtr<structure::CardInfo>(to)});
  EXPECT_EQ(answer->cardInfo->exp, to.exp);
  EXPECT_EQ(answer->battleExp, battleExp - 1);
  // The record from before, as another device of the account still holds it, is told that the
  // data has changed, so the experience is not paid twice.
  EXPECT_EQ(
      client.RefusalOf(ReqReinforceCard{.from = card, .to = MakePtr<structure::CardInfo>(to)}),
      packet::Result::ERROR_DATA_MISMATCH);
}

// The control lines that a scenario uses to reach the caps add to what the account holds; a UR
// card is recycled only once fully limit-broken.
TEST_F(GachaCommandsTest, GrantedCopiesAndBattleExperienceAddToTheAccount) {
  constexpr int kUrCard = 400001;
  const int battleExp = Me()->battleExp;
  client.Command("card 400001 15");
  client.Command("card 400001 1");
  client.Command("battle-exp 5000");
  EXPECT_EQ(Me()->battleExp, battleExp + 5000);
  const auto cards = client.Ask(ReqGetCardList{})->card;
  const auto card = std::ranges::find(cards, kUrCard, &structure::CardInfo::cardId);
  ASSERT_NE(card, cards.end());
  EXPECT_EQ((*card)->count, 16);
  EXPECT_EQ(client.RefusalOf(ReqRecycleCard{.cardId = kUrCard}),
            packet::Result::ERROR_BAD_PARAMERTER);
  EXPECT_THROW(client.Command("card 400001 0"), std::exception);
}

// A draw's details page, as the game's page viewer loads it.
HttpResult DetailsPage(const std::string& name) {
  HttpRequest request(fmt::format("http://{}:{}/web/gacha/{}", Settings::Text("host"),
                                  Settings::Int("content_port"), name));
  if (!StepUntil([&] { return request.IsDone(); })) return {};
  return request.Result();
}

// The page's list items that end in a share, "NAME 12.34%", by name.
std::map<std::string, double> SharesOf(const std::string& html) {
  std::map<std::string, double> shares;
  const std::regex item("<li>(.*) ([0-9.]+)%</li>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator();
       ++it) {
    shares[(*it)[1]] += std::stod((*it)[2]) / 100;
  }
  return shares;
}

// Whether `drawn` of `draws` is as near `share` as the draws' spread lets it be, four deviations.
testing::AssertionResult NearShare(int drawn, int draws, double share) {
  const double expected = share * draws;
  const double spread = 4 * std::sqrt(draws * share * (1 - share)) + 1;
  if (std::abs(drawn - expected) <= spread) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << drawn << " of " << draws << " where the page says " << share * 100 << "%";
}

// The standard draw's page gives the rates that its draws follow: 3,000 cards drawn fall by
// rarity and by card as its page says, and each card drawn is one that it lists.
TEST_F(GachaCommandsTest, ADrawsPageGivesTheRatesOfItsDraws) {
  const HttpResult page = DetailsPage(fmt::format("card_{}_1.html", kStandardGacha));
  ASSERT_EQ(page.status, 200) << page.error;
  const auto shares = SharesOf(page.body);
  const std::map<int, std::string> stars = {{1, "\u2605"},
                                            {2, "\u2605\u2605"},
                                            {3, "\u2605\u2605\u2605"},
                                            {4, "\u2605\u2605\u2605\u2605"}};
  double whole = 0;
  for (const auto& [rarity, mark] : stars) whole += shares.contains(mark) ? shares.at(mark) : 0;
  EXPECT_NEAR(whole, 1, 0.01);

  client.Command("seed 7");
  constexpr int kPlays = 300;
  constexpr int kDraws = kPlays * 10;
  for (int i = 0; i < kPlays * 270 / 1000 + 1; ++i) client.Command("grant 6");
  std::map<int, int> byRarity;
  std::map<std::string, int> byCard;
  for (int i = 0; i < kPlays; ++i) {
    const auto drawn = client.Ask(CardDraw(kStandardGacha, 10, 270));
    for (const Ptr<structure::CardInfo>& card : drawn->forEffect) {
      const auto record = AcMasterDataCard::GetRecordById(card->cardId);
      ASSERT_TRUE(record);
      byRarity[record->star_max] += card->count;
      byCard[record->Name()] += card->count;
    }
  }
  for (const auto& [rarity, mark] : stars) {
    SCOPED_TRACE(mark);
    ASSERT_TRUE(shares.contains(mark));
    EXPECT_TRUE(NearShare(byRarity[rarity], kDraws, shares.at(mark)));
  }
  for (const auto& [name, count] : byCard) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(shares.contains(name));
    EXPECT_TRUE(NearShare(count, kDraws, shares.at(name)));
  }
  for (const auto& [name, share] : shares) {
    if (!name.starts_with("\u2605")) EXPECT_TRUE(byCard.contains(name)) << name << " never drawn";
  }
}

// The hero draw's page lists each hero and costume that its draws give, each as likely.
TEST_F(GachaCommandsTest, AHeroDrawsPageListsWhatItsDrawsGive) {
  const HttpResult page = DetailsPage(fmt::format("hero_{}_1.html", kHeroTicketGacha));
  ASSERT_EQ(page.status, 200) << page.error;
  const auto shares = SharesOf(page.body);
  ASSERT_FALSE(shares.empty());
  const double each = shares.begin()->second;
  for (const auto& [name, share] : shares) EXPECT_NEAR(share, 1.0 / shares.size(), 0.0001) << name;
  client.Command("seed 5");
  constexpr int kDraws = 700;
  for (int i = 0; i < kDraws; ++i) client.Command("grant 21");
  std::map<std::pair<int, int>, int> drawn;
  for (int i = 0; i < kDraws; ++i) {
    const auto answer = client.Ask(ReqPlayHeroGacha{
        .gachaId = kHeroTicketGacha,
        .pattern = 1,
        .cost = 1,
        .userPrint = UserEx::UserPrintForHeroTicket(*Me(), *Tickets(kHeroTicket))});
    ++drawn[{answer->forEffect.at(0)->heroId, answer->forEffect.at(0)->costumeNo}];
  }
  EXPECT_EQ(drawn.size(), shares.size());
  for (const auto& [variation, count] : drawn) EXPECT_TRUE(NearShare(count, kDraws, each));
}

// The standard draw's page names its ticket rewards at the plays that bring them, 30 for a hero
// ticket and 50 for three card tickets, as the draws count them (one play of ten cards counting
// once); a draw without them names none.
TEST_F(GachaCommandsTest, ADrawsPageNamesItsTicketsAtThePlaysThatBringThem) {
  const HttpResult standard = DetailsPage(fmt::format("card_{}_1.html", kStandardGacha));
  ASSERT_EQ(standard.status, 200);
  EXPECT_THAT(standard.body, testing::HasSubstr("<li>Hero ticket x1 every 30 plays</li>"));
  EXPECT_THAT(standard.body, testing::HasSubstr("<li>Card ticket x3 every 50 plays</li>"));
  const HttpResult free = DetailsPage(fmt::format("card_{}_1.html", kFreeGacha));
  ASSERT_EQ(free.status, 200);
  EXPECT_THAT(free.body, testing::Not(testing::HasSubstr("ticket")));
  // Three plays of ten cards are three of the 30.
  client.Command("grant 6");
  for (int play = 1; play <= 3; ++play) {
    EXPECT_EQ(client.Ask(CardDraw(kStandardGacha, 10, 270))->gachaInfo->current_count, play);
  }
}

// A page of a draw that the tables do not have, or of a pattern that its draw does not have, is
// not found, whatever the spelling of its name.
TEST_F(GachaCommandsTest, APageOfNoDrawIsNotFound) {
  for (const std::string name :
       {"card_99_1.html", "card_2_9.html", "hero_99_1.html", "hero_2_0.html", "card_2_1",
        "card_2_1_1.html", "card_x_1.html", "gem_2_1.html", "card__1.html", "card_2_.html"}) {
    EXPECT_EQ(DetailsPage(name).status, 404) << name;
  }
  EXPECT_EQ(DetailsPage("card_2_1.html").status, 200);
}

}  // namespace
}  // namespace varnex
