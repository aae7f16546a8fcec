#pragma once

#include <string>

#include "core/singleton.h"

namespace varnex {

class UiText;

// The line that grows by one mark for each step from a found match to the battle's start. It sits
// on the persistent object, so that it stays on screen across the change to the battle scene. The
// static operations do nothing without one.
class AcMatchingProgress final : public Singleton<AcMatchingProgress> {
 public:
  static void Describe(Schema<AcMatchingProgress>& schema);

  static void SetVisible(bool visible);
  static void Clear();
  static void AddProgress();
  static std::string Text();

  void OnCreate() override;

 private:
  Ref<UiText> m_txtProgress;
  std::string m_progressChar;
};

}  // namespace varnex
