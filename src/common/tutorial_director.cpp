#include "common/tutorial_director.h"

#include <optional>
#include <stdexcept>

namespace varnex {
namespace {

// Set once while the program starts, never changed after.
std::optional<TutorialDirector>& Registered() {
  static std::optional<TutorialDirector> director;
  return director;
}

}  // namespace

const TutorialDirector& Tutorial() {
  if (!Registered()) throw std::logic_error("no tutorial director is linked into the program");
  return *Registered();
}

bool RegisterTutorialDirector(const TutorialDirector& director) {
  Registered() = director;
  return true;
}

}  // namespace varnex
