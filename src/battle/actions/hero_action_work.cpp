/*
 * Answers questions about a list of works by casting each entry to the interface that matters, so
 * a new work class takes part just by implementing it.
 */
#include "battle/actions/hero_action_work.h"

namespace varnex {

bool AcHeroActionWork::HasGuardLargeDamageWork(const List& works) {
  return std::ranges::any_of(works, [](const Ptr<AcHeroActionWork>& work) {
    return work.As<IHeroActionGuardLargeDamageWork>() != nullptr;
  });
}

float AcHeroActionWork::GetRatioForLandExpansion(const List& works) {
  for (const Ptr<AcHeroActionWork>& work : works) {
    const auto expansion = work.As<IHeroActionExpansionRatioModifierWork>();
    if (expansion) return expansion->GetExpansionRatio();
  }
  return 1;
}

}  // namespace varnex
