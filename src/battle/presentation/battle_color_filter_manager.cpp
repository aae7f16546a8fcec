/*
 * Drives the colour grading effect from at most one running request, held in m_work. Request drops
 * what this screen should not see, and Admit then restarts the running work, turns the newcomer
 * away or leaves it in m_reqQueue. OnUpdate takes the waiting request once m_work is empty and
 * steps it until it has faded back to the default grading. An interruption is only a flag: the
 * running request still fades out before the next one begins.
 */
#include "battle/presentation/battle_color_filter_manager.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/presentation/battle_color_filter_request.h"
#include "battle/rules/battle_controller.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "core/time/lc_timer.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleColorFilterManager::Describe(Schema<AcBattleColorFilterManager>& schema) {
  schema.VARNEX_FIELD(m_colorEffect).Required();
}
VARNEX_COMPONENT(AcBattleColorFilterManager);

namespace {

// LOCAL passes for the owner's own screen, and also where there is no manual player, as nobody's
// view is then singled out. TEAM passes for the same group, for a viewer whose group is 0, and for
// a request that names no group.
bool IsForThisScreen(const BattleColorFilter& request) {
  if (request.extent == BattleColorFilterExtent::LOCAL) {
    const Ref<AcBattleHeroControl> own = AcBattleController::GetManualPlayer();
    return !own || own->UserId() == request.owner_id;
  }
  if (request.extent != BattleColorFilterExtent::TEAM || request.group_id == EGroupId::None)
    return true;
  const int ownGroup = AcBattleController::GetLocalPlayerGroupId();
  return ownGroup == 0 || ownGroup == static_cast<int>(request.group_id);
}

}  // namespace

void AcBattleColorFilterManager::Request(const Ptr<BattleColorFilter>& request) {
  if (IsValid() && request && IsForThisScreen(*request)) Instance()->Admit(request);
}

void AcBattleColorFilterManager::Admit(const Ptr<BattleColorFilter>& request) {
  const Ptr<BattleColorFilter> running = m_work.req;
  // With both tables equal there is nothing to swap, so the new request takes over at once. Its
  // timer starts at 0 while blendAmount goes on from its present value, without a fade between the
  // two.
  if (running && !m_work.is_interrupt && running->lut_tex == request->lut_tex &&
      running->blend_tex == request->blend_tex) {
    m_work = {request};
    return;
  }
  // Priority counts only while the running request is within its time. Against a running 110 a new
  // 200 is dropped, while a new 100 or another 110 interrupts. Once the time is over the old one
  // is fading anyway, and any newcomer may wait.
  if (running && m_work.timer <= running->time) {
    if (running->priority < request->priority) return;
    m_work.is_interrupt = true;
  }
  // There is one place to wait, so a later request replaces an earlier one there.
  m_reqQueue = request;
}

void AcBattleColorFilterManager::Finish(const Ptr<BattleColorFilter>& request) {
  if (!IsValid() || !request) return;
  AcBattleColorFilterManager& self = *Instance();
  if (self.m_work.req == request) self.m_work.is_interrupt = true;
}

void AcBattleColorFilterManager::SetDefault(float amount, const Ptr<Texture>& lutTexture) {
  if (!IsValid()) return;
  AcBattleColorFilterManager& self = *Instance();
  self.m_defaultColorFilterAmount = amount;
  self.m_defaultLutTex = lutTexture;
  // Tells OnStart to leave these values alone when SetDefault was called before it.
  self.m_isSetDefault = true;
  // A running request has put its own second table on the effect.
  if (self.m_work.req) return;
  self.m_defaultBlendTex = self.m_colorEffect->blendLut;
  self.m_colorEffect->blendAmount = amount;
  self.m_colorEffect->lut = lutTexture;
}

void AcBattleColorFilterManager::OnStart() {
  if (!m_isSetDefault) SetDefault(m_colorEffect->blendAmount, m_colorEffect->lut);
}

void AcBattleColorFilterManager::OnUpdate() {
  // The exchange empties the queue, so a request is run once.
  if (!m_work.req) m_work = {std::exchange(m_reqQueue, nullptr)};
  if (!m_work.req) return;
  const LiTimer& clock = AcGameTimer::System();
  // Cleared here and not in StepWork, which holds a reference into m_work.req until it returns.
  if (StepWork(m_work.req->ignore_time_scale ? clock.unscaledDeltaTime() : clock.deltaTime()))
    m_work = {};
}

// Moves blendAmount one frame onward, first towards the request's amount, then towards the
// default. The tables go back only when the amount has settled, so that the picture does not jump.
bool AcBattleColorFilterManager::StepWork(float deltaTime) {
  // The approach only nears its goal; this is less than a step of the picture's colours.
  constexpr float kSettled = 0.002f;
  const BattleColorFilter& request = *m_work.req;
  ColorGradingEffect& effect = *m_colorEffect;
  // The tables are put on in the first step. A request with a time of 0 skips this and goes
  // straight to the fade back.
  if (m_work.timer == 0 && request.time > 0) {
    if (request.lut_tex) effect.lut = request.lut_tex;
    effect.blendLut = request.blend_tex;
  }
  const bool holds = m_work.timer < request.time && !m_work.is_interrupt;
  if (holds && request.useCurve) {
    // The curve is read at elapsed seconds, not at a fraction of the time.
    effect.blendAmount = request.curve.Evaluate(m_work.timer);
  } else {
    effect.blendAmount = AcGameUtility::CalcInterpolation(
        effect.blendAmount, holds ? request.target_amount : m_defaultColorFilterAmount,
        holds ? request.begin_inter : request.end_inter, deltaTime);
  }
  m_work.timer += deltaTime;
  // With a default of 0, an amount of 0.001 ends the request and 0.01 needs another frame.
  if (holds || std::abs(effect.blendAmount - m_defaultColorFilterAmount) > kSettled) return false;
  effect.blendAmount = m_defaultColorFilterAmount;
  effect.lut = m_defaultLutTex;
  effect.blendLut = m_defaultBlendTex;
  return true;
}

}  // namespace varnex
