/*
 * Runs the form with which a player, or an operator's account, creates a tournament. Each showing
 * first loads the tables and texts; the first one of a sign-in then builds the option lists and
 * lays the saved settings and prizes over them. A dropdown knows only an index, so its choice is
 * read and set through the option list kept beside it. The create button runs the checks, asks for
 * confirmation, saves the draft and sends the room; the answer brings the new ids and balances,
 * and the comment follows as a request of its own. The form remembers what it last saved or
 * restored, and writes again only when something differs.
 */
#include "outgame/tournaments/create/compe_create_view.h"

#include <utility>

#include "app/game_status.h"
#include "app/ui/input_field_helpers.h"
#include "battle/players/battle_rank_utility.h"
#include "data/battle_regulation_holder.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/regulation_checks.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/create/compe_select_prize.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/list/compe_prize_list.h"
#include "outgame/windows/input_password.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "protocol/structure/server.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using common::TeamDistributeType;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

constexpr int kParamCount = 6;
constexpr int kMonths = 12;
// The day list does not follow the chosen month, so a day that the month lacks can be picked;
// OfficialStart turns such a date away.
constexpr int kDays = 31;
constexpr int kHours = 24;
constexpr int kMinutes = 60;
// The outer bounds for the rank options: BuildOptionLists holds the tunable limits within them, so
// that each number cast to a BattleRank lies between these two.
constexpr int kLowestRank = static_cast<int>(structure::BattleRank::BATTLE_RANK_F);
constexpr int kHighestRank = static_cast<int>(structure::BattleRank::BATTLE_RANK_S9);

// Reads the loaded text group, so labels are built only after BeforeDisplay has loaded it.
std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }
std::string NetworkText(std::string_view key) {
  return AcMasterDataText::GetText(TEXT_ID_NETWORK(key));
}

// param1 to param6 as whole numbers, up to the first below 1.
std::vector<int> ParamList(std::string_view key) {
  std::vector<int> values;
  for (int index = 1; index <= kParamCount; ++index) {
    const float value = TunableOf({key, index});
    // A value below 1 ends the list even when larger ones follow: 30, 60, 0, 90 gives 30 and 60.
    if (value < 1) break;
    values.push_back(static_cast<int>(value));
  }
  return values;
}

// The index is the option's position at the time it is added. It has to match the row in the
// dropdown, so options are only appended, and a list is cleared before it is filled again.
template <class T>
void Append(std::vector<DropdownInfo<T>>& options, std::string label, T value) {
  options.push_back({static_cast<int>(options.size()), std::move(label), value});
}

// Both ends are included, and a first above last gives an empty list. The value is the index plus
// first: with first = 1, the value 3 sits at index 2.
std::vector<DropdownInfo<int>> Numbered(int first, int last, std::string_view unitKey) {
  std::vector<DropdownInfo<int>> options;
  for (int value = first; value <= last; ++value) {
    Append(options, std::to_string(value) + MainText(unitKey), value);
  }
  return options;
}

int IndexOfValue(const std::vector<DropdownInfo<int>>& options, int value, int fallback) {
  for (const auto& option : options) {
    if (option.Data == value) return option.Index;
  }
  return fallback;
}

// Takes keys of the main text group, not finished texts.
void ShowInfo(std::string_view titleKey, std::string_view messageKey) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText(titleKey), MainText(messageKey));
}

}  // namespace

// The labels go in list order, which makes the dropdown's row number equal to the option's Index.
template <class T>
void CompeCreateView::_initDropdown(UiDropdown& aDropdown, const Options<T>& aDropdownInfoList,
                                    int aDefaultIndex) {
  std::vector<std::string> labels;
  for (const auto& option : aDropdownInfoList) labels.push_back(option.Label);
  aDropdown.SetOptions(std::move(labels));
  aDropdown.SetValue(aDefaultIndex);
}

// Without a matching option the dropdown stays as it is. A saved value that is no longer offered
// thus leaves the default in place.
template <class T>
void CompeCreateView::_selectDropDown(UiDropdown& aDropdown, const Options<T>& aDropdownInfoList,
                                      const T& aSelectData) {
  for (const auto& option : aDropdownInfoList) {
    if (option.Data == aSelectData) return aDropdown.SetValue(option.Index);
  }
}

// Gives the type's default value when no option has the dropdown's index, as with an empty list: 0
// for a number, false for a flag. OfficialStart relies on this to notice a missing year.
template <class T>
T CompeCreateView::ValueOf(const UiDropdown& aDropdown, const Options<T>& aDropdownInfoList) {
  for (const auto& option : aDropdownInfoList) {
    if (option.Index == aDropdown.Value()) return option.Data;
  }
  return T{};
}

// Hands over what the start times are weighed against: the known tournaments and the maintenance.
// It has to run before the form is shown to count for that showing, since the start list is built
// then. A null maintenance becomes an empty record, because the list building dereferences it.
void CompeCreateView::Ready(std::vector<CompeInfoItemPtr> aCompeInfoList,
                            Ptr<structure::MaintenanceData> aMaintenanceData) {
  m_compeInfoList = std::move(aCompeInfoList);
  m_maintenanceData =
      aMaintenanceData ? std::move(aMaintenanceData) : MakePtr<structure::MaintenanceData>();
}

// The rows of the open start-delay list know only their labels.
std::optional<EntryTimeInfo> CompeCreateView::GetEntryTimeInfo(const std::string& aText) const {
  // The first option with this label wins; a text that matches none gives nothing.
  for (const auto& option : m_dropInfoEntryTime) {
    if (option.Label == aText) return option.Data;
  }
  return std::nullopt;
}

void CompeCreateView::OnStart() {
  MainContentView::OnStart();
  // Covers a start without an earlier Ready; a record that Ready has already set is kept.
  if (!m_maintenanceData) m_maintenanceData = MakePtr<structure::MaintenanceData>();
  WireControls();
}

void CompeCreateView::WireControls() {
  // The counts follow the typing; the end of an edit counts the cleaned text again.
  m_inputName->KeepWholeText();
  m_inputComment->KeepWholeText();
  m_inputName->ShowLengthIn(m_txtNameLen);
  m_inputComment->ShowLengthIn(m_txtCommentLen);
  m_inputName->OnEndEdit([this](const std::string& text) {
    m_txtNameLen->SetText(std::to_string(Utf16Length(text)));
  });
  m_inputComment->OnValueChanged(
      [this](const std::string& text) { m_resizerComment->SetData(text); });
  m_inputComment->OnEndEdit([this](const std::string& text) {
    m_txtCommentLen->SetText(std::to_string(Utf16Length(text)));
    m_resizerComment->SetData(text);
  });
  m_btnPass->Clicked().Subscribe(this, [this] {
    // The window gets the current password to start from. Its callback may come after the view has
    // gone, so it holds a Ref and tests it before touching the form.
    Windows::WindowsManager::Instance()->Show<Windows::InputPassword>(
        Windows::InputPassword::Info{m_password, MainText("TX_COMPE_CREATE_PASSWORD_NOTICE")},
        [self = Ref(this)](const std::string& password) {
          if (!self) return;
          self->m_password = password;
          self->UpdatePasswordLabel();
        });
  });
  m_btnCustom->Clicked().Subscribe(this, [this] {
    // The editor is the one scene reference that Describe does not require, so it can be null
    // here.
    if (!m_viewCustom) return;
    // The editor starts from the rules last kept: edits of a visit left without keeping them go.
    ObservableUserData::BattleRegulationHolderCurrent().Revert();
    m_viewCustom->ShowForTournament();
  });
  m_btnPrize->Clicked().Subscribe(this, [this] {
    // The prize window is told whether the rules last kept are for 2on2; without any rules the
    // answer is false.
    const auto rules =
        ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix();
    Windows::WindowsManager::Instance()->Show<Windows::CompeSelectPrize>(
        rules && BattleRegulationList_Extensions::Is2on2(*rules),
        [self = Ref(this)](const Ref<CompePrizeList>& list) {
          if (self && list) self->_updateCost(list->GetCost());
        });
  });
  // The handler only checks and asks; the request goes out from the confirmation dialog.
  m_btnCreate->Clicked().Subscribe(this, [this] { OnClickCreate(); });
  // The two rank lists hold the same options, so an index of one names the same rank in the other.
  m_dropRankMin->ValueChanged().Subscribe(this, [this](int index) {
    const int rankMin = ValueOf(*m_dropRankMin, m_dropInfoRankMin);
    // Raising the lower rank above the upper one pulls the upper one along: with the upper at
    // index 3, choosing 5 below moves both to 5. The handler below does the same the other way
    // round, so the lower rank does not stay above the upper.
    if (ValueOf(*m_dropRankMax, m_dropInfoRankMax) < rankMin) m_dropRankMax->SetValue(index);
  });
  m_dropRankMax->ValueChanged().Subscribe(this, [this](int index) {
    const int rankMax = ValueOf(*m_dropRankMax, m_dropInfoRankMax);
    if (rankMax < ValueOf(*m_dropRankMin, m_dropInfoRankMin)) m_dropRankMin->SetValue(index);
  });
  // A longer or shorter term can change which starts are possible, so the start list is weighed
  // again.
  m_dropCompeTime->ValueChanged().Subscribe(this, [this](int) { _setDropdownEntryTime(); });
  m_dropEntryTime->ValueChanged().Subscribe(this, [this](int) { ShowEntryAvailability(); });
}

Observable<bool> CompeCreateView::BeforeDisplay(MainContentView* preview) {
  // The step below builds labels and reads tunables, so it waits until the tables and both text
  // groups have been loaded.
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataAll, AcMasterDataCustomRule,
                                                         AcMasterDataCompeReward>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK))
      .Select([self = Ref(this)](Unit) {
        // Fixed once for each showing, so that changing the term weighs the starts against the
        // same moment. The request itself counts from a fresh time.
        self->m_baseTime = ServerDateTime::Now();
        self->m_scroll->SetOffset(0);
        // An operator's account picks a calendar date, other accounts a delay in minutes; only one
        // of the two rows is shown.
        const bool isStaff = ObservableUserData::IsOperationAccount();
        self->m_goEntryTime->SetActive(!isStaff);
        self->m_goOpenTime->SetActive(isStaff);
        // The limits have to be set before _loadAndInit, which passes them on when it puts text
        // into the inputs.
        self->m_nameLimit = static_cast<int>(TunableOf({"COMPE_TEXT_LIMIT", 1}));
        self->m_commentLimit = static_cast<int>(TunableOf({"COMPE_TEXT_LIMIT", 2}));
        self->m_inputName->LengthLimit = self->m_nameLimit;
        self->m_inputComment->LengthLimit = self->m_commentLimit;
        self->m_txtNameLimit->SetText(std::to_string(self->m_nameLimit));
        self->m_txtCommentLimit->SetText(std::to_string(self->m_commentLimit));
        // A tournament's rules are kept apart from the custom rooms' presets; from here on the
        // editor, the labels and the checks read the tournament's.
        ObservableUserData::BattleRegulationSwitchHolder(
            ObservableUserData::EBattleRegulationEditType::Compe);
        self->_loadAndInit();
        return true;
      });
}

// Coming back from the rule editor, the only view that the form opens, can change only the rules.
void CompeCreateView::BeforeDisplayOnBack(MainContentView* preview) { UpdateCustomLabel(); }

// The back button names the view that it returns to. A form left otherwise, by the footer or as
// the game signs in anew after its data has changed, keeps its draft for this sign-in only: the
// saved settings are what the player left with the back button or sent.
Observable<bool> CompeCreateView::OnBackButton(MainContentView* preview) {
  if (preview) _saveSettings();
  return Observe::Return(true);
}

// The view lives as long as the scene and keeps the player's choices between showings of one
// sign-in; a later showing only weighs the starts on offer again against the new time and picks
// the delay last saved.
void CompeCreateView::_loadAndInit() {
  const int userId = ObservableUserData::User()->userId;
  // The exchange stores the new user id and returns the former one. When they differ, both
  // memories are dropped, and the form is built and restored afresh below.
  if (std::exchange(m_filledFor, userId) != userId) {
    m_saveSettings.reset();
    m_savePrizeList.reset();
  }
  if (!m_saveSettings) {
    // Marks the form as filled even when nothing was saved or the restore fails, so later showings
    // of this sign-in take the other branch and keep the player's inputs.
    m_saveSettings = CompeCreateSettings{};
    MainUtility::InputAfterProc("", *m_inputName->InputField(), m_txtNameLen.Get(), m_nameLimit,
                                true);
    MainUtility::InputAfterProc("", *m_inputComment->InputField(), m_txtCommentLen.Get(),
                                m_commentLimit, false);
    m_resizerComment->Init("");
    m_password.clear();
    // The options have to exist before the restore, which can pick only from what the lists hold.
    BuildOptionLists();
    RestoreSettings();
  } else {
    // The base time has moved on since the last showing, so each start is judged anew before the
    // saved delay is picked.
    _setDropdownEntryTime();
    _selectDropDown(*m_dropEntryTime, m_dropInfoEntryTime,
                    EntryTimeInfo{.Time = m_saveSettings->EntryTime});
  }
  if (!m_savePrizeList) {
    // Loaded once for each sign-in. The window builds its list from these prizes, and the form
    // keeps that list for the cost, the request and the next save.
    m_savePrizeList = CompeCreateStore::LoadRewardList();
    m_prizeList = Windows::WindowsManager::Instance()->Get<Windows::CompeSelectPrize>()->Init(
        *m_savePrizeList);
  }
  UpdatePasswordLabel();
  UpdateCustomLabel();
  // Comes after the prizes, whose list gives the cost; without a list the cost is 0.
  _updateCost(m_prizeList ? m_prizeList->GetCost() : 0);
}

void CompeCreateView::BuildOptionLists() {
  m_dropInfoJoinOwner.clear();
  Append(m_dropInfoJoinOwner, MainText("TX_COMPE_ITEM_JOIN"), true);
  Append(m_dropInfoJoinOwner, MainText("TX_COMPE_ITEM_NOT_JOIN"), false);
  _initDropdown(*m_dropJoinOwner, m_dropInfoJoinOwner, 0);

  m_dropInfoCompeTime.clear();
  std::vector<int> terms = ParamList("COMPE_SELECT_COMPE_TIME");
  if (ObservableUserData::IsOperationAccount()) {
    for (int minutes : ParamList("COMPE_SELECT_COMPE_TIME_ADMIN")) {
      // An operator's extra terms are added only when they are not there yet: 30, 60 with extras
      // 60, 120 gives 30, 60, 120, so no term is offered twice.
      if (std::ranges::find(terms, minutes) == terms.end()) terms.push_back(minutes);
    }
  }
  const std::string termLabel = MainText("TX_COMPE_ITEM_COMPE_TIME_MINUTE");
  for (int minutes : terms) Append(m_dropInfoCompeTime, Format(termLabel, minutes), minutes);
  _initDropdown(*m_dropCompeTime, m_dropInfoCompeTime, 0);

  // Clearing first makes _setDropdownEntryTime treat this as a first build and choose the
  // preferred delay. The terms have to be in place by now, because it reads the chosen one.
  m_dropInfoEntryTime.clear();
  _setDropdownEntryTime();

  const DateTime now = ServerDateTime::Now();
  m_dropInfoOpenTimeYear =
      Numbered(static_cast<int>(TunableOf({"COMPE_CREATE_OPEN_YEAR", 1})),
               static_cast<int>(TunableOf({"COMPE_CREATE_OPEN_YEAR", 2})), "TX_COMPE_CREATE_YEAR");
  m_dropInfoOpenTimeMonth = Numbered(1, kMonths, "TX_COMPE_CREATE_MONTH");
  m_dropInfoOpenTimeDay = Numbered(1, kDays, "TX_COMPE_CREATE_DAY");
  m_dropInfoOpenTimeHour = Numbered(0, kHours - 1, "TX_COMPE_CREATE_HOUR");
  m_dropInfoOpenTimeMinute = Numbered(0, kMinutes - 1, "TX_COMPE_CREATE_MINUTE");
  // When the current year lies outside the tunable range, the first year is chosen.
  _initDropdown(*m_dropOpenTimeYear, m_dropInfoOpenTimeYear,
                IndexOfValue(m_dropInfoOpenTimeYear, now.Year(), 0));
  // Months and days start at 1 and indexes at 0, so March is index 2. Hours and minutes start at
  // 0, and there the number is the index itself.
  _initDropdown(*m_dropOpenTimeMonth, m_dropInfoOpenTimeMonth, now.Month() - 1);
  _initDropdown(*m_dropOpenTimeDay, m_dropInfoOpenTimeDay, now.Day() - 1);
  _initDropdown(*m_dropOpenTimeHour, m_dropInfoOpenTimeHour, now.Hour());
  _initDropdown(*m_dropOpenTimeMinute, m_dropInfoOpenTimeMinute, now.Minute());

  m_dropInfoTeamDivision.clear();
  Append(m_dropInfoTeamDivision, MainText("TX_COMPE_ITEM_DIVISION_RANDOM"),
         TeamDistributeType::DIST_RANDOM);
  Append(m_dropInfoTeamDivision, MainText("TX_COMPE_ITEM_DIVISION_POSSIBLE_GUILD"),
         TeamDistributeType::DIST_POSSIBLE_GUILD);
  _initDropdown(*m_dropTeamDivision, m_dropInfoTeamDivision, 0);

  m_dropInfoRankMin.clear();
  // The tunables can narrow the range of ranks but not widen it beyond the two constants. A lowest
  // above the highest leaves both lists empty.
  const int lowest = std::max(kLowestRank, static_cast<int>(TunableOf(Tunables::kCompeLowestRank)));
  const int highest = std::min(kHighestRank, static_cast<int>(TunableOf({"BATTLE_RANK_LIMIT", 1})));
  for (int rank = lowest; rank <= highest; ++rank) {
    Append(m_dropInfoRankMin,
           AcBattleRankUtility::GetBattleRankAlphabet(static_cast<structure::BattleRank>(rank)),
           rank);
  }
  // The handlers in WireControls pass an index from one rank list to the other, so the two must
  // hold the same options in the same order.
  m_dropInfoRankMax = m_dropInfoRankMin;
  _initDropdown(*m_dropRankMin, m_dropInfoRankMin, 0);
  // Starts at the top rank: with 12 options that is index 11. For an empty list the size less 1
  // would be -1, which is raised to 0.
  _initDropdown(*m_dropRankMax, m_dropInfoRankMax,
                std::max(static_cast<int>(m_dropInfoRankMax.size()) - 1, 0));

  m_dropInfoCapacity.clear();
  const std::string capacityLabel = MainText("TX_COMPE_ITEM_CAPACITY_NUM");
  for (int number : ParamList("COMPE_SELECT_CAPACITY")) {
    Append(m_dropInfoCapacity, Format(capacityLabel, number), number);
  }
  _initDropdown(*m_dropCapacity, m_dropInfoCapacity, 0);
}

// Built again whenever the term changes, since the term moves each start's end against the
// maintenance; the chosen start keeps its place in the list.
void CompeCreateView::_setDropdownEntryTime() {
  // Has to be asked before the list is cleared below, since an empty list is what marks a first
  // build.
  const bool isFirstBuild = m_dropInfoEntryTime.empty();
  int chosen = 0;
  // The dropdown's value is taken over only if the old list has such an option; otherwise the
  // first one is chosen.
  for (const auto& option : m_dropInfoEntryTime) {
    if (option.Index == m_dropEntryTime->Value()) chosen = option.Index;
  }
  const int limit = static_cast<int>(TunableOf(Tunables::kCompeDelayedStartLimit));
  const TimeSpan margin =
      TimeSpan::FromMinutes(static_cast<int>(TunableOf(Tunables::kCompeMaintenanceMargin)));
  const int term = ValueOf(*m_dropCompeTime, m_dropInfoCompeTime);
  const std::string label = MainText("TX_COMPE_ITEM_START_TIME_MINUTE");
  m_dropInfoEntryTime.clear();
  for (int minutes : ParamList("COMPE_SELECT_ENTRY_TIME")) {
    // With a base time of 12:00 and a delay of 30, the start is 12:30. The end is worked out from
    // that start and the term, so another term moves the end but not the start.
    const DateTime start = m_baseTime.AddMinutes(minutes);
    const DateTime end = ServerDateTime::FromUnixTime(
        TournamentResultTime(TunableOf, DateTimeExt::ToUnixTime(start), term));
    const bool available =
        CanEntryAt(m_baseTime, start, end, *m_maintenanceData, margin, m_compeInfoList, limit);
    // A start that is not possible stays in the list with its flag down, so the rows do not shift
    // and the chosen index still means the same delay.
    Append(m_dropInfoEntryTime, Format(label, minutes), EntryTimeInfo{minutes, available});
  }
  if (isFirstBuild) {
    // Only a first build applies the preferred delay; a later one would overwrite the player's
    // choice. If the delay is not on offer, the first option stays chosen.
    const int preferred = static_cast<int>(TunableOf({"COMPE_SELECT_DEFAULT", 1}));
    for (const auto& option : m_dropInfoEntryTime) {
      if (option.Data.Time == preferred) chosen = option.Index;
    }
  }
  _initDropdown(*m_dropEntryTime, m_dropInfoEntryTime, chosen);
  // Called here directly because the chosen option may have changed its flag while its index
  // stayed the same.
  ShowEntryAvailability();
}

void CompeCreateView::ShowEntryAvailability() {
  // Follows the chosen option's flag, so it has to run after each change of the choice or rebuild
  // of the list. One of the two images is shown at a time.
  const bool available = ValueOf(*m_dropEntryTime, m_dropInfoEntryTime).CanEntry;
  m_txtEntryTime->SetColor(EntryTimeColor(available));
  m_goImageCanEntry->SetActive(available);
  m_goImageCantEntry->SetActive(!available);
}

// The last tournament's settings fill the form again. A saved file that cannot be read leaves the
// form at its defaults rather than keeping the view from opening.
void CompeCreateView::RestoreSettings() {
  try {
    const std::optional<CompeCreateSettings> saved = CompeCreateStore::LoadSettings();
    // The remembered settings then keep their absent texts. Gather gives present ones, so the
    // first _saveSettings finds a difference and writes the form even if the player changed
    // nothing.
    if (!saved) return;
    m_saveSettings = saved;
    // Goes through the same processing as typed text, with the limit of today, which may differ
    // from the one in force when the text was saved.
    MainUtility::InputAfterProc(saved->Name.value_or(""), *m_inputName->InputField(),
                                m_txtNameLen.Get(), m_nameLimit, true);
    const std::string comment =
        MainUtility::InputAfterProc(saved->Comment.value_or(""), *m_inputComment->InputField(),
                                    m_txtCommentLen.Get(), m_commentLimit, false);
    // Sized by the text that came out of the processing, not by the saved one.
    m_resizerComment->Init(comment);
    m_password = saved->Pass.value_or("");
    // Kept as it is shown, so that a form left as restored does not count as changed.
    m_saveSettings->Pass = m_password;
    // From here on, each value that is no longer on offer leaves its dropdown at the default, and
    // the others are still restored.
    _selectDropDown(*m_dropJoinOwner, m_dropInfoJoinOwner, saved->IsJoinOwner);
    _selectDropDown(*m_dropCompeTime, m_dropInfoCompeTime, saved->CompeTime);
    _selectDropDown(*m_dropEntryTime, m_dropInfoEntryTime, EntryTimeInfo{.Time = saved->EntryTime});
    _selectDropDown(*m_dropTeamDivision, m_dropInfoTeamDivision,
                    static_cast<TeamDistributeType>(saved->TeamDivision));
    _selectDropDown(*m_dropRankMin, m_dropInfoRankMin, saved->RankMin);
    _selectDropDown(*m_dropRankMax, m_dropInfoRankMax, saved->RankMax);
    _selectDropDown(*m_dropCapacity, m_dropInfoCapacity, saved->Capacity);
  } catch (const std::exception& e) {
    LogWarning("the saved tournament settings are left unused: {}", e.what());
  }
}

// Has to be called after each change of m_password, as the label does not follow it by itself. An
// empty password means that the tournament asks for none.
void CompeCreateView::UpdatePasswordLabel() {
  m_txtPassOnOff->SetText(m_password.empty()
                              ? MainText("TX_COMPE_ITEM_PASSWORD_OFF")
                              : Format(MainText("TX_COMPE_ITEM_PASSWORD_DISPLAY"), m_password));
}

void CompeCreateView::UpdateCustomLabel() {
  const auto rules = ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix();
  // One enabled rule is enough for "on". Missing rules, or a list in which every rule is disabled,
  // count as off.
  const bool isOn = rules && std::ranges::any_of(rules->regulations, [](const auto& rule) {
                      return rule && rule->enabled;
                    });
  m_txtCustomOnOff->SetText(
      MainText(isOn ? "TX_COMPE_ITEM_CUSTOM_ON" : "TX_COMPE_ITEM_CUSTOM_OFF"));
}

// The operators' own accounts create the official tournaments and pay nothing, though they see the
// price that players pay.
void CompeCreateView::_updateCost(int aCost) {
  // The checks, the confirmation and the label do not ask the prize list again, so this has to run
  // whenever the prizes change. For an operator and prizes of 500, m_cost is 0 while the label
  // shows 500.
  m_cost = ObservableUserData::IsOperationAccount() ? 0 : aCost;
  m_txtCost->SetText(std::to_string(aCost));
}

// Stops at the first failure and shows one dialog for it: text lengths, then the name, the paid
// currency, the owner's own fitness to join, and last the rules. True means that nothing was shown
// and the confirmation may follow.
bool CompeCreateView::CheckInputs() {
  if (!m_inputName->IsLessThanLimit() || !m_inputComment->IsLessThanLimit()) {
    ShowInfo("TX_HOME_COMMON_ERROR", "TX_MAIN_ERROR_TEXT_LENGTH_EXCEED_ITEM");
    return false;
  }
  // Held back rather than shown at once, so that the comment is checked and masked too before the
  // form is refused.
  std::string_view nameError;
  // A name of spaces alone counts as missing.
  if (Trim(m_inputName->Text()).empty()) {
    nameError = "TX_COMPE_ERROR_COMPE_NAME";
  } else if (!MainUtility::CheckInputField(*m_inputName->InputField(), m_txtNameLen.Get())) {
    nameError = "TX_COMPE_CREATE_NAME_NG_WORD";
  }
  // The comment's banned words are masked like the name's, but they never hold the form back.
  MainUtility::CheckInputField(*m_inputComment->InputField(), m_txtCommentLen.Get());
  if (!nameError.empty()) {
    ShowInfo("TX_COMPE_ERROR_TITLE", nameError);
    return false;
  }
  // Prizes are paid for with paid currency only; free currency does not count. The shop comes
  // over the form rather than on the Draw tab, so that closing it leads back to the form as the
  // player left it: a tab of its own would have left the form behind, and a purchase renews the
  // user record, by which a form found again through the tabs starts afresh.
  const Ptr<structure::User>& user = ObservableUserData::User();
  // A balance equal to the cost is enough: 500 passes for a cost of 500, while 499 leads to the
  // shop.
  if (user->moneyCharge < m_cost) {
    OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
        MainText("TX_COMPE_CREATE_TITLE"), MainText("TX_COMPE_CREATE_SHORTAGE"),
        [] { Common::OpenScreen(Common::Shop{}); }, MainText("TX_COMPE_CREATE_TO_SHOP"));
    return false;
  }
  const auto fixed = ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix();
  // Without kept rules the checks below run on an empty list.
  const MainUtility::Regulations rules = fixed ? fixed->regulations : MainUtility::Regulations{};
  // An owner who only hosts needs no fitting rank, hero or card. One who joins must meet the
  // tournament's own conditions, with both rank limits included.
  if (ValueOf(*m_dropJoinOwner, m_dropInfoJoinOwner)) {
    const int rank = static_cast<int>(user->battleRank);
    if (rank < ValueOf(*m_dropRankMin, m_dropInfoRankMin) ||
        rank > ValueOf(*m_dropRankMax, m_dropInfoRankMax)) {
      ShowInfo("TX_COMPE_CREATE_TITLE", "TX_COMPE_CREATE_ERROR_RANK");
      return false;
    }
    if (!MainUtility::HasAvailableHero(rules)) {
      ShowInfo("TX_COMPE_CREATE_TITLE", "TX_COMPE_TOP_JOIN_DONT_HAVE_HERO");
      return false;
    }
    if (!MainUtility::HasAvailableCard(rules)) {
      ShowInfo("TX_COMPE_CREATE_TITLE", "TX_COMPE_TOP_JOIN_DONT_HAVE_CARD");
      return false;
    }
  }
  // Asked for every owner, joining or not, because it concerns the rules and not the player.
  if (!MainUtility::CanStartBattleRule(rules)) {
    ShowInfo("TX_COMPE_CREATE_TITLE", "TX_COMPE_ERROR_CANT_START_BATTLE");
    return false;
  }
  return true;
}

void CompeCreateView::OnClickCreate() {
  if (!CheckInputs()) return;
  const Ptr<structure::User>& user = ObservableUserData::User();
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      MainText("TX_COMPE_CREATE_TITLE"),
      Format(MainText("TX_COMPE_CREATE_CONFIRM"), user->moneyCharge, m_cost),
      [self = Ref(this)] {
        if (self) self->_createRequest();
      },
      MainText("TX_HOME_COMMON_OK"), MainText("TX_HOME_COMMON_CANCEL"));
}

// Gives the operator's chosen date in server time with the seconds at 0, or nothing when there is
// no such date.
std::optional<DateTime> CompeCreateView::OfficialStart() const {
  const int year = ValueOf(*m_dropOpenTimeYear, m_dropInfoOpenTimeYear);
  const int month = ValueOf(*m_dropOpenTimeMonth, m_dropInfoOpenTimeMonth);
  const int day = ValueOf(*m_dropOpenTimeDay, m_dropInfoOpenTimeDay);
  // The year is 0 when the year list is empty, and testing it first keeps it away from
  // DaysInMonth. 31 April is refused because 31 is above 30; 29 February passes in leap years
  // only.
  if (year < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  return ServerDateTime::FromDateYMDHMS(
      year, month, day, ValueOf(*m_dropOpenTimeHour, m_dropInfoOpenTimeHour),
      ValueOf(*m_dropOpenTimeMinute, m_dropInfoOpenTimeMinute), 0);
}

// An official tournament starts on the date the operator picked; a player's starts the chosen
// number of minutes from now, which the server counts again from its own clock.
void CompeCreateView::_createRequest() {
  // Saved before anything is sent, so the draft is kept even when the date is refused or the
  // request fails.
  _saveSettings();
  const bool isStaff = ObservableUserData::IsOperationAccount();
  const int delay = ValueOf(*m_dropEntryTime, m_dropInfoEntryTime).Time;
  // For a player this always holds a time; only an operator's date can replace it with nothing and
  // end in the error below.
  std::optional<DateTime> start = ServerDateTime::Now().AddMinutes(delay);
  if (isStaff) start = OfficialStart();
  if (!start) {
    ShowInfo("TX_COMPE_ERROR_TITLE", "TX_COMPE_ERROR_INVALID_DATE");
    return;
  }
  const auto fixed = ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix();
  auto room = MakePtr<common::CompetitionRoom>();
  room->password = m_password;
  room->name = m_inputName->Text();
  room->distType = ValueOf(*m_dropTeamDivision, m_dropInfoTeamDivision);
  room->createUserId = ObservableUserData::User()->userId;
  // Follows from the same password as the field above, so the flag and the text cannot disagree.
  room->isNeedPassword = !m_password.empty();
  room->capacity = ValueOf(*m_dropCapacity, m_dropInfoCapacity);
  room->isJoinHost = ValueOf(*m_dropJoinOwner, m_dropInfoJoinOwner);
  room->competitionTermMinutes = ValueOf(*m_dropCompeTime, m_dropInfoCompeTime);
  // Without a prize list the room goes out with the rewards of a new record.
  if (m_prizeList) room->rewardList = m_prizeList->GetCompeRewardList();
  // The chosen lower rank goes into both fields, and both have to carry the same value.
  room->joinRank = ValueOf(*m_dropRankMin, m_dropInfoRankMin);
  room->rankLimitLower = room->joinRank;
  room->rankLimitUpper = ValueOf(*m_dropRankMax, m_dropInfoRankMax);
  room->audienceUserLimit = static_cast<int>(TunableOf({"COMPE_WATCH_PARAM", 5}));
  room->isOfficial = isStaff;
  // For a player this is the form's own reckoning, which also gives the locally kept room a start
  // time until it is loaded again.
  room->competitionStartTime = DateTimeExt::ToUnixTime(*start);
  // The rules travel beside the room, not in it; TakeCreated puts them into the room afterwards.
  // An operator sends a delay of 0, since the date in the room gives the start.
  const message::ReqCreateCompetition request{
      .room = room, .regulationList = fixed, .startAfterMinutes = isStaff ? 0 : delay};
  ObservableSocket::Request(request).Subscribe(
      this,
      [this, room](const Ptr<message::ResCreateCompetition>& answer) { TakeCreated(room, answer); },
      ShowErrorDialog);
}

// The answer carries only the new ids and the balances; the request's room, completed here, stands
// for the new tournament in the list and among the player's own until they are loaded again.
void CompeCreateView::TakeCreated(const Ptr<common::CompetitionRoom>& room,
                                  const Ptr<message::ResCreateCompetition>& answer) {
  // The server has charged the prizes by now, so the new balances are taken over first.
  CompeUtility::TakeBalances(answer->moneyCharge, answer->moneyFree);
  const Ptr<structure::User>& user = ObservableUserData::User();
  room->roomId = answer->roomId;
  room->searchId = answer->searchId;
  room->competitionState = common::CompetitionState::STATE_RECRUIT;
  room->sponsorUserName = UserEx::Name(user);
  // Set whether or not the owner plays; isJoinHost tells that.
  room->isJoined = true;
  // Read again when the answer arrives, since the room went out without its rules.
  room->regulationList =
      ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix();
  room->sponsorOsType = AcGameStatus::GetOsType();
  // The list view may not exist, and then only the player's own tournaments get the room. Both
  // receive the same room object, so it is completed before either of them sees it.
  if (const Ref<CompeListView> list = CompeMenuManager::Instance()->ListView()) {
    list->AddAndUpdate(room);
  }
  ObservableUserData::UpdateJoinCompe(room);
  // Comes last because it needs the id from the answer. The comment is read from the input now,
  // not when the request was sent.
  _insertCommentRequest(room->roomId, m_inputComment->Text());
}

// The comment is sent once the room exists, so a failure cannot undo the tournament: the player may
// send it again or go on to the room without it.
void CompeCreateView::_insertCommentRequest(int aRoomId, std::string aComment) {
  // Holds only the id and not the view, so it can still run from a dialog after the form has gone.
  const auto openRoom = [aRoomId] {
    Common::OpenScreen(Common::TournamentTop{
        .isStack = false, .compeId = aRoomId, .userStatus = common::CompeUserStatus::STATUS_NONE});
  };
  // An empty comment is sent as well. The text is copied into the request, and the failure handler
  // keeps a copy of its own for another try.
  ObservableSocket::Request(
      message::ReqInsertCompeComment{.compeRoomId = aRoomId, .comment = aComment})
      .Subscribe(
          this,
          [openRoom](const auto&) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                MainText("TX_COMPE_TITLE"), MainText("TX_COMPE_CREATE_SUCCESS"), openRoom);
          },
          [self = Ref(this), aRoomId, aComment, openRoom](const StreamError&) {
            OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
                MainText("TX_COMPE_TITLE"), MainText("TX_COMPE_ERROR_INSERT_COMMENT"),
                [self, aRoomId, aComment] {
                  if (self) self->_insertCommentRequest(aRoomId, aComment);
                },
                NetworkText("TX_NETWORK_DIALOG_RETRY"), NetworkText("TX_NETWORK_DIALOG_CLOSE"),
                openRoom);
          });
}

// Takes the options' values rather than their indexes, so a saved choice still fits after the
// lists have changed. The three texts are always present here, even when empty, and of the start
// only the minutes are kept, not its flag.
CompeCreateSettings CompeCreateView::Gather() const {
  return {.Name = m_inputName->Text(),
          .Comment = m_inputComment->Text(),
          .IsJoinOwner = ValueOf(*m_dropJoinOwner, m_dropInfoJoinOwner),
          .Pass = m_password,
          .CompeTime = ValueOf(*m_dropCompeTime, m_dropInfoCompeTime),
          .EntryTime = ValueOf(*m_dropEntryTime, m_dropInfoEntryTime).Time,
          .TeamDivision = static_cast<int>(ValueOf(*m_dropTeamDivision, m_dropInfoTeamDivision)),
          .RankMin = ValueOf(*m_dropRankMin, m_dropInfoRankMin),
          .RankMax = ValueOf(*m_dropRankMax, m_dropInfoRankMax),
          .Capacity = ValueOf(*m_dropCapacity, m_dropInfoCapacity)};
}

// Written only when something changed since the last save or restore.
void CompeCreateView::_saveSettings() {
  // Before the first filling the dropdowns have no options and Gather would give zeros, so nothing
  // is written.
  if (!m_saveSettings) return;
  const CompeCreateSettings current = Gather();
  if (!current.Equals(*m_saveSettings)) {
    // Remembered before the write, whose failures are absorbed. After a failed write the same
    // settings are therefore not written again until something changes.
    m_saveSettings = current;
    CompeCreateStore::SaveSettings(current);
  }
  // Compared apart from the settings, so a change of prizes does not rewrite the settings, nor the
  // other way round. Reordering the prizes alone does not count as a change.
  const CompeCreateStore::RewardList prizes =
      m_prizeList ? m_prizeList->GetCompeRewardList() : CompeCreateStore::RewardList{};
  if (!m_savePrizeList || !CompeCreateStore::IsSameRewardList(prizes, *m_savePrizeList)) {
    m_savePrizeList = prizes;
    CompeCreateStore::SaveRewardList(prizes);
  }
}

// Ties the fields to the scene. The methods above use the required ones without a null test, so a
// field made optional here needs a test at each use, as m_viewCustom has.
void CompeCreateView::Describe(Schema<CompeCreateView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_viewCustom);
  schema.VARNEX_FIELD(m_inputName).Required();
  schema.VARNEX_FIELD(m_txtNameLen).Required();
  schema.VARNEX_FIELD(m_txtNameLimit).Required();
  schema.VARNEX_FIELD(m_inputComment).Required();
  schema.VARNEX_FIELD(m_txtCommentLen).Required();
  schema.VARNEX_FIELD(m_txtCommentLimit).Required();
  schema.VARNEX_FIELD(m_resizerComment).Required();
  schema.VARNEX_FIELD(m_dropJoinOwner).Required();
  schema.VARNEX_FIELD(m_btnPass).Required();
  schema.VARNEX_FIELD(m_txtPassOnOff).Required();
  schema.VARNEX_FIELD(m_dropCompeTime).Required();
  schema.VARNEX_FIELD(m_goEntryTime).Required();
  schema.VARNEX_FIELD(m_dropEntryTime).Required();
  schema.VARNEX_FIELD(m_txtEntryTime).Required();
  schema.VARNEX_FIELD(m_goImageCanEntry).Required();
  schema.VARNEX_FIELD(m_goImageCantEntry).Required();
  schema.VARNEX_FIELD(m_goOpenTime).Required();
  schema.VARNEX_FIELD(m_dropOpenTimeYear).Required();
  schema.VARNEX_FIELD(m_dropOpenTimeMonth).Required();
  schema.VARNEX_FIELD(m_dropOpenTimeDay).Required();
  schema.VARNEX_FIELD(m_dropOpenTimeHour).Required();
  schema.VARNEX_FIELD(m_dropOpenTimeMinute).Required();
  schema.VARNEX_FIELD(m_dropTeamDivision).Required();
  schema.VARNEX_FIELD(m_btnCustom).Required();
  schema.VARNEX_FIELD(m_txtCustomOnOff).Required();
  schema.VARNEX_FIELD(m_dropRankMin).Required();
  schema.VARNEX_FIELD(m_dropRankMax).Required();
  schema.VARNEX_FIELD(m_dropCapacity).Required();
  schema.VARNEX_FIELD(m_btnPrize).Required();
  schema.VARNEX_FIELD(m_txtCost).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
}
VARNEX_COMPONENT(CompeCreateView);

}  // namespace varnex::Main::Competition
