/*
 * Keeps one web view base for the whole program and puts it in place of the placeholder in texts.
 */
#include "masterdata/text/web_addresses.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {

namespace WebAddresses {
namespace {

struct Base {
  std::string address;
};

}  // namespace

void SetWebViewBase(std::string address) { Global<Base>().address = std::move(address); }

// Refers to the shared string itself, so a later SetWebViewBase changes what a kept reference
// reads.
const std::string& WebViewBase() { return Global<Base>().address; }

std::string Resolve(std::string_view text) {
  return ReplaceAll(text, "{WEBVIEW_URL}", WebViewBase());
}

std::string OfText(TEXT_GROUP_INDEX group, TextId id) {
  return AcMasterDataText::IsTextReady(group) ? Resolve(OptionalText(group, id)) : "";
}

}  // namespace WebAddresses

}  // namespace varnex
