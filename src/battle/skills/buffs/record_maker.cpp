/*
 * Finds which skill of a hero a record belongs to by following the links between skill records in
 * the master tables. Of starts from each card's record, then from the hero's own three, and
 * LeadsTo widens the list of ids with what each record's slots point to until the wanted one turns
 * up. The list is both the queue of the search and the memory of what was seen. An aura spread by
 * a teammate is tried last.
 */
#include "battle/skills/buffs/record_maker.h"

#include <algorithm>
#include <vector>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/skill_param_growth.h"
#include "battle/players/stats/battle_hero_real.h"
#include "engine/base/math.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex::RecordMaker {
namespace {

using namespace MASTER_CARD_ID;

// No chain of records in the tables is longer; a loop of them ends here too.
constexpr size_t kMostRecordsOfASkill = 32;

// 0 stands for no record. Leaving out ids already listed keeps records that point at each other
// from being walked again: 7 leading to 8 and 8 back to 7 ends after two.
void Add(int recordId, std::vector<int>& ids) {
  if (recordId != 0 && std::ranges::count(ids, recordId) == 0) ids.push_back(recordId);
}

void AddFormsAction(float heroId, std::vector<int>& ids) {
  if (const auto form = AcMasterDataHero::GetById(ToInt(heroId))) Add(form->action_id, ids);
}

// The buffs that a random buff draws from.
void AddRandomBuffs(std::vector<int>& ids) {
  // Without this row in the tables there is nothing to draw from, and no parameter is read.
  if (!AcMasterDataAll::GetById("RANDOM_BUFF_IDS")) return;
  for (int param = 1; param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    Add(ToInt(TunableOf({"RANDOM_BUFF_IDS", param})), ids);
  }
}

// The records that one slot of `record` leads to.
void AddLedTo(const AcMasterDataCardSkillRecord& record,
              const AcMasterDataCardSkillRecord::Slot& slot, std::vector<int>& ids) {
  switch (slot.type) {
    case SKILL_CALL_ANOTHER_RECORD:
      // The two ends are ids here and not a range, so nothing between them is added; equal ends
      // add one record.
      Add(ToInt(slot.param1Min), ids);
      Add(ToInt(slot.param1Max), ids);
      break;
    case SKILL_COUNTER_ATTACK: Add(ToInt(slot.param3), ids); break;
    case AS_WIRE_GEAR:
      // This gear's further attacks are found by their place in the table: record 100 leads to 101
      // and 102.
      Add(record.id + 1, ids);
      Add(record.id + 2, ids);
      break;
    case SKILL_MODE_CHANGE_NH_SG:
    case SKILL_MODE_CHANGE_NH_AS:
    case SKILL_HERO_MODE_CHANGE_NH_BK:
    case SKILL_HERO_MODE_CHANGE_13:
      AddFormsAction(slot.param2Min, ids);
      AddFormsAction(slot.param2Max, ids);
      break;
    case SKILL_HERO_RANDOM_BUFF: AddRandomBuffs(ids); break;
    default: break;
  }
}

// Whether the records of `ids` are or lead to `recordId`.
bool LeadsTo(std::vector<int> ids, int recordId) {
  // The list grows while it is walked, so it is gone through by index with its size read afresh;
  // iterators would break when it reallocates. It is taken by value, which leaves the caller's
  // list alone.
  for (size_t i = 0; i < ids.size() && i < kMostRecordsOfASkill; ++i) {
    // Compared before the lookup, so an id that has no row in the table can still match.
    if (ids[i] == recordId) return true;
    const auto record = AcMasterDataCardSkill::GetById(ids[i]);
    if (!record) continue;
    for (int slot = 1; slot <= AcMasterDataCardSkillRecord::kSlotCount; ++slot) {
      AddLedTo(*record, record->GetSlot(slot), ids);
    }
  }
  return false;
}

// Whether a hero skill of the hero's team that hands every member an aura of its own is that
// record: each member then gives the aura's silences in its own name.
bool SpreadsToItsTeam(int recordId, const AcBattleHeroControl& hero) {
  const auto record = AcMasterDataCardSkill::GetById(recordId);
  if (!record || !record->HasSkillType(SKILL_HERO_SILENT_AURA)) return false;
  const auto team = AcBattlePlayerManager::GetTeamMemberList(hero.Hero()->GroupId(), false);
  return std::ranges::any_of(team, [&](const Ptr<AcBattlePlayer>& member) {
    // Only a member's hero skill counts here, not its passive, action or cards.
    return member && member->BattleHeroReal() &&
           member->BattleHeroReal()->HeroSpecialParamGrowth()->RecordId() == recordId;
  });
}

}  // namespace

std::optional<Maker> Of(int recordId, const AcBattleHeroControl& hero) {
  if (recordId == 0) return std::nullopt;
  if (const Ptr<AcCardDeck>& deck = hero.BattlePlayer()->CardDeckLink()) {
    for (const Ptr<AcCardReal>& card : deck->CardRealList()) {
      const Ptr<AcSkillParamGrowth>& skill = card ? card->SkillParamGrowth() : nullptr;
      // The first card in the deck's order wins if several lead to the record. The pointer is
      // borrowed and lasts only as long as the card does.
      if (skill && LeadsTo({skill->RecordId()}, recordId)) return Maker{.card = card.get()};
    }
  }
  const AcBattleHeroReal& real = hero.HeroReal();
  std::vector<int> own;
  for (const Ptr<AcSkillParamGrowth>& skill :
       {real.HeroSpecialParamGrowth(), real.HeroPassiveParamGrowth(),
        real.HeroActionParamGrowth()}) {
    if (skill) Add(skill->RecordId(), own);
  }
  if (LeadsTo(std::move(own), recordId)) return Maker{};
  return SpreadsToItsTeam(recordId, hero) ? std::optional<Maker>(Maker{}) : std::nullopt;
}

}  // namespace varnex::RecordMaker
