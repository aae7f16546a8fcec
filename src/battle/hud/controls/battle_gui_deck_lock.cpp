#include "assets/ui/ui_tween_group.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/deck_control.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "core/lc_behaviour.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

constexpr std::array<int, 6> SkillDisabledDebuffIds{MASTER_CARD_ID::SKILL_SILENT,
                                                    MASTER_CARD_ID::SKILL_SILENT_SUICIDE,
                                                    MASTER_CARD_ID::SKILL_FREEZE,
                                                    MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_ONI,
                                                    MASTER_CARD_ID::SKILL_HERO_TURRET_MOVE_MYSELF,
                                                    MASTER_CARD_ID::SKILL_DISABLE_ATTACK};

// How long a lock lasts, in seconds.
struct LockTime {
  float remaining = 0;
  float total = 0;
};

std::optional<LockTime> CurrentLock() {
  if (!DeckControl::IsInputLocked()) return std::nullopt;
  if (const float left = Flow().InputPenaltyTimer(); left > 0) {
    const float length = Flow().InputPenaltyLength();
    return length > 0 ? LockTime{left, length} : LockTime{};
  }
  const AcBattleHero& hero = *AcBattlePlayerManager::GetBattlePlayerForcus()->HeroLink();
  if (const BuffDebuffPtr debuff = hero.GetLongestBuffDebuff(SkillDisabledDebuffIds)) {
    // One without an end keeps the bar full.
    return debuff->Duration < 0 ? LockTime{1, 1}
                                : LockTime{debuff->RemainingTime(), debuff->Duration};
  }
  if (!AcBattleTimeScaleManager::IsFreezeTime()) return std::nullopt;
  return LockTime{AcBattleTimeScaleManager::FreezeTimeTimer(),
                  AcBattleTimeScaleManager::FreezeTimeDuration()};
}

// Covers the deck while the hero cannot use cards, with a bar for the time that is left.
class AcBattleGuiDeckLock final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiDeckLock>& schema);

 private:
  void _onAwake() override {
    m_twgrpRoot.Initialize();
    m_goRoot->SetActive(false);
  }

  void OnUpdate() override {
    const std::optional<LockTime> lock = CurrentLock();
    if (lock && !m_goRoot->IsActiveSelf()) {
      m_twgrpRoot.Play(true);
      m_elapsedTimeFadeOut = 0;
    }
    HudHelpers::Show(m_goRoot, lock.has_value());
    if (!lock) return;

    m_imgBar->SetFillAmount(lock->total > 0 ? lock->remaining / lock->total : 0);
    const bool isEnding = lock->remaining < m_fadeDuration;
    m_elapsedTimeFadeOut = isEnding ? m_elapsedTimeFadeOut + AcGameTimer::Game().deltaTime() : 0;
    m_canvasGroup->SetAlpha(1 - m_elapsedTimeFadeOut / m_fadeDuration);
  }

  Ref<SceneObject> m_goRoot;
  Ref<UiImage> m_imgBar;
  AcUiTweenGroup m_twgrpRoot;
  Ref<UiGroup> m_canvasGroup;
  float m_fadeDuration = 0.3f;
  float m_elapsedTimeFadeOut = 0;
};

}  // namespace

void AcBattleGuiDeckLock::Describe(Schema<AcBattleGuiDeckLock>& schema) {
  schema.VARNEX_FIELD(m_goRoot).Required();
  schema.VARNEX_FIELD(m_imgBar).Required();
  schema.VARNEX_FIELD(m_twgrpRoot);
  schema.VARNEX_FIELD(m_canvasGroup).Required();
  schema.VARNEX_FIELD(m_fadeDuration);
}
VARNEX_COMPONENT(AcBattleGuiDeckLock);

}  // namespace varnex
