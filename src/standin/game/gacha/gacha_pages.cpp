// The pages that a draw's banner opens, "card_ID_PATTERN.html" and "hero_ID_PATTERN.html" under
// the web pages' folder. They are written from the tables and the rules that the draws follow
// when they are asked for, so they say what a draw does.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/gacha_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "standin/content/content_server.h"
#include "standin/content/web_page.h"
#include "standin/game/gacha/gacha_state.h"
#include "standin/game/game_server.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

using namespace MASTER_GACHA_ID;

// GachaPages gives this prefix to the content server, and PageOf reads the file name that a
// request asks for under it.
constexpr const char* kRoute = "/web/gacha/";
constexpr int kNotFound = 404;

// Takes a fraction of 1, so 0.015 reads "1.50%". Each figure is rounded on its own: three cards of
// equal share read 33.33% each and do not add up to 100.
std::string Percent(double share) { return fmt::format("{:.2f}%", share * 100); }

// A rarity of 0, which RarityOf gives for a card without a row, makes an empty string.
std::string Stars(int rarity) {
  std::string stars;
  // In UTF-8 the star takes three bytes, so it is appended as a string and not as a single char.
  for (int i = 0; i < rarity; ++i) stars += "\u2605";
  return stars;
}

// Looks up the names that the pages print. A row or text that the tables do not have gives an
// empty string, so a gap in the tables leaves a blank in the page instead of failing it. It keeps
// only a reference, so the tables must outlive it.
class Texts {
 public:
  explicit Texts(PackedTables& tables) : m_tables(tables) {}

  std::string Of(TEXT_GROUP_INDEX group, TextId id) const {
    const std::string* text = m_tables.Text({group, id});
    return text ? *text : "";
  }
  std::string Card(int cardId) const {
    const CardRow* card = m_tables.Find(&CardRow::id, cardId);
    return card ? Of(TEXT_GROUP_INDEX::CARD, card->text_name) : "";
  }
  std::string Hero(int heroId) const {
    const HeroRow* hero = m_tables.Find(&HeroRow::id, heroId);
    return hero ? Of(TEXT_GROUP_INDEX::HERO, hero->text_name) : "";
  }
  std::string Costume(const Variation& variation) const {
    const HeroRow* hero = m_tables.Find(&HeroRow::id, variation.heroId);
    if (!hero) return "";
    // The costume number is padded to two digits before the key is hashed, so costume 3 ends the
    // key with "03" and costume 12 with "12". The padding must match the keys that the text ids
    // were hashed from, or no name is found.
    const std::string key = fmt::format("{}{:02}", hero->text_variation, variation.costumeNo);
    return Of(TEXT_GROUP_INDEX::HERO, TextHash(key));
  }

 private:
  PackedTables& m_tables;
};

// Gives 0 for an unknown card, below the lowest rarity that a draw can roll, which is 1.
int RarityOf(PackedTables& tables, int cardId) {
  const CardRow* card = tables.Find(&CardRow::id, cardId);
  return card ? card->star_max : 0;
}

// Each card's share of the draws, by the rarity of the cards: a rarity that has no card gives
// the nearest lower one's.
std::map<int, std::map<int, double>, std::greater<>> CardShares(GameServer& server,
                                                                const CardGachaPatternRow& row) {
  const auto& weights = row.ratio_rare;
  const float total = std::reduce(weights.begin(), weights.end());
  // Sorted by falling rarity, so that a page that walks the map shows the rarest cards first.
  std::map<int, std::map<int, double>, std::greater<>> shares;
  // The weight at index i belongs to rarity i + 1. Testing the total here keeps the division below
  // from a total of 0 and leaves the map empty, which DescribeCardDraws reports as a draw without
  // cards.
  for (size_t i = 0; i < weights.size() && total > 0; ++i) {
    const std::vector<int> cards = CardsDrawnAt(server, static_cast<int>(i) + 1);
    if (weights[i] <= 0 || cards.empty()) continue;
    for (const int cardId : cards) {
      // Filed under the card's own rarity and added up, because a fallback can reach the same card
      // twice. With weights 70, 20 and 10, no card of rarity 3 and two of rarity 2, each of the
      // two gets 0.20 / 2 + 0.10 / 2 = 0.15, and rarity 2 shows 30%.
      shares[RarityOf(server.Tables(), cardId)][cardId] +=
          static_cast<double>(weights[i]) / total / static_cast<double>(cards.size());
    }
  }
  return shares;
}

// The tickets that a number of plays brings, each play counting once however many cards it draws,
// as the draw counts them.
void DescribeTicketRewards(GameServer& server, const CardGachaRow& gacha, WebPage& page) {
  const Texts texts(server.Tables());
  bool hasHeading = false;
  // The gacha row has two reward slots, each a number of plays and a reward id. A slot with no
  // plays or no known reward is passed over.
  for (const auto& [plays, rewardId] :
       {std::pair(gacha.ticket_reward_num, gacha.ticket_reward_id),
        std::pair(gacha.ticket_reward_num2, gacha.ticket_reward_id2)}) {
    const RewardRow* reward = server.Tables().Find(&RewardRow::id, rewardId);
    if (plays <= 0 || !reward) continue;
    // The exchange returns the old value and sets the flag at once, so the heading comes before
    // the first slot that is shown, and not at all when neither is.
    if (!std::exchange(hasHeading, true)) {
      page.Heading(2, "Tickets");
      page.Paragraph("A play counts once, of one card or of ten.");
    }
    page.Item(fmt::format("{} x{} every {} plays",
                          texts.Of(TEXT_GROUP_INDEX::REWARD, reward->name_id), reward->value,
                          plays));
  }
}

void DescribeCardDraws(GameServer& server, const CardGachaRow& gacha,
                       const CardGachaPatternRow& row, WebPage& page) {
  const Texts texts(server.Tables());
  const auto shares = CardShares(server, row);
  // Ends the page here, with neither rates nor ticket rewards.
  if (shares.empty()) return page.Paragraph("This draw gives no cards.");
  page.Paragraph(
      "Each card is drawn on its own: first its rarity, by the rates below, then one card of "
      "that rarity, each as likely as the others.");
  // The page is asked for by name alone and knows no player, so the rule about decks is told in
  // words; the shares below are worked out without it.
  if (IsTutorialGacha(server, gacha.id, 1)) {
    page.Paragraph(
        "Here a card is one that none of your decks holds, of the rarity drawn or the nearest "
        "lower one that has such a card.");
  }
  page.Heading(2, "Rates");
  for (const auto& [rarity, cards] : shares) {
    // The rate of a rarity is summed from its cards and not read from the weights, so it includes
    // what fell to it from higher rarities without cards.
    double all = 0;
    for (const auto& [cardId, share] : cards) all += share;
    page.Item(fmt::format("{} {}", Stars(rarity), Percent(all)));
  }
  for (const auto& [rarity, cards] : shares) {
    page.Heading(2, fmt::format("{} cards", Stars(rarity)));
    for (const auto& [cardId, share] : cards) {
      page.Item(fmt::format("{} {}", texts.Card(cardId), Percent(share)));
    }
  }
  DescribeTicketRewards(server, gacha, page);
}

void DescribeExchange(GameServer& server, const CardGachaRow& gacha, WebPage& page) {
  const Texts texts(server.Tables());
  const auto& prices = server.Tables().Rows<CardGachaPriceRow>();
  const auto price = std::ranges::find(prices, gacha.id, &CardGachaPriceRow::gacha_id);
  // Without a price row only the sentence about the price is left out; the cards are still listed.
  if (price != prices.end()) {
    page.Paragraph(fmt::format("Each card of the day can be taken once, for {} card tickets.",
                               price->button1_price));
  }
  page.Heading(2, "Today's cards");
  // Worked out anew for each request from the server's day, so the page changes with the day and
  // agrees with other callers of DailyLineUp on that day.
  for (const int cardId : DailyLineUp(server)) {
    page.Item(fmt::format("{} {}", texts.Card(cardId), Stars(RarityOf(server.Tables(), cardId))));
  }
}

HttpAnswer CardPage(GameServer& server, int gachaId, int pattern) {
  PackedTables& tables = server.Tables();
  const CardGachaRow* gacha = tables.Find(&CardGachaRow::id, gachaId);
  const auto& rows = tables.Rows<CardGachaPatternRow>();
  // Only the ids are compared. The end date, which RequirePattern tests for a draw, does not
  // matter here, so the page of a pattern that has ended still opens.
  const auto row = std::ranges::find_if(rows, [&](const CardGachaPatternRow& each) {
    return each.gacha_id == gachaId && each.pattern == pattern;
  });
  // Must come before the rows are used, since either lookup can fail. A separator has a row among
  // the gachas but gets no page.
  if (!gacha || row == rows.end() || gacha->type == GACHA_TYPE_SEPARATOR) return {kNotFound};
  WebPage page(Texts(tables).Of(TEXT_GROUP_INDEX::GACHATEXT, gacha->name_id));
  // The exchange sells a fixed line-up and rolls nothing, so it has no rates to show. It still
  // needs a pattern row to get this far.
  if (gacha->type == GACHA_TYPE_SELECTION) {
    DescribeExchange(server, *gacha, page);
  } else {
    DescribeCardDraws(server, *gacha, *row, page);
  }
  return page.Answer();
}

// "N of that hero's medals", when every hero brings as many.
std::string HeroMedals(PackedTables& tables, const std::vector<Variation>& drawable) {
  // A set keeps each different count once: heroes that bring 10 and 10 leave one entry and the
  // number can be named, while 10 and 20 leave two and the wording stays general.
  std::set<int> counts;
  for (const Variation& each : drawable) {
    const RewardRow* medals = tables.Find(&RewardRow::id, kHeroMedalRewardBase + each.heroId);
    counts.insert(medals ? medals->value : 0);
  }
  return counts.size() == 1 ? fmt::format("{} of that hero's medals", *counts.begin())
                            : "that hero's medals";
}

HttpAnswer HeroPage(GameServer& server, int gachaId, int pattern) {
  PackedTables& tables = server.Tables();
  const HeroGachaRow* gacha = tables.Find(&HeroGachaRow::id, gachaId);
  const auto& rows = tables.Rows<HeroGachaPatternRow>();
  // Only the existence of the pattern matters, as nothing on the page comes from its row.
  const bool hasPattern = std::ranges::any_of(rows, [&](const HeroGachaPatternRow& each) {
    return each.gacha_id == gachaId && each.pattern == pattern;
  });
  if (!gacha || !hasPattern) return {kNotFound};
  const Texts texts(tables);
  WebPage page(texts.Of(TEXT_GROUP_INDEX::GACHATEXT, gacha->name_id));
  if (gacha->condition == GACHA_CONDITION_HERO && gacha->condition_param1 > 0) {
    page.Paragraph(fmt::format("For players who have {}.", texts.Hero(gacha->condition_param1)));
  }
  const std::vector<Variation> drawable = DrawableVariations(server);
  // Returning here also keeps the share below from being divided by 0.
  if (drawable.empty()) {
    page.Paragraph("This draw gives no heroes.");
    return page.Answer();
  }
  std::string duplicate;
  // The text starts with a space because it follows a full stop in the paragraph below. Without
  // the reward row it stays empty and the paragraph ends there.
  if (const RewardRow* reward = tables.Find(&RewardRow::id, Ledger::kDuplicateCostumeRewardId)) {
    duplicate = fmt::format(
        " In place of a costume that you have already, it brings {} free medals, which any hero "
        "can use, besides the hero's medals.",
        reward->value);
  }
  page.Paragraph(fmt::format(
      "Each draw brings one hero in one costume, each as likely as the others, and {}.{}",
      HeroMedals(tables, drawable), duplicate));
  if (IsTutorialGacha(server, gacha->id, 2)) {
    page.Paragraph("Here it is a hero that you have not got, while there is one.");
  }
  page.Heading(2, "Heroes and costumes");
  // The share is per costume, not per hero: of 40 entries each has 2.50%, so a hero with three of
  // them comes in 7.50% of the draws.
  const double share = 1.0 / static_cast<double>(drawable.size());
  for (const Variation& each : drawable) {
    page.Item(
        fmt::format("{}, {} {}", texts.Hero(each.heroId), texts.Costume(each), Percent(share)));
  }
  return page.Answer();
}

// "card_1_1.html" and the like.
HttpAnswer PageOf(GameServer& server, const std::string& name) {
  constexpr std::string_view kSuffix = ".html";
  if (!name.ends_with(kSuffix)) return {kNotFound};
  // "card_1_2.html" loses its suffix and splits into "card", "1" and "2": the kind, the gacha id
  // and the pattern. Any other number of parts is not found.
  const std::vector<std::string> parts = Split(name.substr(0, name.size() - kSuffix.size()), '_');
  if (parts.size() != 3) return {kNotFound};
  const std::optional<int> gachaId = ParseInt(parts[1]);
  const std::optional<int> pattern = ParseInt(parts[2]);
  if (!gachaId || !pattern) return {kNotFound};
  if (parts[0] == "card") return CardPage(server, *gachaId, *pattern);
  if (parts[0] == "hero") return HeroPage(server, *gachaId, *pattern);
  return {kNotFound};
}

// Adds the route when it is constructed and holds no state of its own. The handler captures the
// game server by reference, so the server must live as long as the route can be called.
class GachaPages : public Service {
 public:
  explicit GachaPages(Standin& standin) {
    GameServer& server = standin.Get<GameServer>();
    standin.Get<ContentServer>().Route(
        kRoute,
        [&server](const std::string& name, const std::string&) { return PageOf(server, name); });
  }
};

// Initialising this constant is what registers the service; its value is not read.
const bool kRegistered = RegisterService<GachaPages>();

}  // namespace
}  // namespace varnex::standin
