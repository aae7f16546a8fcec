#pragma once

#include "engine/scene/component.h"
#include "masterdata/records/text_id.h"

namespace varnex {

// Keeps one text group loaded for as long as its screen lives.
class AcMasterDataTextLoader : public Component {
 public:
  static void Describe(Schema<AcMasterDataTextLoader>& schema);

  bool isLoadOnStart = true;
  bool isReleaseOnDestroy = true;
  TEXT_GROUP_INDEX m_loadingTextGroup = TEXT_GROUP_INDEX::MAX;

  void Load();
  bool IsReady() const;

  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace varnex
