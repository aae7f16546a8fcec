/*
 * Turns table records into dropdown options and applies the name rules of a lounge form. The three
 * option builders number their entries through Add, Fill hands the labels over in the same order,
 * and ValueAt and IndexOf translate between a position and a record's id. CleanName rewrites a
 * field, while CheckName judges it and reports at most one failure.
 */
#include "lobby/ui/lounge/lounge_form.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"

namespace varnex::Main::LoungeForm {
namespace {

constexpr int kCustomLoungeType = 1;

std::string MainText(TextId id) { return AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, id); }

template <class Record>
void Add(std::vector<DropdownInfo>& options, std::string label, const Record& record) {
  // Index is the size before the push and callers add only the records they keep, so filtering
  // leaves no gaps: with the second of three records skipped, the others get 0 and 1.
  options.push_back(
      {.Index = static_cast<int>(options.size()), .Label = std::move(label), .Data = record.id});
}

}  // namespace

std::vector<DropdownInfo> AttrOptions() {
  std::vector<DropdownInfo> options;
  for (const auto& record : AcMasterDataLoungeAttr::GetAllRecords()) {
    if (!record->IsFilterOnly()) Add(options, MainText(record->label_text_id), *record);
  }
  return options;
}

std::vector<DropdownInfo> StageOptions() {
  std::vector<DropdownInfo> options;
  for (const auto& record : AcMasterDataLoungeStage::GetAllRecords()) {
    if (record->target_lounge_type == kCustomLoungeType) {
      Add(options, MainText(record->name_id), *record);
    }
  }
  return options;
}

std::vector<DropdownInfo> BgmOptions() {
  std::vector<DropdownInfo> options;
  for (const auto& record : AcMasterDataSoundBgm::GetAllRecords()) {
    Add(options, fmt::format("{}:{}", record->id, record->title), *record);
  }
  return options;
}

void Fill(UiDropdown& dropdown, const std::vector<DropdownInfo>& options) {
  std::vector<std::string> labels;
  for (const DropdownInfo& option : options) labels.push_back(option.Label);
  dropdown.SetOptions(std::move(labels));
  // An empty list gets position 0 too, which ValueAt then answers with 0.
  dropdown.SetValueSilently(0);
}

int ValueAt(const std::vector<DropdownInfo>& options, int index) {
  for (const DropdownInfo& option : options) {
    if (option.Index == index) return option.Data;
  }
  return 0;
}

int IndexOf(const std::vector<DropdownInfo>& options, int value) {
  for (const DropdownInfo& option : options) {
    if (option.Data == value) return option.Index;
  }
  // An unknown value falls back to the first position: with ids 4, 7 and 9, the value 7 gives 1,
  // while 5 gives 0 just as 4 does.
  return 0;
}

void CleanName(UiInputField& field, UiText* lengthText, int limit, bool trim) {
  const std::string text = trim ? Trim(field.Text()) : field.Text();
  MainUtility::InputAfterProc(text, field, lengthText, limit, true);
}

bool CheckName(UiInputField& field, UiText* lengthText, int limit) {
  const auto tell = [](TextKey message) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
        AcMasterDataText::GetText(message));
  };
  if (Trim(field.Text()).empty()) {
    tell(TEXT_ID_LOBBY("TX_LOBBY_ERROR_LOUNGE_NAME_EMPTY"));
    return false;
  }
  std::optional<TextKey> failure;
  // Counts UTF-16 units of the untrimmed text, so an emoji outside the basic plane counts as two:
  // ten of them just fit a limit of 20. A limit of 0 or less turns the test off.
  if (limit > 0 && Utf16Length(field.Text()) > limit) {
    failure = TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED");
  }
  // Runs even after a length failure, because its message replaces that one before the single
  // dialog is shown.
  if (!MainUtility::CheckInputField(field, lengthText)) {
    failure = TEXT_ID_LOBBY("TX_LOBBY_ERROR_LOUNGE_NAME_INVALID");
  }
  if (failure) tell(*failure);
  return !failure;
}

}  // namespace varnex::Main::LoungeForm
