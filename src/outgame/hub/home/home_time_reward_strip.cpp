// SNSHomeView: the time-reward button's slots, count-down and start effects.

#include <algorithm>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/time_reward_extensions.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "protocol/structure/time_reward.h"

namespace varnex::Main::Sns {
namespace {

using Network::WebSocket::ServerDateTime;
using State = structure::TimeReward::State;

// Winning more than this still plays 6 effects; at the gap below, the last of them starts after
// 2.5 seconds.
constexpr int kMostStartEffects = 6;
constexpr float kStartEffectGap = 0.5f;
constexpr AnimName kFinishState("Finish");

// Shows the effect after its delay, and removes it when its animation has finished.
Routine PlayStartEffect(Ref<SceneObject> effect, Ref<Animator> animator, float delay) {
  co_await Seconds(delay);
  effect->SetActive(true);
  co_await Until([&] {
    return !animator || !animator->Object().IsActive() ||
           animator->CurrentState().IsName(kFinishState);
  });
  Destroy(effect);
}

}  // namespace

void SNSHomeView::UpdateTop() {
  // Nothing saved reads as 0 and makes no effects.
  const int won = AcSave::LoadHomeValue<int>(ESaveId::HomeNewTimeRewardNum, 0);
  if (won <= 0) return;
  // The count is cleared before the effects are made, as every refresh of the hub comes through
  // here and would play the same wins again. With 9 wins saved, 6 effects are made and the other 3
  // are dropped, not kept for later.
  AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum, 0);
  CreateTimeRewardStart(std::min(won, kMostStartEffects));
}

// The hub refreshes before it is shown, when a player comes back to it: the effects are made at
// once, and their delays count from when the hub shows.
void SNSHomeView::CreateTimeRewardStart(int effectNum) {
  const Home::TimeRewardStart& start = m_Home.m_TimeRewardStart;
  if (!start.m_Root || !start.m_EffectTemplate) return;
  for (int i = 0; i < effectNum; ++i) {
    SceneObject& effect = Instantiate(*start.m_EffectTemplate, start.m_Root);
    // The copy stays hidden until its own delay in PlayStartEffect has passed.
    effect.SetActive(false);
    m_startEffectsToPlay.emplace_back(effect);
  }
  // While the hub is inactive the effects wait in m_startEffectsToPlay, and OnEnable starts them.
  if (Object().IsActive()) PlayTimeRewardStarts();
}

void SNSHomeView::PlayTimeRewardStarts() {
  // Effects that their routines have destroyed leave empty references, which are dropped here so
  // that the list doesn't grow with each visit.
  std::erase_if(m_startEffects, [](const Ref<SceneObject>& played) { return !played; });
  // Taking the whole queue at once leaves it empty, so a second call can't start the same effects
  // twice.
  const std::vector<Ref<SceneObject>> effects = std::exchange(m_startEffectsToPlay, {});
  for (size_t i = 0; i < effects.size(); ++i) {
    if (!effects[i]) continue;
    SceneObject& effect = *effects[i];
    // The delay follows the position in the queue: the first effect starts at 0, the second at 0.5
    // and the third at 1 second. An effect that is gone leaves its gap unused.
    StartRoutine(PlayStartEffect(effect, effect.GetComponentInChildren<Animator>(),
                                 static_cast<float>(i) * kStartEffectGap));
    // Kept so that TakeAwayTimeRewardStarts can remove the effects that are still playing.
    m_startEffects.push_back(effects[i]);
  }
}

// With false the ordered list stays as it is and only the numbers and the count-down are drawn
// again.
void SNSHomeView::UpdateTimeReward(bool isUpdateList) {
  if (isUpdateList) {
    const DateTime now = ServerDateTime::Now();
    std::vector<Ptr<structure::TimeReward>> list;
    for (const auto& slot : CacheData::ObservableUserData::TimeReward().List()) {
      if (slot->state == State::WAITING || slot->state == State::OPENED) list.push_back(slot);
    }
    const auto untilDone = [now](const Ptr<structure::TimeReward>& slot) {
      return (ServerDateTime::FromString(slot->completedDate) - now).Ticks();
    };
    // The soonest to finish comes first, as the count-down and FirstTimeReward look only at the
    // front. A date already past gives negative ticks and sorts ahead of the running ones; equal
    // dates keep the order of the user data.
    std::ranges::stable_sort(list, std::less(), untilDone);
    m_OrderedTimeRewardList = std::move(list);
  }
  const SNSHomeView::TimeReward strip = m_ButtonManager->TimeReward();
  strip.m_SlotNumUse->SetText(std::to_string(m_OrderedTimeRewardList.size()));
  const auto& user = CacheData::ObservableUserData::User();
  strip.m_SlotNumMax->SetText(
      std::to_string(user ? AcMasterDataAccount::TimeRewardSlot(*user) : 0));
  UpdateTimeRewardCountDown();
}

void SNSHomeView::UpdateTimeRewardCountDown() {
  const SNSHomeView::TimeReward strip = m_ButtonManager->TimeReward();
  if (m_OrderedTimeRewardList.empty()) {
    strip.m_Badge->Object().SetActive(false);
    strip.m_CoundDownText->Object().SetActive(false);
    strip.m_CoundDownBar->SetFillAmount(0);
    return;
  }
  const structure::TimeReward& first = *m_OrderedTimeRewardList.front();
  const DateTime end = TimeReward_Extensions::EndDate(first);
  const TimeSpan total = end - TimeReward_Extensions::StartDate(first);
  const TimeSpan left = end - ServerDateTime::Now();
  // An opened slot counts as finished whatever its dates say, and so does a waiting one whose time
  // has just run out.
  const bool isCounting = first.state != State::OPENED && left.Ticks() > 0;
  strip.m_Badge->Object().SetActive(!isCounting);
  strip.m_CoundDownText->Object().SetActive(isCounting);
  if (!isCounting) {
    strip.m_CoundDownBar->SetFillAmount(1);
    return;
  }
  strip.m_CoundDownText->SetText(HubRules::TimeRewardLeftText(left));
  // The bar fills as time passes: a 4-hour slot with 1 hour left has a share of 0.25 and a bar of
  // 0.75. A slot without length gives a full bar, and the clamp holds the bar at 0 when more time
  // is left than the slot's whole length.
  const double share = total.TotalSeconds() > 0 ? left.TotalSeconds() / total.TotalSeconds() : 0;
  strip.m_CoundDownBar->SetFillAmount(std::clamp(static_cast<float>(1 - share), 0.0f, 1.0f));
}

void SNSHomeView::RemoveTimeRewardItemById(int id) {
  const auto found = std::ranges::find(m_OrderedTimeRewardList, id, &structure::TimeReward::index);
  // An id that isn't listed changes nothing, not even the widgets.
  if (found == m_OrderedTimeRewardList.end()) return;
  m_OrderedTimeRewardList.erase(found);
  // False keeps the list just shortened, instead of building it again from the cached user data.
  UpdateTimeReward(false);
}

// Their routines ended with the hub's object; the effects leave with them.
void SNSHomeView::TakeAwayTimeRewardStarts() {
  for (const Ref<SceneObject>& effect : std::exchange(m_startEffects, {})) {
    if (effect) Destroy(effect);
  }
}

Ptr<structure::TimeReward> SNSHomeView::FirstTimeReward() const {
  return m_OrderedTimeRewardList.empty() ? nullptr : m_OrderedTimeRewardList.front();
}

}  // namespace varnex::Main::Sns
