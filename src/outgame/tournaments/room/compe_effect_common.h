#pragma once

#include "engine/scene/component.h"

namespace varnex::Main::Competition {

// A full-screen overlay of the tournament room that shows itself and hides at the end of its own
// animation, which calls FinishAnimation at its last frame.
class CompeEffectCommon : public Component {
 public:
  static void Describe(Schema<CompeEffectCommon>& schema);

  virtual void Init() { Stop(); }
  virtual void Play() { Object().SetActive(true); }
  virtual void Stop() { Object().SetActive(false); }
  virtual void FinishAnimation() { Object().SetActive(false); }

 private:
  void InitNamed() { Init(); }
  void PlayNamed() { Play(); }
  void StopNamed() { Stop(); }
  void FinishAnimationNamed() { FinishAnimation(); }
};

}  // namespace varnex::Main::Competition
