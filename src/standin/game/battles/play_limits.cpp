#include "standin/game/battles/play_limits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex::standin::PlayLimits {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

constexpr float kGaugeMax = 1000;

struct Slot {
  int type = 0;
  float param1 = 0;
};

std::vector<Slot> SlotsOf(const CardSkillRow& skill) {
  return {
      {skill.skill_type1, std::max(skill.skill_type1_param1_min, skill.skill_type1_param1_max)},
      {skill.skill_type2, std::max(skill.skill_type2_param1_min, skill.skill_type2_param1_max)},
      {skill.skill_type3, std::max(skill.skill_type3_param1_min, skill.skill_type3_param1_max)}};
}

bool HasEffect(const CardSkillRow* skill, std::initializer_list<int> types) {
  if (!skill) return false;
  return std::ranges::any_of(SlotsOf(*skill), [&](const Slot& slot) {
    return std::ranges::find(types, slot.type) != types.end();
  });
}

const HeroRow* HeroOf(PackedTables& tables, const structure::Player& player) {
  return player.heroInfo ? tables.Find(&HeroRow::id, player.heroInfo->heroId) : nullptr;
}

std::vector<int> DeckOf(const structure::Player& player) {
  std::vector<int> cards;
  if (!player.battleDeckInfo) return cards;
  const structure::BattleDeckInfo& deck = *player.battleDeckInfo;
  for (const Ptr<structure::CardInfo>& card : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    if (card && card->cardId != 0) cards.push_back(card->cardId);
  }
  return cards;
}

// The skills of the hero itself: its hero skill, its action and its passive.
std::vector<const CardSkillRow*> HeroSkillsOf(PackedTables& tables,
                                              const structure::Player& player) {
  std::vector<const CardSkillRow*> skills;
  if (const HeroRow* hero = HeroOf(tables, player)) {
    for (const int id : {hero->skill_id, hero->action_id, hero->passive_id}) {
      if (id != 0) skills.push_back(tables.Find(&CardSkillRow::id, id));
    }
  }
  return skills;
}

const CardSkillRow* CardSkillOf(PackedTables& tables, int cardId) {
  const CardRow* card = tables.Find(&CardRow::id, cardId);
  return card ? tables.Find(&CardSkillRow::id, card->skill_id) : nullptr;
}

// Every skill that the player may use in the battle.
std::vector<const CardSkillRow*> KitOf(PackedTables& tables, const structure::Player& player) {
  std::vector<const CardSkillRow*> kit = HeroSkillsOf(tables, player);
  for (const int cardId : DeckOf(player)) kit.push_back(CardSkillOf(tables, cardId));
  return kit;
}

// 1 and what the medals of that type that the hero wears add, each with its best colour bonus:
// the least where `isLeast`, else the most.
double MedalRatio(PackedTables& tables, const structure::Player& player, int first, int last,
                  bool isLeast) {
  double ratio = 1;
  if (!player.heroInfo) return ratio;
  for (const Ptr<structure::HeroMedalInfo>& medal : player.heroInfo->medalList) {
    const bool isWorn = medal && medal->costumeNo == player.heroInfo->costumeNo;
    if (!isWorn || medal->medalId < first || medal->medalId > last) continue;
    const HeroMedalRow* row = tables.Find(&HeroMedalRow::id, medal->medalId);
    if (!row) continue;
    ratio += row->param1 + (isLeast ? std::min({0.0f, row->param2, row->param3})
                                    : std::max({0.0f, row->param2, row->param3}));
  }
  return ratio;
}

// Whether any skill of the tables shortens a card's cooldown or ends it.
bool MayCooldownsShorten(PackedTables& tables) {
  return std::ranges::any_of(tables.Rows<CardSkillRow>(), [](const CardSkillRow& skill) {
    return HasEffect(&skill, {SKILL_CARD_UP_COOLING, SKILL_CARD_DOWN_COOLING, SKILL_RESET_COOLING});
  });
}

double ShortestCooldown(PackedTables& tables, const structure::Player& player, int cardId,
                        double shortestSkillSeconds) {
  const CardRow* card = tables.Find(&CardRow::id, cardId);
  if (!card || MayCooldownsShorten(tables)) return shortestSkillSeconds;
  const double ratio = MedalRatio(tables, player, MEDAL_COOL_DOWN01, MEDAL_COOL_DOWN05, true);
  const double cooldown = std::min(card->timer_skill_min, card->timer_skill_max) * ratio;
  return std::max(cooldown, shortestSkillSeconds);
}

int UsesWithin(double seconds, double each) {
  return static_cast<int>(std::min<double>(std::floor(std::max(0.0, seconds) / each) + 1, 1e9));
}

}  // namespace

int CardUses(PackedTables& tables, const structure::Player& player, int cardId, double gameSeconds,
             double shortestSkillSeconds) {
  if (std::ranges::count(DeckOf(player), cardId) == 0) return 0;
  return UsesWithin(gameSeconds, ShortestCooldown(tables, player, cardId, shortestSkillSeconds));
}

int DeckUses(PackedTables& tables, const structure::Player& player, double gameSeconds,
             double shortestSkillSeconds) {
  int uses = 0;
  for (const int cardId : DeckOf(player)) {
    uses += CardUses(tables, player, cardId, gameSeconds, shortestSkillSeconds);
  }
  return uses;
}

std::optional<int> HeroSkillUses(PackedTables& tables, const RoomPlan& plan,
                                 const structure::Player& player, double gameSeconds) {
  const HeroRow* hero = HeroOf(tables, player);
  if (!plan.clock || !hero || hero->skill_pow <= 0) return std::nullopt;
  const auto movesGauge = [](const CardSkillRow* skill) {
    return HasEffect(skill,
                     {SKILL_STEAL_SKILLPOW, SKILL_ADD_SKILLPOW, SKILL_STEAL_SKILLPOW_BY_ATTACK,
                      SKILL_ADD_SKILLPOW_ONCE, AS_CONTINUE_SKILLPOW_HEAL});
  };
  float spread = 1;
  for (const Ptr<structure::Player>& each : plan.players) {
    for (const CardSkillRow* skill : KitOf(tables, *each)) {
      if (movesGauge(skill)) return std::nullopt;
      if (!skill) continue;
      for (const Slot& slot : SlotsOf(*skill)) {
        if (slot.type == AS_CONTINUE_LAND_EXPANSION) spread = std::max(spread, slot.param1);
      }
    }
  }
  // Beside its own hero, each decoy that stands at once gives the gauge as a hero on its land does.
  for (const CardSkillRow* skill : HeroSkillsOf(tables, player)) {
    if (HasEffect(skill, {SKILL_SET_LANDPOINT_ON})) return std::nullopt;
  }
  double streams = 1;
  for (const int cardId : DeckOf(player)) {
    const CardSkillRow* skill = CardSkillOf(tables, cardId);
    if (!HasEffect(skill, {SKILL_SET_LANDPOINT_ON})) continue;
    double life = 0;
    for (const Slot& slot : SlotsOf(*skill)) {
      if (slot.type == SKILL_SET_LANDPOINT_ON) life = std::max<double>(life, slot.param1);
    }
    const double cooldown = ShortestCooldown(tables, player, cardId, 0);
    if (cooldown <= 0) return std::nullopt;
    streams += std::max(1.0, std::ceil(life / cooldown));
  }
  const BattleClock& rules = *plan.clock;
  const double growing =
      tables.FigureOr({"BATTLE_ADD_SKILLGAUGE_RATIO", 1}, 0) * spread * rules.landCaptureFactor;
  const double grown = tables.FigureOr({"BATTLE_ADD_SKILLGAUGE_RATIO", 2}, 0);
  const double gauge =
      MedalRatio(tables, player, MEDAL_HERO_SKILL_GAUGE01, MEDAL_HERO_SKILL_GAUGE05, false);
  const double perSecond = kGaugeMax / hero->skill_pow * rules.skillPowerFactor *
                           std::max(growing, grown) * std::max(0.0, gauge) * streams;
  const double filled = std::max(0.0, gameSeconds) * perSecond / kGaugeMax;
  return static_cast<int>(std::min(std::floor(filled), 1e9));
}

}  // namespace varnex::standin::PlayLimits
