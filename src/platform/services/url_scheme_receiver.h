#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/reactive/reactive_collection.h"

namespace varnex::UrlScheme {

// Collects the addresses of the game's own scheme by which it was started or resumed. On a desktop
// the one it was started with is the setting `launch_url`.
class UrlSchemeReceiver final : public Singleton<UrlSchemeReceiver> {
 public:
  struct ParsedData {
    static ParsedData Parse(std::string url);

    std::string Raw;
    // The query. Keys that repeat, in any letter case, have their values joined by ",".
    std::map<std::string, std::string> Data;
  };

  static void Describe(Schema<UrlSchemeReceiver>& schema);

  // Every accepted address of this run, in order.
  static ReactiveCollection<ParsedData>& ToReactiveCollection();
  static bool CanParse(std::string_view url, const std::vector<std::string>& schemes);

  // Ignores an address of another scheme.
  void Receive(const std::string& url);

  void OnCreate() override;

 private:
  std::vector<std::string> targetSchemes;
};

}  // namespace varnex::UrlScheme
