#include "engine/device/text_collation.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/stringpiece.h>

#include "engine/base/global.h"
#include "engine/device/device.h"

namespace varnex::Device {
namespace {

// One collator for the process, made for the device's language; the root order if ICU does not
// know that language.
struct Collation {
  Collation() {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale(GetFacts().language.c_str()), status));
    if (U_FAILURE(status) || !collator) {
      status = U_ZERO_ERROR;
      collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
  }

  std::unique_ptr<icu::Collator> collator;
};

}  // namespace

int CompareByCulture(std::string_view a, std::string_view b) {
  icu::Collator* collator = Global<Collation>().collator.get();
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a.compare(b);
  return static_cast<int>(result);
}

}  // namespace varnex::Device
