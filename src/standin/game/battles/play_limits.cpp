#include "standin/game/battles/play_limits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/vocabulary/card_kinds.h"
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

// A slot's kind and the most of each of its values.
struct Slot {
  int type = 0;
  float param1 = 0;
  float param2 = 0;
  float param3 = 0;
  float param4 = 0;
};

std::vector<Slot> SlotsOf(const CardSkillRow& skill) {
  const auto most = [](float least, float most) { return std::max(least, most); };
  return {{skill.skill_type1, most(skill.skill_type1_param1_min, skill.skill_type1_param1_max),
           most(skill.skill_type1_param2_min, skill.skill_type1_param2_max),
           skill.skill_type1_param3, skill.skill_type1_param4},
          {skill.skill_type2, most(skill.skill_type2_param1_min, skill.skill_type2_param1_max),
           most(skill.skill_type2_param2_min, skill.skill_type2_param2_max),
           skill.skill_type2_param3, skill.skill_type2_param4},
          {skill.skill_type3, most(skill.skill_type3_param1_min, skill.skill_type3_param1_max),
           most(skill.skill_type3_param2_min, skill.skill_type3_param2_max),
           skill.skill_type3_param3, skill.skill_type3_param4}};
}

bool IsAmong(int type, std::initializer_list<int> types) {
  return std::ranges::find(types, type) != types.end();
}

int CountOf(const CardSkillRow* skill, std::initializer_list<int> types) {
  if (!skill) return 0;
  return static_cast<int>(std::ranges::count_if(
      SlotsOf(*skill), [&](const Slot& slot) { return IsAmong(slot.type, types); }));
}

bool HasEffect(const CardSkillRow* skill, std::initializer_list<int> types) {
  return CountOf(skill, types) > 0;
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

// The heroes that a skill of the player's aimed at `target` may reach at once: itself, one hero,
// its team, itself among them, or the other team; any of the battle's for another aim.
int ReachOf(const RoomPlan& plan, const structure::Player& player, int target) {
  if (IsAmong(target, {TARGET_ME, TARGET_FRIENDONE, TARGET_ENEMYONE})) return 1;
  const auto count = [&plan](auto isReached) {
    return std::max<int>(1, static_cast<int>(std::ranges::count_if(plan.players, isReached)));
  };
  const auto ofGroup = [&player](bool isOwn) {
    return [&player, isOwn](const Ptr<structure::Player>& each) {
      return (each->groupId == player.groupId) == isOwn;
    };
  };
  if (target == TARGET_FRIEND) return count(ofGroup(true));
  if (target == TARGET_ENEMY) return count(ofGroup(false));
  return count([](const auto&) { return true; });
}

// Buffs and debuffs that last for no time of their own: while their area or field stands, until
// their skill takes them back, for good, or an ailment, which the holder's resistances and buffs
// may lengthen past its record's seconds.
bool LastsUntimed(int type) {
  // clang-format off
  return IsAmong(type, {
      // Frozen time, the gauge's gift and forms, until their skill ends them.
      SKILL_HERO_FREEZE_TIME, SKILL_HERO_FREEZE_TIME_BUF, SKILL_HERO_FREEZE_TIME_MOVE,
      SKILL_ADD_SKILLPOW, SKILL_HERO_MODE_CHANGE_13, SKILL_MODE_CHANGE_NH_SG,
      SKILL_MODE_CHANGE_NH_AS,
      // While their area or field stands.
      SKILL_SET_DAMAGE_OVER_TIME, SKILL_SET_DOWN_ATTACK, SKILL_SET_DOWN_DEFENCE,
      SKILL_SET_DOWN_SPEED, SKILL_SET_DOWN_TIME, SKILL_SET_UP_ATTACK, SKILL_SET_UP_DEFENCE,
      SKILL_SET_UP_SPEED, SKILL_SET_UP_TIME, SKILL_SET_LIFE, SKILL_REMOTE_HEAL_OVER_TIME,
      SKILL_DAVAZORO_HA_EFFECT, SKILL_AROUND_PARMANENT_HEAL, SKILL_HERO_DAMAGE_FIELD,
      SKILL_HERO_PUSH_FIELD, SKILL_TRUNK_DAMAGE_FIELD,
      // Until a hit, a death or a count ends them.
      SKILL_DAMAGE_TO_ATTACK, SKILL_HERO_REBIRTH, SKILL_HERO_ADD_BUFF, SKILL_HERO_LATE_HP_SET,
      SKILL_INVISIBILITY_WHEN_DASHING,
      // Ailments.
      SKILL_STAN, SKILL_SILENT, SKILL_SILENT_SUICIDE, SKILL_DAMAGE_OVER_TIME,
      SKILL_DAMAGE_OVER_TIME_SUICIDE, SKILL_FREEZE, SKILL_AMPLIFY_DAMAGE});
  // clang-format on
}

// The entries that one use of a slot leaves on a hero: the effect that it names and those that
// its hit, follow-up or field makes of its values in the skill's name.
int EntriesOf(const CardSkillRow& skill, const Slot& slot) {
  switch (slot.type) {
    // None, or a hit or heal that leaves no entry.
    case 0:
    case SKILL_DAMAGE:
    case SKILL_LARGE_DAMAGE:
    case SKILL_LIFE_RATIO:
    case SKILL_REPAIR: return 0;
    // Attack, defence and speed beside the combined buff; the withering aura's three debuffs.
    case SKILL_UP_ATTACK_DEFENCE_SPEED:
    case SKILL_HERO_WITHERING_AURA: return 4;
    case SKILL_MID_DAMAGE_MOVE_INVALID_DEBUFF:
    case SKILL_HERO_SILENT_AURA:
    case SKILL_FREEZING_AREA:
    case SKILL_ROCKET_PUNISHMENT:
    case AS_CONTINUE_BUFF: return 2;
    // A hero aura's carrier takes its own ratio beside the one that it hands out.
    case SKILL_UP_ATTACK:
    case SKILL_UP_DEFENCE: return HasEffect(&skill, {SKILL_HERO_AURA}) ? 2 : 1;
    default: return 1;
  }
}

// How many of one slot's entries a hero holds at once, of uses that come at most every `pace`:
// each use within the entry's life, the one just made and one whose end is not yet told. A timed
// entry lives its seconds, and at most the sum of its values (its seconds, or its seconds and its
// delay); an untimed one, or one told to last for ever, the battle.
int StandingOf(const Slot& slot, double pace, double gameSeconds, bool holdsUntilTakenBack) {
  const bool isForEver = slot.param1 < 0 || slot.param2 < 0 || slot.param3 < 0 || slot.param4 < 0;
  if (LastsUntimed(slot.type) || isForEver) {
    // The hero's own skills keep such an entry until they take it back, and give the next then.
    return holdsUntilTakenBack ? 2 : UsesWithin(gameSeconds, pace);
  }
  const double life = slot.param1 + slot.param2 + slot.param3 + slot.param4;
  return std::min(UsesWithin(gameSeconds, pace), UsesWithin(life, pace) + 1);
}

int EntriesAtOnce(const CardSkillRow* skill, double pace, double gameSeconds,
                  bool holdsUntilTakenBack) {
  if (!skill) return 0;
  int entries = 0;
  for (const Slot& slot : SlotsOf(*skill)) {
    entries += EntriesOf(*skill, slot) * StandingOf(slot, pace, gameSeconds, holdsUntilTakenBack);
  }
  return entries;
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

int AssistsPerDeath(PackedTables& tables, const structure::Player& player, double gameSeconds,
                    double shortestSkillSeconds) {
  int entries = 0;
  for (const CardSkillRow* skill : HeroSkillsOf(tables, player)) {
    entries += EntriesAtOnce(skill, shortestSkillSeconds, gameSeconds, true);
  }
  for (const int cardId : DeckOf(player)) {
    entries += EntriesAtOnce(CardSkillOf(tables, cardId),
                             ShortestCooldown(tables, player, cardId, shortestSkillSeconds),
                             gameSeconds, false);
  }
  return entries;
}

int CardHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
              double gameSeconds, double shortestSkillSeconds) {
  int heals = 0;
  for (const int cardId : DeckOf(player)) {
    const CardSkillRow* skill = CardSkillOf(tables, cardId);
    if (!skill) continue;
    // A use that hits through its effect's collider hits as often as its record counts.
    const int hits = std::max(1, skill->effect_count);
    const int reach = ReachOf(plan, player, skill->target);
    const int direct =
        HasEffect(skill, {SKILL_LIFE, SKILL_LIFE_RATIO, SKILL_REPAIR}) ? hits * reach : 0;
    // An area's entry heals whoever stands in it, of either team.
    const int overTime = CountOf(skill, {SKILL_LIFE, SKILL_SET_LIFE, SKILL_AROUND_PARMANENT_HEAL,
                                         SKILL_REMOTE_HEAL_OVER_TIME}) *
                         ReachOf(plan, player, TARGET_NONE);
    if (direct + overTime == 0) continue;
    heals +=
        CardUses(tables, player, cardId, gameSeconds, shortestSkillSeconds) * (direct + overTime);
  }
  return heals;
}

int ActionHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
                double gameSeconds, double shortestSkillSeconds) {
  const HeroRow* hero = HeroOf(tables, player);
  const CardSkillRow* action = hero ? tables.Find(&CardSkillRow::id, hero->action_id) : nullptr;
  if (!action) return 0;
  int heals = 0;
  for (const Slot& slot : SlotsOf(*action)) {
    if (slot.type != AS_CONTINUE_HEAL && slot.type != AS_CONTINUE_SKILLPOW_HEAL) continue;
    const double pulse = std::max<double>(slot.param1, shortestSkillSeconds);
    heals += ReachOf(plan, player, action->target) * (UsesWithin(gameSeconds, pulse) - 1);
  }
  return heals;
}

int HeroSkillHeals(PackedTables& tables, const RoomPlan& plan, const structure::Player& player,
                   double gameSeconds, double shortestSkillSeconds) {
  const int pacedUses = UsesWithin(gameSeconds, shortestSkillSeconds);
  int heals = 0;
  for (const CardSkillRow* skill : KitOf(tables, player)) {
    if (!skill) continue;
    for (const Slot& slot : SlotsOf(*skill)) {
      if (slot.type == SKILL_REZIRI) heals += pacedUses;
      if (slot.type != SKILL_HERO_HEAL_AURA) continue;
      // Each hero in the aura, a tick each interval while it lasts, from each use.
      const int uses = HeroSkillUses(tables, plan, player, gameSeconds).value_or(pacedUses);
      const double interval = std::max<double>(slot.param3, shortestSkillSeconds);
      const int ticks =
          std::min(UsesWithin(gameSeconds, interval), uses * UsesWithin(slot.param1, interval));
      heals += ReachOf(plan, player, skill->target) * ticks;
    }
  }
  return heals;
}

int HeroActions(PackedTables& tables, const structure::Player& player, double gameSeconds,
                double shortestSkillSeconds) {
  const HeroRow* hero = HeroOf(tables, player);
  if (!hero || !tables.Find(&CardSkillRow::id, hero->action_id)) return 0;
  return UsesWithin(gameSeconds, shortestSkillSeconds);
}

int AttributeChanges(PackedTables& tables, const structure::Player& player, double gameSeconds,
                     double shortestSkillSeconds) {
  std::vector<int> attributes;
  for (const int cardId : DeckOf(player)) {
    const CardRow* card = tables.Find(&CardRow::id, cardId);
    const int attribute = card ? card->attr_type : 0;
    if (std::ranges::count(attributes, attribute) == 0) attributes.push_back(attribute);
  }
  // The hero begins with no card's attribute: one attribute is a change at its first equip.
  if (attributes.size() == 1) return attributes.front() == 0 ? 0 : 1;
  return attributes.empty() ? 0 : UsesWithin(gameSeconds, shortestSkillSeconds);
}

std::optional<int64_t> MostLife(PackedTables& tables, const RoomPlan& plan,
                                const structure::Player& player) {
  if (!HeroOf(tables, player) || DeckOf(player).empty()) return std::nullopt;
  // A card's life grows from its least to its most with its level; the hero's too, and a form
  // that a hero takes for a while has a row of its own.
  double cards = 0;
  for (const int cardId : DeckOf(player)) {
    if (const CardRow* card = tables.Find(&CardRow::id, cardId)) {
      cards += std::max({0.0f, card->life_min, card->life_max});
    }
  }
  double hero = 0;
  for (const HeroRow& row : tables.Rows<HeroRow>()) {
    hero = std::max<double>({hero, row.life_min, row.life_max});
  }
  const double medals =
      std::max(1.0, MedalRatio(tables, player, MEDAL_LIFE_LIMIT01, MEDAL_LIFE_LIMIT05, false));
  const double rules = plan.clock ? plan.clock->lifeFactor : 1;
  // Far more than any count of a score holds, and far less than a sum of them could go round.
  constexpr double kMostCounted = 1e15;
  const double life = std::ceil(cards * hero * medals * rules);
  return static_cast<int64_t>(std::isfinite(life) ? std::clamp(life, 0.0, kMostCounted)
                                                  : kMostCounted);
}

}  // namespace varnex::standin::PlayLimits
