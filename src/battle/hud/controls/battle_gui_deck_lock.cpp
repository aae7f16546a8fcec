/*
 * Covers the deck while input is locked and shows the time left as a bar. On each update
 * CurrentLock picks the one lock to show, and OnUpdate opens the cover, fills the bar or closes
 * the cover to match. Whether the cover is open is read from the root object's active flag, while
 * Fade keeps its own flag and clock for thinning out the cover near the end.
 */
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
#include "engine/base/math.h"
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

// The order of the checks decides which of several locks is shown: the input penalty, then the
// hero's longest disabling debuff, then frozen time. No value means no cover, while a zero
// LockTime means a cover with an empty bar.
std::optional<LockTime> CurrentLock() {
  // A debuff or frozen time alone does not bring up the cover; the deck's input must be locked as
  // well.
  if (!DeckControl::IsInputLocked()) return std::nullopt;
  if (const float left = Flow().InputPenaltyTimer(); left > 0) {
    const float length = Flow().InputPenaltyLength();
    return length > 0 ? LockTime{left, length} : LockTime{};
  }
  const AcBattleHero& hero = *AcBattlePlayerManager::GetBattlePlayerForcus()->HeroLink();
  // For an endless debuff the remaining 1 also keeps the fade away, as long as m_fadeDuration is
  // not above 1; the default is 0.3.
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
    Close();
  }

  void OnUpdate() override {
    const std::optional<LockTime> lock = CurrentLock();
    // Open falls through to the code below, so the bar is right on the very frame the cover
    // appears.
    if (!m_goRoot->IsActiveSelf()) {
      if (!lock) return;
      Open();
    }
    if (!lock) return Close();
    // With 1.5 of 3 seconds left the bar is half full. A total of zero gives an empty bar instead
    // of a division by zero.
    m_imgBar->SetFillAmount(lock->total > 0 ? lock->remaining / lock->total : 0);
    Fade(lock->remaining);
  }

  void Open() {
    m_twgrpRoot.Play(true);
    HudHelpers::Show(m_goRoot, true);
    // Close left the alpha at 0, so without this the reopened cover would stay invisible.
    StopFade();
  }

  void Close() {
    HudHelpers::Show(m_goRoot, false);
    m_isFadingOut = false;
    m_canvasGroup->SetAlpha(0);
  }

  // The fade starts at full alpha on the frame that the lock's end comes within its length, and
  // loses the frame's share from the next one on.
  void Fade(float remaining) {
    if (!m_isFadingOut) {
      if (remaining < m_fadeDuration) StartFade();
      return;
    }
    // A new or longer lock can take over during the fade. If the time left jumps from 0.1 to 2
    // seconds, the cover returns to full alpha and may fade again later.
    if (remaining >= m_fadeDuration) return StopFade();
    // The fade has its own clock instead of using the time left. A lock first seen 0.1 seconds
    // before its end therefore starts at full alpha and has come down to about 0.67 when Close
    // hides it.
    m_elapsedTimeFadeOut += AcGameTimer::Game().deltaTime();
    m_canvasGroup->SetAlpha(Clamp01(1 - m_elapsedTimeFadeOut / m_fadeDuration));
  }

  void StartFade() {
    // Resets the clock and alpha first, so that a second fade does not go on from where the last
    // one stopped.
    StopFade();
    m_isFadingOut = true;
  }

  void StopFade() {
    m_isFadingOut = false;
    m_elapsedTimeFadeOut = 0;
    m_canvasGroup->SetAlpha(1);
  }

  Ref<SceneObject> m_goRoot;
  Ref<UiImage> m_imgBar;
  AcUiTweenGroup m_twgrpRoot;
  Ref<UiGroup> m_canvasGroup;
  float m_fadeDuration = 0.3f;
  bool m_isFadingOut = false;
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
