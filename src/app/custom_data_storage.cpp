/*
 * Reads named numbers from a component's fields and looks them up by exact name.
 */
#include "app/custom_data_storage.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcCustomDataStorage::FloatPair::Describe(Schema<FloatPair>& schema) {
  schema.VARNEX_FIELD(Name).Required();
  schema.VARNEX_FIELD(Value);
}

void AcCustomDataStorage::Describe(Schema<AcCustomDataStorage>& schema) {
  schema.VARNEX_FIELD(floatValues);
}
VARNEX_COMPONENT(AcCustomDataStorage);

float AcCustomDataStorage::Get(std::string_view name, float defaultValue) const {
  // Searches from the front, so a later duplicate is never reached. A stored 0 is returned as 0;
  // the default serves only for a missing name.
  const auto found = std::ranges::find(floatValues, name, &FloatPair::Name);
  return found == floatValues.end() ? defaultValue : found->Value;
}

}  // namespace varnex
