#pragma once

#include <string>

#include "engine/base/subscription.h"
#include "protocol/common/battle_rank.h"
#include "protocol/common/official_player.h"
#include "protocol/fwd.h"
#include "protocol/structure/battle_rank.h"

namespace varnex {

class UiImage;

// How ranks, badges and time rewards are shown. Paths are for the asset bundle loader.
namespace EnumeExt {

// "Icon/" alone for an unknown rank.
std::string RankPath(int rank);
std::string RankPath(structure::BattleRank rank);

// Empty for an unknown rank.
std::string RankLabel(int rank);
std::string RankLabel(structure::BattleRank rank);

std::string ImagePath(common::OfficialPlayer official);
// Shows and loads the badge, or hides the image.
Subscription SetOfficialIcon(common::OfficialPlayer official, UiImage& image);

// A known chip decides all three; otherwise the reward's type does.
std::string ImagePath(const structure::TimeReward& reward);
std::string TextGet(const structure::TimeReward& reward);
void PlayGetSE(const structure::TimeReward& reward);

}  // namespace EnumeExt
}  // namespace varnex
