/*
 * Fills master tables and texts, either by the ordinary load or from JSON that the server sent.
 * The loaders are mostly deferred, so readiness and cached data are examined when someone
 * subscribes. The news and lounge banners go through the same JSON loaders, but Despite turns
 * their failures into a reset of a stamp in the user data.
 */
#include "data/observable_master_data.h"

#include "data/observable_user_data.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/text/text_table.h"
#include "protocol/message/highlight.h"

namespace varnex::Main::CacheData {
namespace {

// Delivered through the observable rather than thrown on the spot, so CatchIgnore in Despite
// handles it like any other failed load.
Observable<> MissingJson() { return Observe::Throw(std::invalid_argument("json is null.")); }

// On the wire an absent text is an empty one.
std::optional<std::string> IfSent(const std::string& json) {
  return json.empty() ? std::nullopt : std::optional(json);
}

// Runs every load to its end, and calls `onFailure` for each that fails.
Observable<> Despite(std::vector<Observable<>> loads, void (*onFailure)()) {
  // Each load is wrapped before the join, so one failure does not cut the others short. With two
  // failures `onFailure` runs twice, so it must be harmless to repeat.
  for (Observable<>& load : loads) load = load.CatchIgnore(onFailure);
  return Observe::WhenAllDone(loads);
}

}  // namespace

Observable<> ObservableMasterData::LoadAsObservable(Finder find) { return WhenTableLoaded(find); }

Observable<> ObservableMasterData::LoadText(TEXT_GROUP_INDEX index) {
  return Observe::Defer([index] {
    AcMasterDataText::RequestLoad(index);
    return AwaitTableLoad([index] { return AcMasterDataText::IsTextReady(index); },
                          [index] { return AcMasterDataText::IsTextLoading(index); });
  });
}

Observable<> ObservableMasterData::ParseTable(Finder find, std::optional<std::string> jsonTxt,
                                              bool useCache) {
  return Observe::Defer([find, json = std::move(jsonTxt), useCache] {
    // A ready table wins over the text: with `useCache` even an absent text completes without
    // failing.
    if (useCache && find()->IsReady()) return Observe::Return();
    return json ? find()->ParseFromJson(*json) : MissingJson();
  });
}

Observable<> ObservableMasterData::LoadTextFromJson(TEXT_GROUP_INDEX textGroup,
                                                    std::optional<std::string> jsonTxt,
                                                    bool useCache) {
  return Observe::Defer([textGroup, json = std::move(jsonTxt), useCache] {
    if (useCache && AcMasterDataText::IsTextReady(textGroup)) return Observe::Return();
    return json ? AcMasterDataText::ParseTextFromJson(textGroup, *json) : MissingJson();
  });
}

Observable<> ObservableMasterData::LoadInformation() {
  return Observe::Defer([] {
    const Ptr<message::ResGetHighlight> highlight = ObservableUserData::Highlight();
    if (!highlight || !highlight->infomation) return Observe::Return();
    const message::ResGetHighlight::InfomationJson& news = *highlight->infomation;
    // IfSent copies each text, so the loads do not depend on the highlight staying cached while
    // they run. An empty text becomes nullopt and fails as MissingJson, which resets the stamp
    // while the other loads still finish.
    return Despite(
        {LoadFromJson<AcMasterDataInfomation>(IfSent(news.infomation), false),
         LoadFromJson<AcMasterDataFixBanner>(IfSent(news.fixedBanner), false),
         LoadFromJson<AcMasterDataRotationBanner>(IfSent(news.rotationBanner), false),
         LoadTextFromJson(TEXT_GROUP_INDEX::INFOMATION, IfSent(news.textInfomation), false)},
        [] { ObservableUserData::SetLastUpdateInfomation(0); });
  });
}

Observable<> ObservableMasterData::LoadLoungeBanner(const std::string& jsonTxt) {
  // An empty text here means nothing to do and leaves the stamp alone, unlike an empty text among
  // the news.
  if (jsonTxt.empty()) return Observe::Return();
  return Despite({LoadFromJson<AcMasterDataLoungeBanner>(jsonTxt, false)},
                 [] { ObservableUserData::SetLastUpdateLoungeBanner(0); });
}

}  // namespace varnex::Main::CacheData
