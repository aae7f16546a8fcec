/*
 * Holds the state that scenes share and works out the picture size, the rules in force and the
 * next replay. At creation it reads the servers from the settings, records the start size of the
 * screen and derives a reduced resolution from it. Later resolution changes scale from that start
 * size, not from the current one, so they do not compound. Static operations reach the state
 * through one lookup that may yield null.
 */
#include "app/game_status.h"

#include "app/config_param.h"
#include "core/app.h"
#include "engine/base/settings.h"
#include "engine/io/name_service.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/common/platform.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kLargestScale = 0.75f;

// Levels 1 to 5 pick an entry, so level 2 gives 0.5. Any other level gives 1.0, which
// FitResolution then cuts to kLargestScale.
float ScaleOfQualityLevel(int level) {
  constexpr std::array kScales = {0.25f, 0.5f, 0.5f, 0.75f, 0.75f};
  return level >= 1 && level <= std::ssize(kScales) ? kScales[level - 1] : 1.0f;
}

float Ratio(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

int Scaled(int size, float scale) { return ToInt(static_cast<float>(size) * scale); }

AcGameStatus* Registered() {
  return AcGameStatus::IsValid() ? AcGameStatus::Instance().Get() : nullptr;
}

}  // namespace

bool AcGameStatus::LobbyRoom::IsHostUser() const {
  const AcGameStatus* status = Registered();
  return status && status->user && status->user->userId == hostUserId;
}

void AcGameStatus::Describe(Schema<AcGameStatus>& schema) {
  schema.VARNEX_FIELD(Revision);
  schema.VARNEX_FIELD(battleMode);
}
VARNEX_COMPONENT(AcGameStatus);

void AcGameStatus::OnCreate() {
  Screen::SetTargetFrameRate(kFramesPerSecond);
  if (!CheckInstance()) return;
  ReadServerSettings();
  // Must be read before FitResolution, which divides by the start size and then changes the
  // screen's resolution.
  StartScreenWidth = Screen::Width();
  StartScreenHeight = Screen::Height();
  FitResolution();
  Version = AcVersion::Text();
}

void AcGameStatus::ReadServerSettings() {
  // An empty host keeps the default HostName, while the ports below are overwritten regardless.
  if (const std::string host = Settings::Text("host"); !host.empty()) HostName = host;
  WebSocketPort = Settings::Int("game_port");
  LobbySocketPort = Settings::Int("lobby_port");
  GameServerPort = Settings::Int("relay_port");
  BattleServerPort = Settings::Int("second_relay_port");
  ChatServerPort = Settings::Int("lobby_room_port");
}

// The largest picture of the device's shape that fits ScreenWidth and ScreenHeight.
void AcGameStatus::FitResolution() {
  // One scale for both sides keeps the shape. A 1080 x 1920 start within 640 x 960 gives ratios of
  // 0.593 and 0.5, so 0.5 wins and the picture is 540 x 960. The cap applies even where the limits
  // would allow more.
  const float scale = std::min({Ratio(ScreenWidth, StartScreenWidth),
                                Ratio(ScreenHeight, StartScreenHeight), kLargestScale});
  ApplyResolution(Scaled(StartScreenWidth, scale), Scaled(StartScreenHeight, scale));
}

void AcGameStatus::ApplyResolution(int width, int height) {
  WidthRate = Ratio(width, StartScreenWidth);
  HeightRate = Ratio(height, StartScreenHeight);
  Screen::SetResolution(width, height);
}

void AcGameStatus::SetResolution() {
  AcGameStatus* status = Registered();
  if (!status) return;
  const float scale = ScaleOfQualityLevel(AcConfigParam::QualityLevel());
  status->ScreenWidth = Scaled(status->StartScreenWidth, scale);
  status->ScreenHeight = Scaled(status->StartScreenHeight, scale);
  status->FitResolution();
}

// Takes the size as given, without the cap or the fit to the device's shape, so the two rates may
// differ.
void AcGameStatus::ChangeResolution(int width, int height) {
  AcGameStatus* status = Registered();
  if (!status) return;
  status->ScreenWidth = width;
  status->ScreenHeight = height;
  status->ApplyResolution(width, height);
}

void AcGameStatus::ChangeResolution(float ratio) {
  if (const AcGameStatus* status = Registered()) {
    ChangeResolution(Scaled(status->StartScreenWidth, ratio),
                     Scaled(status->StartScreenHeight, ratio));
  }
}

void AcGameStatus::SetServerAddress(const std::string& address) {
  if (AcGameStatus* status = Registered()) status->HostName = address;
}

common::OsType AcGameStatus::GetOsType() { return common::OsType::OS_TYPE_ANDROID; }

void AcGameStatus::ApplyCustomRule() {
  if (AcGameStatus* status = Registered()) status->customRule->Set(status->customRuleValue);
}

void AcGameStatus::ApplyEventRule() {
  if (AcGameStatus* status = Registered()) status->eventRule->Set(status->eventRuleValue);
}

void AcGameStatus::ApplyCompeRule() {
  if (AcGameStatus* status = Registered()) status->compeRule->Set(status->compeRuleValue);
}

void AcGameStatus::ResetBattleCustomRule() {
  const AcGameStatus* status = Registered();
  if (!status) return;
  // Only the rules in force are reset. The working values stay, and the next Apply call puts them
  // back.
  for (const Ptr<CustomRule>& rule : {status->customRule, status->eventRule, status->compeRule}) {
    if (rule) rule->Reset();
  }
}

void AcGameStatus::ResetHomeCustomRule() {
  // Filling in place keeps the vector's length, which clearing it would not.
  if (AcGameStatus* status = Registered()) std::ranges::fill(status->customRuleValue, 0.0f);
}

void AcGameStatus::ResetHomeEventRule() {
  if (AcGameStatus* status = Registered()) std::ranges::fill(status->eventRuleValue, 0.0f);
}

void AcGameStatus::ResetCompeEventRule() {
  if (AcGameStatus* status = Registered()) std::ranges::fill(status->compeRuleValue, 0.0f);
}

void AcGameStatus::ResetBattleMode() {
  if (AcGameStatus* status = Registered()) status->replayGame = nullptr;
}

void AcGameStatus::ResetUserData() {
  userSno.clear();
  userName.clear();
  userId = 0;
  IsSalvageAccount = false;
  user = nullptr;
}

// Appends without looking for duplicates. Call ClearReplayBattleInfo first to replace the list.
void AcGameStatus::AddReplayBattleInfo(const std::vector<Ptr<structure::BattleReplayInfo>>& infos) {
  replayInfoList.insert(replayInfoList.end(), infos.begin(), infos.end());
}

bool AcGameStatus::CanPlayReplay(const structure::BattleReplayInfo& replay) {
  constexpr size_t kBattleTime = 2;
  // Only a custom battle whose values reach the time entry is measured, so three values are the
  // least that can rule a replay out. A time equal to the standard one still passes.
  if (!replay.isCustom || replay.ruleValues.size() <= kBattleTime) return true;
  return replay.ruleValues[kBattleTime] <= AcMasterDataAll::StandardBattleSeconds();
}

bool AcGameStatus::UpdateNextBattleInfo(const std::string& battleId) {
  // Filters a copy, so replayInfoList keeps its unplayable entries and its order.
  std::vector<Ptr<structure::BattleReplayInfo>> playable = replayInfoList;
  std::erase_if(playable, [](const auto& replay) { return !CanPlayReplay(*replay); });
  if (battleId.empty() || playable.empty()) return false;

  size_t next = 0;
  for (size_t i = 0; i < playable.size(); ++i) {
    // With A, B and C playable, B leads to C and C wraps round to A. An id that is not among them
    // leaves next at 0 and so selects A, and a lone replay follows itself.
    if (playable[i]->battleId == battleId) next = (i + 1) % playable.size();
  }
  // A new record starts with no downloaded data, so nothing of the previous replay carries over.
  replayGame = MakePtr<ReplayGame>(playable[next]);
  return true;
}

std::string AcGameStatus::ServerAddress() const { return ResolveHost(HostName); }

const std::vector<int>& AcGameStatus::GetVersion() {
  // Parsed on first use and then kept, so a later change to Version does not show once the list
  // has entries.
  if (versionInt.empty()) versionInt = AcVersion::getVersion(Version);
  return versionInt;
}

}  // namespace varnex
