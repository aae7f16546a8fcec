#include "engine/ui/layout.h"

#include "engine/scene/schema.h"

namespace varnex {

void UiLayout::Describe(Schema<UiLayout>& schema) {
  schema.Field("kind", &UiLayout::kind);
  schema.Field("padding", &UiLayout::padding);
  schema.Field("gap", &UiLayout::gap);
  schema.Field("align", &UiLayout::align);
  schema.Field("justify", &UiLayout::justify);
  schema.Field("columns", &UiLayout::columns);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiLayout);

void UiLayoutItem::Describe(Schema<UiLayoutItem>& schema) {
  schema.Field("min_size", &UiLayoutItem::minSize);
  schema.Field("preferred_size", &UiLayoutItem::preferredSize);
  schema.Field("max_size", &UiLayoutItem::maxSize);
  schema.Field("grow", &UiLayoutItem::grow);
  schema.Field("aspect", &UiLayoutItem::aspect);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiLayoutItem);

}  // namespace varnex
