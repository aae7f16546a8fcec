#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"

namespace varnex {

class Animator;
class UiText;

// The banner of system messages: they play one after another, in the order they came.
class AcLobbyGuiSystemMessage final : public Singleton<AcLobbyGuiSystemMessage> {
 public:
  static constexpr const char* kPlayTrigger = "PlaySystemMessage";

  static void Describe(Schema<AcLobbyGuiSystemMessage>& schema);

  // Queues it; safe without a banner in the scene.
  static void SetSystemMessage(const std::string& message);
  size_t QueuedCount() const { return m_queueMessage.size(); }
  const std::string& ShownMessage() const;

  void OnUpdate() override;

 private:
  Ref<Animator> m_animSystemMessage;
  Ref<UiText> m_txtSystemMessage;
  std::deque<std::string> m_queueMessage;
};

}  // namespace varnex
