#pragma once

#include <cstdint>

// Instants of the sample's seasons (content/tables/Season/start.csv) in unix seconds, each at
// 00:00 on the servers' clock (16:00 UTC the day before).
namespace varnex::sample_seasons {

// The third season's ranking is final on 21 March 2027.
inline constexpr int64_t kThirdFinal = 1'805'558'400;
// The fourth season starts on 1 April 2027 and the fifth on 1 July 2027; both name a rank-reset
// picture.
inline constexpr int64_t kFourthStart = 1'806'508'800;
inline constexpr int64_t kFifthStart = 1'814'371'200;

}  // namespace varnex::sample_seasons
