#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "engine/base/event.h"

namespace varnex {

enum class EWindowState { Close, Opening, Open, Closing };

// Opens and closes a panel with tween groups 0 and 1. The panel starts hidden.
class ResultPanel final : public Component {
 public:
  static void Describe(Schema<ResultPanel>& schema);

  void Open();
  // Open in two steps, for a panel that fills itself first: shown and opening, then faded in.
  void StartOpening();
  void PlayOpening() { Play(kOpen); }
  // These do nothing to a panel that is closed; Close also leaves one that is closing alone.
  void Close();
  void CloseAtOnce();

  EWindowState State() const { return m_windowState; }
  bool IsOpen() const { return m_windowState == EWindowState::Open; }
  bool IsOpenOrOpening() const { return IsOpen() || m_windowState == EWindowState::Opening; }
  // Whether it has been open and is closed again.
  bool IsDone() const { return m_wasOpened && m_windowState == EWindowState::Close; }

  void OnCreate() override;

 private:
  enum EOpenCloseIndex { kOpen, kClose };

  void Play(EOpenCloseIndex group);
  void Hide();

  AcTweenTarget m_twTarget;
  AcUiTweenGroupList m_twGroupList;
  EWindowState m_windowState = EWindowState::Close;
  bool m_wasOpened = false;
};

}  // namespace varnex
