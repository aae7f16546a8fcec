#pragma once

#include "assets/ui/tween_list.h"
#include "battle/hud/hud_bar.h"
#include "engine/scene/component.h"

namespace varnex {

class UiText;

// Presents a single battle's challenge. The battle begins when the player has closed it.
class AcBattleGuiChallengeStart final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiChallengeStart>& schema);

  void Open();
  void Close();
  void OnCreate() override;

 private:
  enum class EState { None, Opening, Open, Closing, Close };

  void OnClosed();

  TweenList m_twListOpen;
  // Played backwards.
  TweenList m_twListClose;
  Ref<UiText> m_txtChallenge;
  EState m_state = EState::None;
};

}  // namespace varnex
