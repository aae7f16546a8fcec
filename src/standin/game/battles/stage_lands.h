#pragma once

#include <map>
#include <vector>

#include "standin/standin.h"

namespace varnex::standin {

// The ids of each battle stage's lands, as the stage's packed scene places them, read once.
class StageLands : public Service {
 public:
  explicit StageLands(Standin& standin) : m_standin(standin) {}

  // Throws a ContentError for a stage whose scene places no land.
  const std::vector<int>& Of(int stageId);

 private:
  Standin& m_standin;
  std::map<int, std::vector<int>> m_lands;
};

}  // namespace varnex::standin
