// The checks that the home hub makes beside its summary.

#include "masterdata/records/rows/news_rows.h"
#include "protocol/message/friend.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

// Taps on each rotating banner.
struct BannerTaps {
  static constexpr const char* kKind = "banner_taps";
  auto Fields() { return std::tie(tapsById); }

  std::map<int, int> tapsById;
};

void MeasureRotationBanner(const Call& call, const message::ReqMeasureRotationBanner& request,
                           message::ResMeasureRotationBanner&) {
  Require(call.server.Tables().Find(&RotationBannerRow::id, request.bannerId) != nullptr);
  ++call.Me().State<BannerTaps>().tapsById[request.bannerId];
}

const bool kRegistered = Handle(MeasureRotationBanner);

}  // namespace
}  // namespace varnex::standin
