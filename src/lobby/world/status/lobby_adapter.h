#pragma once

#include "engine/scene/component.h"

namespace varnex {

// A battle gate of the lounge, where members gather to leave together for a battle or a lounge
// of their own.
class AcLobbyAdapter final : public Component {
 public:
  static void Describe(Schema<AcLobbyAdapter>& schema);

  int AdapterId() const { return m_adapterId; }

 private:
  int m_adapterId = 0;
};

}  // namespace varnex
