/*
 * Turns launch addresses into parsed entries of one global collection. OnCreate passes the launch
 * setting to Receive, which drops an address that starts with none of targetSchemes and adds the
 * rest through Parse. The collection and the first-time flag are global, so they outlast a single
 * component.
 */
#include "platform/services/url_scheme_receiver.h"

#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/base/url.h"
#include "engine/scene/schema.h"

namespace varnex::UrlScheme {
namespace {

struct Received {
  ReactiveCollection<UrlSchemeReceiver::ParsedData> collection;
  bool isInitialize = false;
};

std::string_view QueryOf(std::string_view url) {
  // The fragment goes first, so that a "?" behind "#" does not start a query.
  url = url.substr(0, url.find('#'));
  const size_t mark = url.find('?');
  return mark == std::string_view::npos ? "" : url.substr(mark + 1);
}

}  // namespace

void UrlSchemeReceiver::Describe(Schema<UrlSchemeReceiver>& schema) {
  schema.VARNEX_FIELD(targetSchemes).Required();
}
VARNEX_COMPONENT(UrlSchemeReceiver);

UrlSchemeReceiver::ParsedData UrlSchemeReceiver::ParsedData::Parse(std::string url) {
  ParsedData parsed{.Raw = std::move(url)};
  for (const std::string& piece : Split(QueryOf(parsed.Raw), '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() < 2 || parts[0].empty()) continue;
    const std::string key = UnescapeUrlData(parts[0]);
    // "?A=1&a=2" ends as one entry, "A" with "1,2": the first spelling of the key stays.
    const auto earlier = std::ranges::find_if(
        parsed.Data, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, key); });
    if (earlier == parsed.Data.end()) {
      parsed.Data[key] = UnescapeUrlData(parts[1]);
    } else {
      earlier->second += "," + UnescapeUrlData(parts[1]);
    }
  }
  return parsed;
}

ReactiveCollection<UrlSchemeReceiver::ParsedData>& UrlSchemeReceiver::ToReactiveCollection() {
  return Global<Received>().collection;
}

bool UrlSchemeReceiver::CanParse(std::string_view url, const std::vector<std::string>& schemes) {
  return std::ranges::any_of(schemes,
                             [&](const std::string& scheme) { return url.starts_with(scheme); });
}

void UrlSchemeReceiver::Receive(const std::string& url) {
  if (CanParse(url, targetSchemes)) ToReactiveCollection().Add(ParsedData::Parse(url));
}

void UrlSchemeReceiver::OnCreate() {
  Singleton::OnCreate();
  // exchange sets the flag and returns its old value, so a component created again does not add
  // the launch address twice.
  if (!std::exchange(Global<Received>().isInitialize, true)) Receive(Settings::Text("launch_url"));
}

}  // namespace varnex::UrlScheme
