/*
 * SetSystemMessage appends to the instance's queue, and OnUpdate starts at most one message a
 * frame from its front. The animator's progress is the only sign that the banner is free.
 */
#include "lobby/ui/root/lobby_gui_system_message.h"

#include "engine/anim/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcLobbyGuiSystemMessage::Describe(Schema<AcLobbyGuiSystemMessage>& schema) {
  schema.VARNEX_FIELD(m_animSystemMessage).Required();
  schema.VARNEX_FIELD(m_txtSystemMessage).Required();
}

VARNEX_COMPONENT(AcLobbyGuiSystemMessage);

void AcLobbyGuiSystemMessage::SetSystemMessage(const std::string& message) {
  if (IsValid()) Instance()->m_queueMessage.push_back(message);
}

const std::string& AcLobbyGuiSystemMessage::ShownMessage() const {
  return m_txtSystemMessage->Text();
}

// The next banner waits until the last one has played to its end.
void AcLobbyGuiSystemMessage::OnUpdate() {
  if (m_queueMessage.empty()) return;
  // The normalized time is below 1 until the state has played through once.
  if (m_animSystemMessage->CurrentState(0).normalizedTime < 1) return;
  // The text changes before the trigger, so the banner plays with its new words.
  m_txtSystemMessage->SetText(m_queueMessage.front());
  m_queueMessage.pop_front();
  m_animSystemMessage->SetTrigger(kPlayTrigger);
}

}  // namespace varnex
