#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeTopMatchingManager;
class CompeTopState;

// The room's second button: share an invitation while recruiting, choose a battle to watch while
// the battles run, and see the prize winners at the end.
class CompeTopSubButton final : public Component {
 public:
  enum class EActionButtonType { Share, InactiveShare, Watch, InactiveWatch, PrizeWinner };

  static void Describe(Schema<CompeTopSubButton>& schema);

  void Init(const Ptr<CompeTopState>& aState) { m_state = aState; }
  void UpdateView(const Ptr<CompeTopState>& aState,
                  const Ptr<message::ResGetCompetitionResult>& aResCompeResult);
  EActionButtonType ActionType() const { return m_type; }

 private:
  void SetupActionBtn(EActionButtonType type);
  void Share();
  void Watch();
  void ShowPrizeWinners();

  Ref<CompeTopMatchingManager> m_matchingManager;
  Ref<UiButton> m_btnAction;
  Ref<UiText> m_txtBtnAction;
  // Its picture follows the action.
  Ref<UiImage> m_imgBtnAction;
  Ptr<CompeTopState> m_state;
  Subscription m_actionBtnDisposable;
  Ptr<message::ResGetCompetitionResult> m_resCompeResult;
  EActionButtonType m_type = EActionButtonType::InactiveShare;
};

}  // namespace varnex::Main::Competition
