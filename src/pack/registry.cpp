/*
 * Collects the converters and steps that other files register while the program starts, and hands
 * them to the packer.
 */
#include "pack/registry.h"

namespace varnex::pack {
namespace {

// Filled before main() and constant from then on.
template <class T>
std::vector<T>& Registered() {
  // Created on first use, so a registration works whichever file is initialised first.
  static std::vector<T> all;
  return all;
}

}  // namespace

bool RegisterConverter(Converter converter) {
  Registered<Converter>().push_back(std::move(converter));
  return true;
}

bool RegisterStep(Step step) {
  Registered<Step>().push_back(std::move(step));
  // Sorting by name makes the order independent of the order of initialisation.
  std::ranges::stable_sort(Registered<Step>(), {}, &Step::name);
  return true;
}

const Converter* FindConverter(std::string_view extension) {
  for (const Converter& converter : Registered<Converter>()) {
    // The first one registered for an extension wins.
    if (converter.extension == extension) return &converter;
  }
  return nullptr;
}

const std::vector<Step>& Steps() { return Registered<Step>(); }

}  // namespace varnex::pack
