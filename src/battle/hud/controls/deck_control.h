#pragma once

#include "core/lc_behaviour.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

class AcBattleGuiDeckCardImage;
class AcSkillParamGrowth;
class UiButton;

// What the card slots and the hero button share: a drag up aims a skill, a drag down readies the
// control's other use (equipping, taunting), and turning back by the same distance puts either
// away.
class DeckControl : public LcBehaviour, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<DeckControl>& schema);

  // The own hero is silenced, frozen, berserk or penalised, or time stands still.
  static bool IsInputLocked();

  // Drops whatever gesture is under way.
  void CancelCardSkill();

  void OnPointerDown(PointerEvent& event) final;
  void OnDrag(PointerEvent& event) final;
  void OnPointerUp(PointerEvent& event) final;

 protected:
  enum class ECardOperationState {
    None,
    Select,
    SkillSetup,
    SkillExec,
    SkillRunning,
    SkillCancel,
    DownSetup,
    DownCancel
  };

  // The distance, in pixels of the screen, that a drag must pass.
  explicit DeckControl(float threshold) : m_threshold(threshold) {}

  virtual bool AcceptsPress() const = 0;
  virtual bool AcceptsDrag() const = 0;
  virtual bool AcceptsDownGesture() const { return true; }
  // Absent while the control is empty.
  virtual Ptr<AcSkillParamGrowth> Skill() const = 0;
  virtual int RangeId() const = 0;
  virtual void PrepareSkill() = 0;
  virtual void AbortSkill() = 0;
  virtual void OpenDownInfo() = 0;
  // The finger lets go in SkillSetup, or in DownSetup; each sets the state that follows.
  virtual void ReleaseSkill() = 0;
  virtual void ReleaseDown() = 0;

  void CancelIfUnderWay();
  // Takes an aimed skill back.
  void PutSkillAway();
  void CloseRange() const;

  Ref<UiButton> m_btn;
  Ref<AcBattleGuiDeckCardImage> m_cardImage;
  ECardOperationState m_cardOperationState = ECardOperationState::None;

 private:
  static bool TakesInput();
  // Whether the finger has come back far enough from the furthest point that it reached.
  bool HasTurned(float y, float outward);
  void AimSkill();
  void ReadyDown();
  void CloseInfo();

  float m_threshold;
  std::optional<int> m_fingerId;
  float m_dragTurnY = 0;
  bool m_isInfoOpen = false;
};

}  // namespace varnex
