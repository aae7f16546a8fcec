#pragma once

#include <vector>

#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

namespace varnex {

// A component on a hero's object that receives action messages which the battle does not handle.
class IActionPacketHandler {
 public:
  virtual ~IActionPacketHandler() = default;

  virtual std::vector<battle::ACTION_ID> SupportedActionIds() const = 0;
  virtual void Handle(const battle::MltAction& action) = 0;
};

// A component whose state travels in its hero's snapshot.
class ISynchronizableHeroComponent {
 public:
  virtual ~ISynchronizableHeroComponent() = default;

  virtual void PrepareSync(structure::SyncHeroInfo& info) = 0;
  virtual void ApplySync(const structure::SyncHeroInfo& info) = 0;
};

}  // namespace varnex
