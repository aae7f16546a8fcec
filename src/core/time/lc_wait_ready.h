#pragma once

#include "engine/scene/component.h"

namespace varnex {

// A component that takes a while to become usable.
class LiIsReady {
 public:
  virtual ~LiIsReady() = default;
  virtual bool IsReady() const = 0;
};

// A gate that opens once every LiIsReady on its own object has reported ready.
class LcWaitReady : public Component {
 public:
  static void Describe(Schema<LcWaitReady>& schema);

  void OnCreate() override;
  void OnStart() override;

  void BeginWait();
  bool IsReady() const { return m_isReady; }

 private:
  Routine WaitForAll();

  bool m_isWaitOnAwake = true;
  bool m_isReady = true;
};

}  // namespace varnex
