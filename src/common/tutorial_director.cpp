#include "common/tutorial_director.h"

#include <stdexcept>

namespace varnex {
namespace {

// Set once while the program starts, never changed after.
ITutorialDirector*& Registered() {
  static ITutorialDirector* director = nullptr;
  return director;
}

}  // namespace

ITutorialDirector& TutorialDirector() {
  if (!Registered()) throw std::logic_error("no tutorial director is linked into the program");
  return *Registered();
}

bool RegisterTutorialDirector(ITutorialDirector& director) {
  Registered() = &director;
  return true;
}

}  // namespace varnex
