/*
 * Tests multi-button triggers on two masks, the buttons held now and those kept by Latch, and
 * waits out a time that runs only while an object is shown.
 */
#include "minigame/mini_game_base.h"

#include "engine/base/time.h"
#include "minigame/mini_game_body.h"

namespace varnex {

void minigame::Buttons::Set(BTN_ID button, bool held) {
  m_curPressBtn = held ? m_curPressBtn | Bit(button) : m_curPressBtn & ~Bit(button);
}

// If A (4) is latched before B (8) goes down, mask 12 does not trigger: m_prePressBtn & 12 is 4.
bool minigame::Buttons::IsKeyOnTrig(uint32_t flg) const {
  return (m_curPressBtn & flg) == flg && (m_prePressBtn & flg) == 0;
}

bool minigame::Buttons::IsKeyOffTrig(uint32_t flg) const {
  return (m_curPressBtn & flg) == 0 && (m_prePressBtn & flg) == flg;
}

Routine minigame::ShownSeconds(Ref<Component> shown, float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) co_await ShownStep(*shown);
}

const minigame::Buttons& AcMiniGameBase::Keys() const { return m_body->Keys(); }

bool AcMiniGameBase::IsMatchName(const std::string& name) const {
  return Object().Name().find(name) != std::string::npos;
}

}  // namespace varnex
