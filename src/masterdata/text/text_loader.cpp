/*
 * Ties the loaded state of one text group to a component's start and destruction, by handing its
 * group index to the static requests of AcMasterDataText.
 */
#include "masterdata/text/text_loader.h"

#include "engine/scene/schema.h"
#include "masterdata/text/text_table.h"

namespace varnex {

void AcMasterDataTextLoader::Describe(Schema<AcMasterDataTextLoader>& schema) {
  schema.VARNEX_FIELD(isLoadOnStart);
  schema.VARNEX_FIELD(isReleaseOnDestroy);
  schema.VARNEX_FIELD(m_loadingTextGroup);
}
VARNEX_COMPONENT(AcMasterDataTextLoader);

void AcMasterDataTextLoader::Load() { AcMasterDataText::RequestLoad(m_loadingTextGroup); }

bool AcMasterDataTextLoader::IsReady() const {
  return AcMasterDataText::IsTextReady(m_loadingTextGroup);
}

// With the flag off, nothing is requested here and the group waits for a call to Load().
void AcMasterDataTextLoader::OnStart() {
  if (isLoadOnStart) Load();
}

void AcMasterDataTextLoader::OnDestroy() {
  if (isReleaseOnDestroy) AcMasterDataText::RequestRelease(m_loadingTextGroup);
}

}  // namespace varnex
