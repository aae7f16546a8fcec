/*
 * Turns an effect into music, a shout at the caster's place or a notice, chosen by skill type;
 * other types do nothing. Most of it happens during the call, but the cherry pie starts routines
 * on the caster whose remarks follow later.
 */
#include "app/audio/audio_manager.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/chat_notices.h"
#include "battle/rules/skill/skill_cast.h"
#include "engine/base/random.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/sound/sound_tables.h"
#include "protocol/structure/hero.h"

// The effects that change only music, sounds and chat.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Effect = SkillCast::Effect;

constexpr int kCherryPieRemarks = 3;

// The theme of the worn costume goes first. A costume without a record, or with a bgm_id of 0,
// falls back to the theme of the hero.
int ThemeOf(const AcBattleHeroControl& hero) {
  const AcHeroReal& real = *hero.HeroReal().HeroRealLink();
  const auto costume = AcMasterDataHeroVariation::GetByHeroIdAndVariationId(
      hero.HeroId(), real.HeroInfo()->costumeNo);
  return costume && costume->bgm_id != 0 ? costume->bgm_id : real.HeroRecordLink()->bgm_id;
}

// When the hero's own theme is not asked for, the track is found by the file name in the skill
// record's file_hit.
void ChangeMusic(const SkillCast& cast, bool toOwnTheme) {
  AcAudioManager::PlayBgm(toOwnTheme ? AcMasterDataSoundBgm::GetById(ThemeOf(cast.caster))
                                     : AcMasterDataSoundBgm::GetByFileName(cast.Record().file_hit));
}

Routine CallOutNumber(int userId, int least, int most) {
  // Each routine draws its own wait, so the remarks of one cast do not all appear at the same
  // moment.
  co_await Seconds(Random::Value());
  // The upper bound is raised by one so that `most` itself can be drawn: 1 and 6 give a number
  // from 1 to 6.
  RaiseNotice<Remarked>(std::to_string(Random::Range(least, most + 1)), userId);
}

void ServeCherryPie(const SkillCast& cast, const Effect& effect) {
  const int userId = AcBattlePlayerManager::GetBattlePlayerOwnerUserId();
  // The numbers are raised only on the device of the player who cast it, and not in a replay or
  // while spectating. The shout below stands outside this test, so everyone hears it.
  if (cast.attack.owner->Id() == userId && !AcBattleController::IsReplayOrSpectate()) {
    for (int i = 0; i < kCherryPieRemarks; ++i) {
      cast.caster.StartRoutine(CallOutNumber(userId, ToInt(effect.param1), ToInt(effect.param2)));
    }
  }
  AcAudioManager::PlaySe3D("se_hero_dq00_shout", cast.body.Position());
}

}  // namespace

void CastFlourish(SkillCast& cast, const Effect& effect) {
  switch (effect.skillType) {
    case SKILL_CHANGE_BGM: ChangeMusic(cast, ToInt(effect.param1) == 1); break;
    case SKILL_CHAT_COLOR_PINK: RaiseNotice<ChatTurnedPink>(); break;
    case SKILL_CHAT_COLOR_ORANGE: RaiseNotice<ChatTurnedOrange>(effect.param1); break;
    case SKILL_BULWARK_BARRIER:
      AcAudioManager::PlaySe3D("se_common00_bulwark_shout01", cast.body.Position());
      break;
    case SKILL_CHERRY_PIE: ServeCherryPie(cast, effect); break;
    default: break;
  }
}

}  // namespace varnex
