#pragma once

#include <string>

#include "engine/scene/component.h"

namespace varnex {

class UiButton;

namespace Main::Util {
class CorrectedInputField;
}

// The line on which a member types: it keeps to its limits, checks the words and the length, and
// sends; its send button waits out the cooldown of typed lines.
class AcLobbyGuiChatInput final : public Component {
 public:
  static constexpr int kDefaultLineLimit = 10;
  static constexpr int kDefaultCharacterLimit = 60;

  static void Describe(Schema<AcLobbyGuiChatInput>& schema);

  void Init();
  void InputFieldActivate();
  // Empties and closes the input, and shows the tabs again.
  void OnBack();

  // The limits cut a typed text: its first lines, then its first characters.
  static std::string Limited(std::string text, int lineLimit, int characterLimit);

  void OnStart() override;

 private:
  std::string Text() const;
  void SetText(const std::string& text);
  void RefreshSendButton();
  void OnChanged(const std::string& text);
  void Send();
  bool IsValid(const std::string& text);

  Ref<Main::Util::CorrectedInputField> m_inputChat;
  Ref<UiButton> m_btnSubmitChat;
  Ref<UiButton> m_btnBack;
  Ref<SceneObject> m_goTabRoot;
  Ref<UiButton> m_btnInputFieldArea;
  int m_chatLineLimit = kDefaultLineLimit;
  int m_chatCharacterLimit = kDefaultCharacterLimit;
  bool m_isRestrictChat = false;
};

}  // namespace varnex
