#pragma once

#include <vector>

#include "engine/base/files.h"
#include "masterdata/records/rows/general_rows.h"

namespace varnex {

// A copy of this build's packed content whose tunables hold these rows in place of those of their
// names, for a stand-in that serves a test other figures than the sample's. The client of the test
// process reads its own tables, which SetTunable changes.
class TunedContent {
 public:
  explicit TunedContent(const std::vector<TunableRow>& rows);

  const Path& Location() const { return m_folder.Location(); }

 private:
  TemporaryFolder m_folder;
};

}  // namespace varnex
