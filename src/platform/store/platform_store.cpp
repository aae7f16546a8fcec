#include "platform/store/platform_store.h"

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/reactive/observe.h"

namespace varnex::PlatformStore {
namespace {

struct Receipts {
  int issued = 0;
};

}  // namespace

Observable<std::string> Pay(const Payment& payment) {
  return Observe::Defer([payment] {
    // A receipt is new for each payment, so that the server delivers each one once.
    const int number = ++Global<Receipts>().issued;
    const std::string receipt =
        fmt::format("desktop-{}-{}-{}-{:08x}", payment.itemId, payment.purchaseId, number,
                    static_cast<uint32_t>(Random::Stream().Bits()));
    return Observe::Return(receipt);
  });
}

}  // namespace varnex::PlatformStore
