#pragma once

#include <string>

#include "core/game_enums.h"

namespace varnex::AcResourcePath {

// The built-in icon of an attribute; empty for none.
inline std::string GetAttributeIcon(EAttributeType aAttribute) {
  switch (aAttribute) {
    case EAttributeType::Fire: return "Common/ui_cmn_icon_type_fire00";
    case EAttributeType::Water: return "Common/ui_cmn_icon_type_water00";
    case EAttributeType::Tree: return "Common/ui_cmn_icon_type_tree00";
    default: return "";
  }
}

}  // namespace varnex::AcResourcePath
