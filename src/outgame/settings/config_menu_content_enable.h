#pragma once

#include "core/lc_behaviour.h"

namespace varnex {

// Says in which places a row or a group of the settings menu shows: the home, each kind of battle,
// and in the lobby for the room's host or its guests. It hides its object at start where it does
// not belong.
class AcConfigMenuContentEnable final : public LcBehaviour {
 public:
  struct IsEnableLobbyProperty {
    static void Describe(Schema<IsEnableLobbyProperty>& schema);

    bool IsVisible() const;
    bool IsEnableHostOnly() const { return host && !guest; }

    bool host = true;
    bool guest = true;
  };

  static void Describe(Schema<AcConfigMenuContentEnable>& schema);

  bool IsVisible() const;
  bool IsEnableLobbyHostOnly() const { return m_isEnableLobby.IsEnableHostOnly(); }

 protected:
  void _onAwake() override;
  void _onStart() override;

 private:
  void Apply();
  // Whether a direct child is a visible row or group.
  bool IsAnyChildVisible() const;
  bool IsVisibleHere() const;

  bool m_isEnableMain = true;
  bool m_isEnableSingleBattle = true;
  bool m_isEnableMultiBattle = true;
  bool m_isEnableReplay = true;
  bool m_isEnableTrial = true;
  bool m_isEnableTutorial = true;
  bool m_isEnableSpectate = true;
  bool m_isEnableARReplay = true;
  IsEnableLobbyProperty m_isEnableLobby;
  bool m_checkChildContentEnable = false;
};

}  // namespace varnex
