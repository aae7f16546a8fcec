#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeTopEntryCircle;
class CompeTopMatchingManager;
class CompeTopPushManager;
class CompeTopState;
class CompeTopTabMenu;

// The room's main button, whose meaning follows the phase and the player's part: join, cancel the
// join, dissolve, queue for battles, leave the queue, or a grey queue button.
class CompeTopMainButton final : public Component {
 public:
  enum class EActionButtonType {
    Entry,
    CancelEntry,
    Dissolve,
    Matching,
    CancelMatching,
    InactiveMatching
  };

  static void Describe(Schema<CompeTopMainButton>& schema);

  void UpdateView(const Ptr<CompeTopState>& aState);
  EActionButtonType ActionType() const { return m_type; }

 private:
  void SetupActionBtn(EActionButtonType type);
  void Join();
  void CancelJoin();
  void Dissolve();
  void StartMatching();
  void StopMatching();
  int RoomId() const;

  Ref<CompeTopPushManager> m_pushManager;
  Ref<CompeTopMatchingManager> m_matchingManager;
  Ref<CompeTopTabMenu> m_tabMenu;
  Ref<CompeTopEntryCircle> m_entryCircle;
  Ref<UiButton> m_btnAction;
  Ref<UiButton> m_btnCancel;
  Ref<UiText> m_txtBtnAction;
  Ref<UiText> m_txtBtnCancel;
  std::vector<Ref<SceneObject>> m_joinBtnEffect;
  Ptr<CompeTopState> m_state;
  Subscription m_actionBtnDisposable;
  EActionButtonType m_type = EActionButtonType::InactiveMatching;
};

// A button of the developer's builds that the room hides.
class CompeTopBtnForceMatching final : public Component {
 public:
  static void Describe(Schema<CompeTopBtnForceMatching>& schema);
  void OnStart() override { Object().SetActive(false); }

 private:
  Ref<UiButton> m_btnForceMatching;
};

}  // namespace varnex::Main::Competition
