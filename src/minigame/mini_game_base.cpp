#include "minigame/mini_game_base.h"

#include "engine/base/time.h"
#include "minigame/mini_game_body.h"

namespace varnex {

void minigame::Buttons::Set(BTN_ID button, bool held) {
  m_held = held ? m_held | Bit(button) : m_held & ~Bit(button);
}

void minigame::Buttons::Latch() { m_atStepBefore = std::exchange(m_atStep, m_held); }

bool minigame::Buttons::IsKeyOnTrig(uint32_t flg) const {
  return (m_atStep & flg) == flg && (m_atStepBefore & flg) == 0;
}

bool minigame::Buttons::IsKeyOffTrig(uint32_t flg) const {
  return (m_atStep & flg) == 0 && (m_atStepBefore & flg) == flg;
}

Routine minigame::ShownSeconds(Ref<Component> shown, float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) co_await ShownStep(*shown);
}

const minigame::Buttons& AcMiniGameBase::Keys() const { return m_body->Keys(); }

bool AcMiniGameBase::IsMatchName(const std::string& name) const {
  return Object().Name().find(name) != std::string::npos;
}

}  // namespace varnex
