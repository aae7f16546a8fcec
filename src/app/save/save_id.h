#pragma once

#include "engine/base/enum.h"

// The members' names are the stored keys, misspellings included: renaming one loses its value.
namespace varnex {

VARNEX_ENUM(ESaveId, None, QuarityLevel, SoundSetting, TurnAroundSpeed, IsCameraReverseLR,
            IsCameraAutoReset, IsMinimapRotate, IsVisibleFriend, VarnexOffset, IsMostRankUp,
            IsSuspendBattleKill, SuspendBattleType, QlmLoginType, QlmLoginTypeBackup,
            QlmPurchaseAgeCheck, HomeNewCardId, HomeNewTimeRewardNum, HomePreFolowerNum,
            HomeDeviceInfo, HomeChargeAgeIdx, HomeChargeLimitNoCheck, HomeLastCheckDateHighlight,
            HomeLastCheckDateTimeLine, HomeLastCheckDateJubbo, HomeLastDateBalloonHighlight,
            HomeLastDateBalloonTimeLine, HomeLastDateBalloonJubbo, HomeChargeTotal, HomeJubboTerm,
            HomeTrackingNumber, HomeNewHeroVariation, FOX, GoogleLogin,
            HomeLastCheckDateGuildTimeLine, HomeUnreadHighlight, HomeAlreadyAutoOpenUnreadHighlight,
            HomePrimeRemindExtendable, HomePrimeRemindExpired, HomeLoginPopupRead,
            HomePlayableCardGachaIds, HomePlayableHeroGachaIds, HomeCardFilter,
            HomeBattleRegulationCustom, HomeBattleRegulationCompe, LocalNotification,
            HomeTutorialVideoHasPlayed, TopMenuOffset, BottomMenuOffset, HomeCompeMatchingCount,
            HomeCompeMuteChat, IsChatWindowLayoutLeft, IsZoomMapTranslucentBG,
            HomeCompeCreateSettings, HomeCompeCreatePrizeList, BannerNotificationOffset,
            IsVibrateOnBattleStart, CameraAutoSwitching, DistributorMode, StartSeasonRankResetId,
            MAX, PerformanceScore, HomeARCorePrivacy);

VARNEX_ENUM(ESaveBattleWatch, UiState, CameraMode, GroupId, ZoomMapEnable);
VARNEX_ENUM(ESaveMGArchCastle, RankingCount, RankingScore);
VARNEX_ENUM(ESaveMiniGameShooting, RankingCount, RankingScore);
// Declared beside the others; the rank-up flag is kept under ESaveId::IsMostRankUp instead.
VARNEX_ENUM(ESaveBattleResult, IsMostRankUp);
// Each name is a key of its own, without a family in front.
VARNEX_ENUM(ESaveAnalyticsDownload, FirstDownClick, DownFinish, FirstMatchBattle,
            FirstReqisterDate);

}  // namespace varnex
