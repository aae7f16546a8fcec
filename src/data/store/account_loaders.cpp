/*
 * Builds the loaders that bring the account's data from the server into the user data store. They
 * send nothing until subscribed to, and an answer is written before completion is reported, so
 * callers read the store after that. Most go through LoadList, which completes without a request
 * when `useCache` is true and the cache has been loaded. The others need request fields, write
 * into the current user or load further data, and are put together here from the same steps.
 */
#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/store/loading.h"
#include "data/user_data_hooks.h"
#include "engine/base/strings.h"
#include "protocol/message/card.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/deck.h"
#include "protocol/message/friend.h"
#include "protocol/message/gacha.h"
#include "protocol/message/hero.h"
#include "protocol/message/highlight.h"
#include "protocol/message/mission.h"
#include "protocol/message/profile.h"
#include "protocol/message/single_board.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/user.h"

namespace varnex::Main::CacheData {

using namespace message;

Observable<> ObservableUserData::GetCardGacha(bool useCache) {
  // The cache is cleared only when an answer is there to refill it, so a failed request leaves the
  // old records in place.
  return LoadList<ReqGetCardGachaList>(Store().cardGacha, &ResGetCardGachaList::gacha, useCache);
}

Observable<> ObservableUserData::GetHeroGacha(bool useCache) {
  return LoadList<ReqGetHeroGachaList>(Store().heroGacha, &ResGetHeroGachaList::gacha, useCache);
}

Observable<> ObservableUserData::GetHero(bool useCache) {
  return LoadList<ReqGetHeroList>(Store().hero, &ResGetHeroList::hero, useCache);
}

Observable<> ObservableUserData::GetIcon(bool useCache) {
  return LoadList<ReqGetIcon>(Store().icon, &ResGetIcon::iconIdList, useCache);
}

Observable<> ObservableUserData::GetProfileLabel(bool useCache) {
  return LoadList<ReqGetProfileLabel>(Store().profileLabel, &ResGetProfileLabel::profileLabel,
                                      useCache);
}

Observable<> ObservableUserData::GetPhrase(bool useCache) {
  return LoadList<ReqGetPhrase>(Store().phrase, &ResGetPhrase::phraseIdList, useCache);
}

Observable<> ObservableUserData::GetPhraseList(bool useCache) {
  return LoadList<ReqGetPhraseList>(Store().phraseList, &ResGetPhraseList::phraseIdList, useCache);
}

Observable<> ObservableUserData::GetCard(bool useCache) {
  return LoadList<ReqGetCardList>(Store().card, &ResGetCardList::card, useCache);
}

Observable<> ObservableUserData::GetTicket(bool useCache) {
  return LoadList<ReqGetTicket>(Store().ticket, &ResGetTicket::ticketList, useCache);
}

Observable<> ObservableUserData::GetDeck(bool useCache) {
  return LoadList<ReqGetDeckList>(Store().deck, &ResGetDeckList::deck, useCache);
}

Observable<> ObservableUserData::GetTimeReward(bool useCache) {
  return LoadList<ReqGetTimeReward>(Store().timeReward, &ResGetTimeReward::timeReward, useCache);
}

Observable<> ObservableUserData::GetSingleBoard(bool useCache) {
  return LoadList<ReqGetSingleBoardList>(Store().singleBoard, &ResGetSingleBoardList::singleBoard,
                                         useCache);
}

Observable<> ObservableUserData::GetUserMedal(bool useCache) {
  return LoadList<ReqGetUserMedal>(Store().userMedalInfos, &ResGetUserMedal::userMedalList,
                                   useCache);
}

Observable<> ObservableUserData::GetHeroMedal(bool useCache) {
  return LoadList<ReqGetHeroMedal>(Store().heroMedalInfos, &ResGetHeroMedal::heroMedalList,
                                   useCache);
}

Observable<> ObservableUserData::GetPushOption(bool useCache) {
  return LoadList<ReqGetPushOptionInfoList>(Store().pushOption,
                                            &ResGetPushOptionInfoList::pushOptionList, useCache);
}

Observable<> ObservableUserData::GetMission(bool isUpdateReadFlg, bool useCache) {
  const auto take = [](const ResGetMissionList& answer) {
    // The store is refilled before the event goes out, so a listener that reads the missions finds
    // the new ones. An answer whose date is 0 or less refills the list but raises no event.
    Refill(Store().mission, answer.mission);
    if (answer.lastUpdateMissionDate <= 0) return;
    Global<UserDataHooks>().missionChanged.Emit(answer.lastUpdateMissionDate,
                                                answer.lastUpdateMissionCnt);
  };
  // With `useCache` and a loaded cache no request goes out, so isUpdateReadFlg does not reach the
  // server; pass false for `useCache` when the flag matters.
  return UnlessLoaded(Store().mission, useCache,
                      Fetch(ReqGetMissionList{.updateReadFlg = isUpdateReadFlg}, take));
}

Observable<> ObservableUserData::GetHighlight(bool useCache) {
  // Deferred, so that the cache test and the values read from the save belong to the moment of
  // subscription, not of the call.
  return Observe::Defer([useCache] {
    if (useCache && Highlight()) {
      // So that the news tables are not parsed a second time.
      Highlight()->infomation = nullptr;
      return Observe::Return();
    }
    const ReqGetHighlight request{.lastUpdateDate = LastUpdateInfomation(),
                                  .ignoreFollowMission = true,
                                  .isSuspendBattleAndLost = AcSave::LoadSuspendBattleAndLost(),
                                  .suspendBattleType = AcSave::LoadSuspendBattleType()};
    return Fetch(request, [request](const ResGetHighlight& answer) {
      SetHighlight(MakePtr<ResGetHighlight>(answer));
      // An answer without news keeps the old date, so the next request asks again from the same
      // point.
      if (answer.infomation) SetLastUpdateInfomation(answer.infomation->lastUpdate);
      if (!request.isSuspendBattleAndLost) AcSave::ResetSuspendBattleAndLost();
    });
  });
}

Observable<> ObservableUserData::GetFavoriteIcons() {
  return Fetch(ReqGetFavoriteIcon(), [](const ResGetFavoriteIcon& answer) {
    if (User()) User()->favoriteIcon = answer.favoriteIcon;
  });
}

Observable<> ObservableUserData::GetFavoriteProfileLabels() {
  return Fetch(ReqGetFavoriteProfileLabel(), [](const ResGetFavoriteProfileLabel& answer) {
    if (User()) User()->favoriteProfileLabel = answer.favoriteProfileLabel;
  });
}

Observable<> ObservableUserData::SetReviewFlg() {
  return Observe::Defer([] {
    // One number serves twice: the request carries it, and the user record takes the same value
    // once the server has answered.
    const int version = BundleVersionToNumber(AcGameStatus::Instance()->Version);
    return Fetch(ReqSetReviewFlg{.version = version}, [version](const ResSetReviewFlg&) {
      if (User()) User()->reviewFlg = version;
    });
  });
}

Observable<> ObservableUserData::GetLoungeBanner() {
  // Not a Fetch, whose `take` can only act at once: loading the banner data is itself an
  // observable, and SelectMany holds back completion until that is done.
  return Detached(Observe::Defer([] {
    return ObservableSocket::Request(ReqGetLoungeBanner{.lastUpdateDate = LastUpdateLoungeBanner()})
        .SelectMany([](const Ptr<ResGetLoungeBanner>& answer) {
          SetLastUpdateLoungeBanner(answer->lastUpdate);
          return ObservableMasterData::LoadLoungeBanner(answer->loungeBannerJson);
        });
  }));
}

int BundleVersionToNumber(std::string_view version) {
  // Each part moves the earlier ones up by two decimal places: "1.2.3" gives 1, 102, then 10203.
  // The numbers sort like the versions only if these have equally many parts, each below 100:
  // "1.100" and "2.0" both give 200. A part that is not a number counts as 0 but still takes its
  // place, so "1.x.3" gives 10003.
  constexpr uint32_t kWeight = 100;
  uint32_t number = 0;
  for (const std::string& part : Split(version, '.'))
    number = number * kWeight + ParseInt(part).value_or(0);
  return static_cast<int>(number);
}

}  // namespace varnex::Main::CacheData
