#pragma once

#include <string>
#include <utility>
#include <vector>

#include "outgame/home/base_window.h"

namespace varnex {
class UiButton;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
class ToggleButton;
}  // namespace varnex::Main::Util

namespace varnex::Main::Windows {

struct LimitFollowerCounts {
  // The player's follow count and follower count.
  int Previous = 0;
  int Current = 0;
};

// A follow was refused at the limit: how many followers open the next step.
class LimitFollower final : public BaseWindow<LimitFollowerCounts> {
 public:
  static void Describe(Schema<LimitFollower>& schema);

 private:
  void BeforeOpen(const LimitFollowerCounts& counts) override;

  Ref<UiText> txtSlotText01;
};

// Asks for the reason of a report on another player, and answers with it; 0 for none.
class ReportUser final : public BaseWindowCallback<Common::VoidItem, int> {
 public:
  struct Reason {
    static void Describe(Schema<Reason>& schema);

    Ref<Util::ToggleButton> tglReason;
    int valReason = 0;
  };

  static void Describe(Schema<ReportUser>& schema);

  // Turns that reason on or off; at most one is on.
  void SetSubmitInteractable(int index, bool isOn);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Common::VoidItem&) override;

  std::vector<Reason> reasonItems;
  Ref<UiButton> btnSubmit;
};

// Edits a comment of several lines, and answers with the text. The item is the comment and its
// length limit, 0 for none.
class InputComment final : public BaseWindowCallback<std::pair<std::string, int>, std::string> {
 public:
  static void Describe(Schema<InputComment>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const std::pair<std::string, int>& comment) override;
  bool _checkInputTxt();

  Ref<Util::CorrectedInputField> m_inputComment;
  Ref<UiButton> m_btnSubmit;
  Ref<UiScrollView> m_scroolRect;
  std::string m_prevComment;
  int m_commentLimit = 0;
};

}  // namespace varnex::Main::Windows
