#pragma once

namespace varnex {

// A component on an effect's root that shows the effect and takes it away.
class IInOutEffectHandler {
 public:
  virtual ~IInOutEffectHandler() = default;
  virtual void PlayIn(bool reset) = 0;
  virtual void PlayOut(bool reset, int outEffectIndex, bool isIgnoreTimeScale) = 0;
};

}  // namespace varnex
