#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/core_types.h"
#include "platform/qlm/service_properties.h"

namespace varnex {

// The platform SDK's native side on a desktop. Sign-in and linking are real, against
// DesktopAccount; profile and ranking live in memory; for the rest it answers that it cannot.
// Answers are delivered a frame later.
class DesktopLibrary final : public VL::Qlm::NativeLibrary {
 public:
  using LaunchingState = QLMServiceProperties::QLMLaunchingState;

  static DesktopLibrary& Get();

  // Each call lets one more login fail with that code.
  void FailNextLogin(int code) { m_loginFailures.push_back(code); }
  // Each call lets one more sign-in with a social network hand out no credential.
  void WithholdNextCredential() { ++m_withheldCredentials; }
  bool TakeWithheldCredential() { return m_withheldCredentials > 0 && m_withheldCredentials--; }
  // In maintenance, or when an update is due, logins show a notice and wait until that is over.
  void SetLaunchingState(LaunchingState state);

  void Call(VL::Qlm::CallKey key, int handle, std::string_view message) override;
  std::string Read(VL::Qlm::GetKey key, std::string_view message) override;
  void CallObject(int index, std::string_view method, int handle,
                  std::string_view message) override;
  std::string ReadObject(int index, std::string_view method, std::string_view message) override;
  void removeObject(int index) override { m_objects.erase(index); }
  void callWaitingCallbacks() override {}

  void DeliverAnswers();
  size_t ObjectCount() const { return m_objects.size(); }

 private:
  using Reader = VL::Qlm::NativePluginUtil::MessageReader;
  // An object's values, by the name or number they are read with.
  using Properties = std::map<std::string, std::string, std::less<>>;

  static QLMResult Failure(int code);

  template <class... Fields>
  void Answer(std::string method, int handle, const Fields&... fields) {
    if (handle < 0) return;
    m_answers.emplace_back(method, VL::Qlm::NativePluginUtil::MakeMessage(handle, fields...));
  }

  void Run(VL::Qlm::CoreCall key, int handle, Reader& arguments);
  void Run(VL::Qlm::ConfigKey key, int handle, Reader& arguments);
  void Run(VL::Qlm::RankingCall key, int handle, Reader& arguments);
  void Run(VL::Qlm::SocialCall key, int handle, Reader& arguments);
  void Run(VL::Qlm::UiCall key, int handle, Reader& arguments);
  void Run(VL::Qlm::UtilCall key, int handle, Reader& arguments);
  void Run(VL::Qlm::SupportPlatformCall key, int handle, Reader& arguments);

  std::string Look(VL::Qlm::CoreGet key, Reader& arguments);
  std::string Look(VL::Qlm::ConfigKey key, Reader& arguments);
  std::string Look(VL::Qlm::RankingGet key, Reader& arguments);
  std::string Look(VL::Qlm::RankingScoreGet key, Reader& arguments);
  std::string Look(VL::Qlm::SocialGet key, Reader& arguments);
  std::string Look(VL::Qlm::UiGet key, Reader& arguments);
  std::string Look(VL::Qlm::UtilGet key, Reader& arguments);
  std::string Look(VL::Qlm::SupportPlatformGet key, Reader& arguments);

  void Login(int handle, QLMCore::QLMLoginType type);
  void SignOut(std::string method, int handle);
  void Map(int handle, bool overwrite, bool tellsPreviousMember);
  int AddObject(Properties properties);
  std::string Property(int index, std::string_view name) const;
  int AddRanking(int factor);
  std::vector<int> AddScores(int factor);

  std::string m_receiverName;
  std::vector<std::pair<std::string, std::string>> m_answers;
  LaunchingState m_launchingState = LaunchingState::QLM_LAUNCHINGSTATE_OK;
  std::deque<int> m_loginFailures;
  int m_withheldCredentials = 0;
  std::vector<std::pair<int, QLMCore::QLMLoginType>> m_heldLogins;
  QLMCore::QLMLoginType m_loginType = QLMCore::QLMLoginType::UNKNOWN;
  Properties m_configuration;
  Properties m_ownProfile;
  // The member's reported score on each board, with the extra data that came with it.
  struct OwnScore {
    double score = 0;
    std::string extraData;
  };
  std::map<int, OwnScore> m_ownScores;
  std::map<int, Properties> m_objects;
  int m_lastIndex = 0;
  bool m_pushEnabled = false;
  std::pair<bool, bool> m_adAgreement;
};

}  // namespace varnex
