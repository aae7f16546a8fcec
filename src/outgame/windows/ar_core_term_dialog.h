#pragma once

#include "engine/scene/schema.h"
#include "outgame/home/base_window.h"

namespace varnex {

// Asks for agreement to the AR service's terms before the first AR replay. Only agreeing answers.
class ARCoreTermDialog final
    : public Main::Windows::BaseWindowCallback<Main::Common::VoidItem, bool> {
 public:
  static void Describe(Schema<ARCoreTermDialog>& schema);

 private:
  void OnWindowStart() override;

  Ref<UiButton> m_ButtonTermARCore;
  Ref<UiButton> m_ButtonAgree;
};

}  // namespace varnex
