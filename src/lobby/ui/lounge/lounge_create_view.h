/*
 * Declares the lounge creation form as a content view, with its controls exposed through Describe
 * and the option lists kept next to the dropdowns they fill.
 */
#pragma once

#include <vector>

#include "lobby/ui/lounge/lounge_form.h"
#include "outgame/home/main_content_view.h"

namespace varnex {
class UiButton;
class UiDropdown;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}

namespace varnex::Main::Sns::Lounge {

// The home's form of a lounge: name, typed password, capacity, topic, stage and music. Its button
// checks the name.
class LoungeCreateView final : public Common::MainContentView {
 public:
  static void Describe(Schema<LoungeCreateView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  void Reset();
  void OnClickCreate();

  Ref<UiScrollView> m_scroll;
  Ref<Util::CorrectedInputField> m_inputName;
  Ref<UiText> m_txtNameLen;
  Ref<UiText> m_txtNameLimit;
  Ref<Util::CorrectedInputField> m_inputPassword;
  Ref<UiText> m_txtPasswordLen;
  Ref<UiText> m_txtPasswordLimit;
  Ref<UiDropdown> m_dropConnectMax;
  Ref<UiDropdown> m_dropLabel;
  Ref<UiDropdown> m_dropStage;
  Ref<UiDropdown> m_dropBgm;
  Ref<UiButton> m_btnCreate;
  int m_nameLimit = 20;
  int m_passwordLimit = 4;
  // These four lists stand behind the dropdowns. Fill passes the labels on in list order, so entry
  // i has Index i and is the dropdown's option i. Data is the capacity itself here and a table
  // record's id in the other three.
  std::vector<DropdownInfo> m_commectMaxInfo;
  std::vector<DropdownInfo> m_labelInfo;
  std::vector<DropdownInfo> m_stageInfo;
  std::vector<DropdownInfo> m_bgmInfo;
  Subscription m_create;
};

}  // namespace varnex::Main::Sns::Lounge
