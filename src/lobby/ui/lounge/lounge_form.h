#pragma once

#include <string>
#include <vector>

namespace varnex {
class UiDropdown;
class UiInputField;
class UiText;
}  // namespace varnex

// What the two forms that describe a lounge share: their option lists, the cleaning of the name
// and its check.
namespace varnex::Main {

struct DropdownInfo {
  int Index = 0;
  std::string Label;
  int Data = 0;
};

namespace LoungeForm {

// In table order: the topics that are no mere filter, the stages of custom lounges, all music.
std::vector<DropdownInfo> AttrOptions();
std::vector<DropdownInfo> StageOptions();
std::vector<DropdownInfo> BgmOptions();
// Fills the dropdown and chooses the first option.
void Fill(UiDropdown& dropdown, const std::vector<DropdownInfo>& options);
// The value of the chosen option, 0 without one; the option of a value, 0 without one.
int ValueAt(const std::vector<DropdownInfo>& options, int index);
int IndexOf(const std::vector<DropdownInfo>& options, int value);

// Trims the field's text if asked, drops the characters a name may not have, cuts it to the limit
// (none below 1) and writes it back with its length.
void CleanName(UiInputField& field, UiText* lengthText, int limit, bool trim);
// The lounge form's check, with its dialogs: an empty name, one past the limit, or one with NG
// words, which the field then shows masked; the NG words win over the length.
bool CheckName(UiInputField& field, UiText* lengthText, int limit);

}  // namespace LoungeForm
}  // namespace varnex::Main
