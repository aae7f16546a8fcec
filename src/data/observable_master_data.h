#pragma once

#include <optional>
#include <string>

#include "engine/reactive/observe.h"
#include "masterdata/records/text_id.h"
#include "masterdata/table/table_loading.h"

namespace varnex::Main::CacheData {

// Makes sure that tables and texts are loaded. What is ready completes inside the subscription, so
// a screen may ask for all it needs whenever it opens:
//   co_await ObservableMasterData::Load<AcMasterDataCard, AcMasterDataHero>();
class ObservableMasterData {
 public:
  // Fails if a load does.
  template <class... Tables>
  static Observable<> Load() {
    return Observe::WhenAllDone(LoadAsObservable(&Find<Tables>)...);
  }
  static Observable<> LoadText(TEXT_GROUP_INDEX index);

  // These fail for an absent or faulty text.
  template <class Table>
  static Observable<> LoadFromJson(std::optional<std::string> jsonTxt, bool useCache) {
    return ParseTable(&Find<Table>, std::move(jsonTxt), useCache);
  }
  static Observable<> LoadTextFromJson(TEXT_GROUP_INDEX textGroup,
                                       std::optional<std::string> jsonTxt, bool useCache);

  // The news and banners of the cached highlight, and the lounge banners. These never fail: they
  // reset their stamp in the user data, so that the server sends everything again.
  static Observable<> LoadInformation();
  static Observable<> LoadLoungeBanner(const std::string& jsonTxt);

 private:
  using Finder = MasterTableFinder;

  template <class Table>
  static Ref<MasterTable> Find() {
    return Table::Instance();
  }

  static Observable<> LoadAsObservable(Finder find);
  static Observable<> ParseTable(Finder find, std::optional<std::string> jsonTxt, bool useCache);
};

}  // namespace varnex::Main::CacheData
