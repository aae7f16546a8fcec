#pragma once

#include <string>
#include <string_view>

#include "masterdata/records/text_id.h"

namespace varnex {

// Texts that are web addresses write "{WEBVIEW_URL}" for a base that authentication supplies.
namespace WebAddresses {

void SetWebViewBase(std::string address);
const std::string& WebViewBase();

std::string Resolve(std::string_view text);
// Empty for id 0 and while the group is not loaded.
std::string OfText(TEXT_GROUP_INDEX group, TextId id);

}  // namespace WebAddresses

}  // namespace varnex
