#pragma once

#include "core/singleton.h"
#include "engine/scene/component.h"

namespace varnex {

// Opens the settings menu, and keeps the chat out of its way.
class AcBattleGuiMenuButton final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiMenuButton>& schema);

  void OnButtonMenu();
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool m_isOpen = false;
};

// Hands the own hero to the AI, and takes it back. One who watches a battle has no hero to hand
// over, and is not offered it.
class AcBattleGuiAiButton final : public Singleton<AcBattleGuiAiButton> {
 public:
  static void Describe(Schema<AcBattleGuiAiButton>& schema);

  void OnButtonAi();
  void OnStart() override;
};

// The battle tutorial's skip button, which is never offered.
class AcBattleGuiTutorialSkipButton final : public Singleton<AcBattleGuiTutorialSkipButton> {
 public:
  static void Describe(Schema<AcBattleGuiTutorialSkipButton>& schema);

  // Hides it, whatever the flag.
  static void SetIsEnable(bool isEnabled);
  void OnButtonSkip();
  void OnStart() override { SetIsEnable(false); }
};

}  // namespace varnex
