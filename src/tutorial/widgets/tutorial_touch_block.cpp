#include "tutorial/widgets/tutorial_touch_block.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcTutorialTouchBlock::SetBlockMode(TutorialTouchBlockMode mode) {
  m_mask->SetActive(mode != TutorialTouchBlockMode::None);
}

void AcTutorialTouchBlock::Describe(Schema<AcTutorialTouchBlock>& schema) {
  schema.VARNEX_FIELD(m_mask).Required();
}
VARNEX_COMPONENT(AcTutorialTouchBlock);

}  // namespace varnex
