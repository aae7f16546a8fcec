/*
 * Queues popup requests by player and shows them through two pools, one for buffs and one for
 * debuffs. The static Emit only stores a request; a routine for that player waits for the battle
 * to run, then takes requests in order and spaces out those that show. Popups go back to their
 * pool by being suspended, so an inactive popup is a free one. Each late update moves the visible
 * popups with their heroes and then lets the younger make room for the older.
 */
#include "battle/skills/buffs/battle_gui_buff_debuff_popup_manager.h"

#include <iterator>

#include "battle/presentation/screen_clearance.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// An effect type without a row gives an empty text, which Show takes to mean that it has no popup.
std::string PopupText(int affectType) {
  using namespace MASTER_CARD_ID;
  struct Wording {
    TextKey text;
    // Shorter lists are filled up with zeros, so type 0 has to be refused below or it would match
    // the first row's padding. A row of more than six types needs a larger array.
    std::array<int, 6> affectTypes;
  };
  constexpr Wording kWordings[] = {
      {TEXT_ID_BATTLE(1767988762), {SKILL_STAN}},
      {TEXT_ID_BATTLE(2515281185), {SKILL_SILENT, SKILL_SILENT_SUICIDE}},
      {TEXT_ID_BATTLE(3764903541),
       {SKILL_UP_ATTACK, SKILL_SET_UP_ATTACK, SKILL_KILL_COUNT_UP_ATTACK, SKILL_PINCH_UP_ATTACK,
        SKILL_TIMER_UP_ATTACK, SKILL_HERO_FREEZE_TIME_BUF}},
      {TEXT_ID_BATTLE(2968166819),
       {SKILL_UP_DEFENCE, SKILL_SET_UP_DEFENCE, SKILL_TIMER_UP_DEFENCE, SKILL_UP_DEFENCE_WEIGHT}},
      {TEXT_ID_BATTLE(3298121534), {SKILL_UP_SPEED, SKILL_SET_UP_SPEED, SKILL_TIMER_UP_SPEED}},
      {TEXT_ID_BATTLE(3298324026), {SKILL_UP_TIME, SKILL_SET_UP_TIME}},
      {TEXT_ID_BATTLE(2010349332),
       {SKILL_DOWN_ATTACK, SKILL_SET_DOWN_ATTACK, SKILL_TIMER_DOWN_ATTACK}},
      {TEXT_ID_BATTLE(116593892),
       {SKILL_DOWN_DEFENCE, SKILL_SET_DOWN_DEFENCE, SKILL_TIMER_DOWN_DEFENCE}},
      {TEXT_ID_BATTLE(1767805853),
       {SKILL_DOWN_SPEED, SKILL_SET_DOWN_SPEED, SKILL_TIMER_DOWN_SPEED}},
      {TEXT_ID_BATTLE(1768008345), {SKILL_DOWN_TIME, SKILL_SET_DOWN_TIME}},
      {TEXT_ID_BATTLE(3255800196), {SKILL_FLASH, SKILL_FLASH_SUICIDE}}};
  for (const Wording& wording : kWordings) {
    if (affectType != 0 && std::ranges::count(wording.affectTypes, affectType) > 0) {
      return AcMasterDataText::GetText(wording.text);
    }
  }
  return {};
}

}  // namespace

using Manager = AcBattleGuiBuffDebuffPopupManager;

void Manager::Describe(Schema<Manager>& schema) {
  schema.VARNEX_FIELD(m_mainCamera);
  schema.VARNEX_FIELD(m_pfbBuff).Required();
  schema.VARNEX_FIELD(m_pfbDebuff).Required();
  schema.VARNEX_FIELD(m_colBuffLowLevel);
  schema.VARNEX_FIELD(m_colDebuffLowLevel);
  schema.VARNEX_FIELD(m_interval);
  schema.VARNEX_FIELD(m_InitCacheObjectNum);
  // After the popups have followed their heroes and the damage numbers have given way.
  schema.UpdateOrder(UpdateOrder::kWorldLabels + 2);
}
VARNEX_COMPONENT(AcBattleGuiBuffDebuffPopupManager);

void Manager::OnCreate() {
  Singleton::OnCreate();
  // Each round adds one popup to both pools, so the default of 2 makes four, suspended so that
  // TakePopup finds them free.
  for (int i = 0; i < m_InitCacheObjectNum; ++i) {
    AddPopup(true).Suspend();
    AddPopup(false).Suspend();
  }
}

bool Manager::Emit(int playerId, SceneObject* hero, int affectType) {
  if (!IsValid() || !hero) return false;
  Manager& self = *Instance();
  // True means queued, not shown. The entry is made before its routine starts, because ServeQueue
  // looks it up with at(), and only a new entry starts a routine, so a player never has two.
  const auto [queue, isNew] = self.m_queueDic.try_emplace(playerId);
  if (isNew) self.StartRoutine(self.ServeQueue(playerId));
  queue->second.push_back({hero, affectType});
  return true;
}

Routine Manager::ServeQueue(int playerId) {
  co_await Until(AcBattleUtility::IsBattleRunning);
  // This reference lives across the waits: a std::map keeps its elements in place when others are
  // added, and no entry is erased.
  std::deque<AcRequest>& queue = m_queueDic.at(playerId);
  while (true) {
    co_await Until([&] { return !queue.empty(); });
    const bool isShown = Show(queue.front());
    // Show reads the request by reference, so it is removed only afterwards.
    queue.pop_front();
    // Effects without a popup do not hold up the next by the interval. At 0.2 s, three buffs
    // queued together appear at about 0, 0.2 and 0.4 s.
    co_await Seconds(isShown ? m_interval : 0);
  }
}

bool Manager::Show(const AcRequest& request) {
  // The text is looked up before a popup is taken, so that an effect without one wakes nothing.
  std::string text = PopupText(request.BuffDebuffType);
  if (text.empty()) return false;
  const bool isBuff =
      AcBattleUtility::GetBuffOrDebuff(request.BuffDebuffType) == EBuffOrDebuff::Buff;
  Popup& popup = TakePopup(isBuff);
  if (!popup.Emit(request.TfParent, m_mainCamera ? m_mainCamera.Get() : App::MainCamera(),
                  std::move(text), isBuff ? m_colBuffLowLevel : m_colDebuffLowLevel)) {
    // The hero may have gone while the request waited. TakePopup has already activated the popup,
    // so it must be put back; the request still counts as shown and its interval is waited out.
    popup.Suspend();
  }
  return true;
}

std::vector<Manager::Popup*> Manager::FollowedOldestFirst() {
  std::vector<Popup*> shown;
  for (const Pool* pool : {&m_CachedBuffObjects, &m_CachedDebuffObjects}) {
    for (Popup* popup : *pool) {
      if (!popup->IsActive()) continue;
      // Following comes before the visibility test, since it can suspend a popup whose life is
      // over or whose hero is out of view. A popup that has already followed in this frame is not
      // moved on twice.
      popup->Follow();
      if (popup->IsShown()) shown.push_back(popup);
    }
  }
  // The least life left counts as the oldest, which relies on both prefabs having the same
  // duration: with 1.5 s each, 0.3 s left goes before 1.2 s. Ties keep pool order, buffs first.
  std::ranges::stable_sort(shown, {}, &Popup::RemainingLife);
  return shown;
}

// Heroes thrown about and the camera's swings bring plates and numbers onto a text as it rises,
// after it started clear of them: it moves off them, the plates as they now stand, the numbers
// that have given way already and the older texts, so that the younger gives way.
void Manager::OnLateUpdate() {
  const std::vector<Popup*> shown = FollowedOldestFirst();
  if (shown.empty()) return;
  // AddPopup puts the popups under this object, so its rectangle is the one that their boxes are
  // measured in.
  const UiRect& space = UiRect::Of(Object());
  std::vector<Rect> blocks = ScreenClearance::BeyondTheScreen(space);
  std::ranges::copy(ScreenClearance::FromScreen(space, AskNotice<TextObstaclesShown>({}).plates),
                    std::back_inserter(blocks));
  std::vector<Rect> settled = ScreenClearance::FromScreen(space, AskNotice<NumbersShown>({}));
  for (Popup* popup : shown) {
    popup->GiveWay(blocks, settled);
    // Added only after the popup has moved, so the next ones avoid its final place: the first
    // gives way to numbers alone, the second to numbers and the first.
    settled.push_back(popup->Box());
  }
}

Manager::Popup& Manager::AddPopup(bool isBuff) {
  Popup& popup = Instantiate(isBuff ? *m_pfbBuff : *m_pfbDebuff, &Object());
  (isBuff ? m_CachedBuffObjects : m_CachedDebuffObjects).emplace_back(popup);
  return popup;
}

Manager::Popup& Manager::TakePopup(bool isBuff) {
  const Pool& pool = isBuff ? m_CachedBuffObjects : m_CachedDebuffObjects;
  const auto idle = std::ranges::find_if(pool, [](const Popup* each) { return !each->IsActive(); });
  // A pool with no free popup grows by one and never shrinks. At the default 1.5 s of life and 0.2
  // s interval, one player alone can have about eight showing.
  Popup& popup = idle == pool.end() ? AddPopup(isBuff) : **idle;
  popup.Resume();
  return popup;
}

}  // namespace varnex
