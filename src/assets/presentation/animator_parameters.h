#pragma once

#include "assets/presentation/land_graph_names.h"
#include "engine/anim/animator.h"

// Typed access to the parameters and states of two stage graphs.
namespace varnex::AnimatorParameter {

// A capture point's base.
class st_00_n_Base_01 : public LandGraphNames {
 public:
  static constexpr int32_t CaptureSucsessFirstHash = AnimHash("CaptureSucsessFirst");

  bool bool_on() const { return animator->GetBool(bool_onHash); }
  void Setbool_on(bool value) { animator->SetBool(bool_onHash, value); }
  bool bool_cooldown() const { return animator->GetBool(bool_cooldownHash); }
  void Setbool_cooldown(bool value) { animator->SetBool(bool_cooldownHash, value); }
  bool bool_capturing() const { return animator->GetBool(bool_capturingHash); }
  void Setbool_capturing(bool value) { animator->SetBool(bool_capturingHash, value); }
  void trg_capture() { animator->SetTrigger(trg_captureHash); }
  void Resettrg_capture() { animator->ResetTrigger(trg_captureHash); }
  void trg_capture_first() { animator->SetTrigger(trg_capture_firstHash); }
  void Resettrg_capture_first() { animator->ResetTrigger(trg_capture_firstHash); }

  Ref<Animator> animator;

 protected:
  static constexpr int32_t trg_capture_firstHash = AnimHash("trg_capture_first");
};

// A stage signal.
class st_11_SignalCtrl {
 public:
  static constexpr int32_t PassableHash = AnimHash("Passable");
  static constexpr int32_t CountDownHash = AnimHash("CountDown");
  static constexpr int32_t FallingHash = AnimHash("Falling");

  bool bool_signal_passable() const { return animator->GetBool(bool_signal_passableHash); }
  void Setbool_signal_passable(bool value) { animator->SetBool(bool_signal_passableHash, value); }

  Ref<Animator> animator;

 protected:
  static constexpr int32_t bool_signal_passableHash = AnimHash("bool_signal_passable");
};

}  // namespace varnex::AnimatorParameter
