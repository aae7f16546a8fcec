#pragma once

#include "core/game_enums.h"

namespace varnex {

// A part of an effect that takes its team's colour. The owner is set afterwards, if at all.
class ITeamColorEffectHandler {
 public:
  virtual ~ITeamColorEffectHandler() = default;
  virtual void SetTeamColor(EGroupId group) = 0;
  virtual void SetOwnerUserId(int /*userId*/) {}
};

// A component that is recoloured when its owner changes sides in the lobby, which finds it in the
// scene.
class ILobbyTeamColorChange {
 public:
  virtual ~ILobbyTeamColorChange() = default;
  virtual void SetTeamColor(EGroupId group) = 0;
  virtual int OwnerUserId() const = 0;
};

// A component that answers to both.
class TeamColorReceiver : public ITeamColorEffectHandler, public ILobbyTeamColorChange {
 public:
  void SetTeamColor(EGroupId group) override = 0;
  void SetOwnerUserId(int userId) final { m_ownerUserId = userId; }
  int OwnerUserId() const final { return m_ownerUserId; }

 private:
  int m_ownerUserId = 0;
};

}  // namespace varnex
