/*
 * Keeps the id list and the silence map in step, and runs the clock behind IsRefused, which
 * restarts whenever a listed player is heard.
 */
#include "net/battle/real_players.h"

namespace varnex {

void RealPlayers::Add(int userId) {
  if (m_silences.try_emplace(userId, 0.0f).second) m_ids.push_back(userId);
}

void RealPlayers::Remove(int userId) {
  std::erase(m_ids, userId);
  m_silences.erase(userId);
}

void RealPlayers::Advance(float deltaTime) {
  // With nobody listed the clock is held at 0, so a host alone is not refused.
  m_sinceAnyone = m_ids.empty() ? 0 : m_sinceAnyone + deltaTime;
  if (!m_isCounting) return;
  for (auto& [userId, silence] : m_silences) silence += deltaTime;
}

void RealPlayers::NoteHeard(int userId) {
  const auto found = m_silences.find(userId);
  if (found == m_silences.end()) return;
  found->second = 0;
  m_sinceAnyone = 0;
}

void RealPlayers::SetRefusalTime(float seconds) {
  m_refusalTime = seconds;
  m_sinceAnyone = 0;
}

}  // namespace varnex
