// Actions that equip and play cards. They succeed even if the hero then refuses the card.

#include "battle/ai/bot_task.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/cards/card_deck.h"
#include "common/game_utility.h"
#include "engine/base/random.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex::bots {
namespace {

using namespace MASTER_CARD_ID;
using AcGameDefine::IsRangeSlotNo;
using Reach = Field<"Range", float, 10>;

constexpr int kAnyShape = 0;

// Callers pass search results straight in. A slot number out of range means that no card was
// found, and it fails the task here before it can reach the hero.
bool Play(Bot& bot, int slotNo) {
  if (!IsRangeSlotNo(slotNo)) return false;
  bot.control.SkillAttack(slotNo, 0, false);
  return true;
}

// No types means any.
int PickCard(const Bot& bot, const std::vector<int>& skillTypes) {
  // Neither the shape nor the range restricts this search, so only the types narrow it.
  return bot.player.GetUsableCardSlotNoRandom(kAnyShape, kLargestFloat, false, skillTypes);
}

// The flag picks which side of the range counts. The LEqual task passes false, the QEqual and
// GEqual ones pass true, and false with kLargestFloat amounts to no limit.
bool PlayDamageCard(Bot& bot, int shape, float range, bool isOverRange) {
  return Play(bot, bot.player.GetUsableCardSlotNoRandom(shape, range, isOverRange,
                                                        {SKILL_DAMAGE, SKILL_LARGE_DAMAGE}));
}

// Lists the slots in ascending order whose card is present, not cooling down and accepted by the
// test. A card without a BattleCardSystem has no cooldown to wait for and counts as ready. The
// test never sees an empty slot.
template <class Test>
std::vector<int> ReadySlots(const Bot& bot, Test test) {
  std::vector<int> slots;
  for (int slotNo = 0; slotNo < AcGameDefine::CARD_DECK_SLOT_NUM; ++slotNo) {
    const Ptr<AcCardReal> card = bot.player.GetCardReal(slotNo);
    if (!card || (card->BattleCardSystem() && card->BattleCardSystem()->IsCoolDown())) continue;
    if (test(*card)) slots.push_back(slotNo);
  }
  return slots;
}

// Each flag admits one skill state. The draw is then over cards and not over flags: with UseGuard
// and UseSupport set, two ready guard cards and one support card make a list of three to pick
// from.
bool PlayByState(Bot& bot, Field<"UseFrontAttack", bool> front,
                 Field<"UseFrontAreaAttack", bool> frontArea, Field<"UseLongAttack", bool> ranged,
                 Field<"UseAreaAttack", bool> area, Field<"UseGuard", bool> guard,
                 Field<"UseSupport", bool> support, Field<"UseSetup", bool> setup) {
  const std::vector<int> slots = ReadySlots(bot, [&](const AcCardReal& card) -> bool {
    // A card without a skill record is treated as state 0 instead of being dereferenced.
    switch (card.MdCardSkillRecordLink() ? card.MdCardSkillRecordLink()->skill_state : 0) {
      case STATE_FRONTATTACK00: return front;
      case STATE_FRONTATTACK01: return frontArea;
      case STATE_AREAATTACK: return area;
      case STATE_LONGATTACK: return ranged;
      case STATE_SUPPORT: return support;
      case STATE_GUARD: return guard;
      case STATE_SET: return setup;
      default: return false;
    }
  });
  // An empty list has nothing to pick from, so this check has to come first.
  return !slots.empty() && Play(bot, Random::Pick(slots));
}

void AddSkills() {
  AddTask("BtActSkill", [](Bot& bot) { return Play(bot, PickCard(bot, {})); });
  AddTask("BtActSkillBuff", [](Bot& bot) {
    return Play(bot, PickCard(bot, {SKILL_UP_ATTACK, SKILL_UP_DEFENCE, SKILL_UP_DEFENCE_WEIGHT,
                                    SKILL_UP_SPEED}));
  });
  AddTask("BtActSkillDamage",
          [](Bot& bot) { return PlayDamageCard(bot, kAnyShape, kLargestFloat, false); });
  AddTask("BtActSkillDamageLEqual",
          [](Bot& bot, Reach reach) { return PlayDamageCard(bot, kAnyShape, reach, false); });
  AddTask("BtActSkillDamageQEqual",
          [](Bot& bot, Reach reach) { return PlayDamageCard(bot, kAnyShape, reach, true); });
  AddTask("BtActSkillDamageShapeAroundRangeGEqual", [](Bot& bot, Reach reach) {
    return PlayDamageCard(bot, AcGameDefine::AREA_CIRCLE, reach, true);
  });
  AddTask("BtActSkillByCardId", [](Bot& bot, Field<"CardId", int> cardId) {
    // Of several copies of the card, the one in the lowest slot is played.
    const auto slots = ReadySlots(bot, [&](const AcCardReal& card) { return card.Id() == cardId; });
    return !slots.empty() && Play(bot, slots.front());
  });
  AddTask("BtActSkillBySkillState", PlayByState);
  AddTask("BtActSpecial", [](Bot& bot) {
    bot.control.Skills().SpecialAttack(0, kZero, kZero);
    return true;
  });
}

bool EquipAttribute(Bot& bot, EAttributeType attribute) {
  // Having the attribute already is a success, and no card is equipped again.
  if (bot.player.GetCurrentEquipAttribute() == attribute) return true;
  const int slotNo = bot.player.GetAttributeSlotNo(attribute);
  if (IsRangeSlotNo(slotNo)) bot.EquipCard(slotNo);
  return IsRangeSlotNo(slotNo);
}

bool EquipAgainstTarget(Bot& bot, bool settlesForDraw) {
  const Ptr<AcBattlePlayer> enemy = bot.TargetEnemyOf(bot.group);
  if (!enemy) return false;
  const EAttributeType theirs = enemy->GetCurrentEquipAttribute();
  // Equipping is a side effect of the test, so the order matters: the enemy's own attribute is
  // tried only if no card has the better one. Without a target enemy, the task has failed before
  // this.
  return EquipAttribute(bot, AcGameUtility::GetDisadvantageAttributeType(theirs)) ||
         (settlesForDraw && EquipAttribute(bot, theirs));
}

void AddEquipping() {
  // Succeeds even when no card is usable, whereas the two tasks below fail if they find no fitting
  // card.
  AddTask("BtActEquipRandom", [](Bot& bot) {
    const int slotNo = PickCard(bot, {});
    if (IsRangeSlotNo(slotNo)) bot.EquipCard(slotNo);
    return true;
  });
  AddTask("BtActEquipWin", [](Bot& bot) { return EquipAgainstTarget(bot, false); });
  AddTask("BtActEquipWinDraw", [](Bot& bot) { return EquipAgainstTarget(bot, true); });
}

// The initializer does the work: it hands over both groups during static initialization, since
// nothing outside this namespace can call them.
const bool kRegistered = AddTaskGroups({AddSkills, AddEquipping});

}  // namespace
}  // namespace varnex::bots
