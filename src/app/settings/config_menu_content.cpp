/*
 * Binds the settings rows' open and close operations to the schema and lets the developer's row
 * delete itself.
 */
#include "app/settings/config_menu_content.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcConfigMenuContentBase::Describe(Schema<AcConfigMenuContentBase>& schema) {
  schema.VARNEX_OPERATION(Open);
  schema.VARNEX_OPERATION(Close);
}

void AcConfigMenuDebugContent::Describe(Schema<AcConfigMenuDebugContent>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
}

void AcConfigMenuDebugContent::_onStart() {
  AcConfigMenuContentBase::_onStart();
  // Takes away the whole scene object, not just this component.
  Destroy(&Object());
}

}  // namespace varnex
