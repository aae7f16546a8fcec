/*
 * Keeps one function pointer per question and asks it on each call, answering false or null while
 * none is registered.
 */
#include "assets/effects/battle_moments.h"

namespace varnex::BattleMoments {
namespace {

// Each is set once while the program starts, never changed after.
template <class Answer>
Answer& Registered() {
  // One variable per pointer type, so two questions with the same signature would share an answer.
  // As a local static it is ready even for registrations made during static initialisation.
  static Answer answer = nullptr;
  return answer;
}

using ShowingResult = bool (*)();
using StageCamera = Camera* (*)();

}  // namespace

bool IsShowingResult() { return Registered<ShowingResult>() && Registered<ShowingResult>()(); }

Camera* ActiveStageCamera() {
  return Registered<StageCamera>() ? Registered<StageCamera>()() : nullptr;
}

bool RegisterShowingResult(bool (*answer)()) {
  Registered<ShowingResult>() = answer;
  return true;
}

bool RegisterActiveStageCamera(Camera* (*answer)()) {
  Registered<StageCamera>() = answer;
  return true;
}

}  // namespace varnex::BattleMoments
