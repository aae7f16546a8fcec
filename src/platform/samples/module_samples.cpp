#include "engine/base/strings.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/message.h"
#include "platform/qlm/modules/profile.h"
#include "platform/qlm/modules/ranking.h"
#include "platform/qlm/modules/social.h"
#include "platform/qlm/modules/ui_pages.h"
#include "platform/qlm/modules/util.h"
#include "platform/samples/qlm_gui.h"
#include "platform/samples/sample_screen.h"

namespace varnex {
namespace {

template <class T>
std::string Line(std::string_view name, const T& value) {
  return QLMExampleUtil::GetDisplayCallbackResult(name, value);
}

class CoreExample final : public SampleScreen {
  void DrawControls() override {
    const auto member = [] { return Line("Member No", QLMCore::GetMemberNo()); };
    const auto time = [](DateTime now) { return Line("Server time", now.ToString()); };
    if (Button("Login")) QLMCore::Login(QLMCore::QLMOAuthProviderType::MERVO, Shows<>(member));
    if (Button("Resume")) QLMCore::Resume(Shows<>(member));
    if (Button("Server time")) QLMCore::RequestServerUTC(Shows<DateTime>(time));
  }
};
VARNEX_COMPONENT(CoreExample);

class ProfileExample final : public SampleScreen {
  void DrawControls() override {
    if (Button("Load my profile")) {
      QLMMyProfile::LoadMyProfile(Shows<QLMMyProfile>([this](const QLMMyProfile& profile) {
        if (m_profile) m_profile->Dispose();
        m_profile = profile;
        return Line("Member No", profile.GetMemberNo()) + Line("Nickname", profile.GetNickname());
      }));
    }
    const std::string& nickname = Field("Nickname", "");
    if (Button("Report nickname") && m_profile) m_profile->ReportNickname(nickname, ShowsResult());
  }

  std::optional<QLMMyProfile> m_profile;
};
VARNEX_COMPONENT(ProfileExample);

class SocialExample final : public SampleScreen {
  static constexpr int kPageSize = 10;

  static std::string DescribeFriends(std::vector<SocialFriendProfile> friends) {
    std::string text = Line("Total count", friends.size());
    for (SocialFriendProfile& one : friends) {
      text += Line(one.GetSocialId(), one.GetSocialNickname());
      one.Dispose();
    }
    return text;
  }

  void DrawControls() override {
    if (!Button("Load friends")) return;
    QLMSocial::LoadFriends(QLMSocial::GlobalIdp::FACEBOOK, 0, kPageSize,
                           Shows<std::vector<SocialFriendProfile>>(DescribeFriends));
  }
};
VARNEX_COMPONENT(SocialExample);

class RankingExample final : public SampleScreen {
  using Period = QLMRanking::QLMRankingPeriod;
  using Scores = std::vector<QLMScore>;

  struct Query {
    bool isPrevious;
    int index;
    int count;
  };

  static std::string DescribeRanking(const QLMRanking& ranking) {
    return Line("Factor", ranking.GetFactor()) + Line("Name", ranking.GetName()) +
           Line("Unit", ranking.GetUnit());
  }

  static std::string DescribeRankings(std::vector<QLMRanking> rankings, int factor, Period period) {
    std::string text = Line("Representing ranking factor", factor) +
                       Line("Representing ranking period", EnumName(period)) +
                       Line("Total count", rankings.size());
    for (QLMRanking& ranking : rankings) {
      text += DescribeRanking(ranking) + "\n";
      ranking.Dispose();
    }
    return text;
  }

  static std::string DescribeScores(Scores scores) {
    std::string text;
    for (QLMScore& score : scores) {
      text += Line("Grade", score.GetGrade()) + Line("Score", score.GetScore()) +
              Line("Member No", score.GetMemberNo()) + "\n";
      score.Dispose();
    }
    return text;
  }

  static std::string DescribeWithOwn(const QLMScore& own, const Scores& scores) {
    return Line("My grade", own.GetGrade()) + Line("My score", own.GetScore()) +
           DescribeScores(scores);
  }

  // The own score is freed whether the query succeeded or not.
  QLMRanking::QLMQueryScoresByScopeCB ShowsWithOwn() {
    return [shows = Shows<QLMScore, Scores>(DescribeWithOwn)](const QLMResult& result, QLMScore own,
                                                              Scores scores) {
      shows(result, own, std::move(scores));
      own.Dispose();
    };
  }

  void DrawControls() override {
    if (Button("Load\n ranking info")) {
      QLMRanking::LoadRankings(Shows<std::vector<QLMRanking>, int, Period>(DescribeRankings));
    }
    const std::optional<int> loadFactor = ParseInt(Field("Factor", "0"));
    if (Button("Load\n ranking") && loadFactor) {
      QLMRanking::LoadRanking(*loadFactor, Shows<QLMRanking>([this](const QLMRanking& ranking) {
        return DescribeRanking(loadedRanking.emplace(ranking));
      }));
    }
    const std::optional<double> score = ParseDouble(Field("Score", "0"));
    const std::optional<int> factor = ParseInt(Field("Factor", "0", 1));
    if (Button("Report\n ranking score") && score && factor) {
      QLMRanking::ReportRankingScore(*score, *factor, "", ShowsResult());
    }
    DrawQueries();
  }

  void DrawQueries() {
    using Scope = QLMRanking::QLMRankingScope;
    constexpr Period kTotal = Period::QLM_RANKINGPERIOD_TOTAL;
    if (const auto query = DrawQuery("Query\n score with all", 0)) {
      if (query->isPrevious) {
        loadedRanking->QueryPreviousScoresByScope(Scope::QLM_RANKINGSCOPE_ALL, kTotal, query->index,
                                                  query->count, ShowsWithOwn());
      } else {
        loadedRanking->QueryScoresByScope(Scope::QLM_RANKINGSCOPE_ALL, kTotal, query->index,
                                          query->count, ShowsWithOwn());
      }
    }
    if (const auto query = DrawQuery("Query score\n with around", 1)) {
      const int64_t member = QLMCore::GetMemberNo();
      if (query->isPrevious) {
        loadedRanking->QueryPreviousScoresAroundMemberNo(member, kTotal, query->index, query->count,
                                                         Shows<Scores>(DescribeScores));
      } else {
        loadedRanking->QueryScoresAroundMemberNo(member, kTotal, query->index, query->count,
                                                 Shows<Scores>(DescribeScores));
      }
    }
  }

  // The query, if its button was pressed and it can be sent.
  std::optional<Query> DrawQuery(const std::string& button, int key) {
    const std::optional<int> index = ParseInt(Field("Index", "1", key));
    const std::optional<int> count = ParseInt(Field("Count", "10", key));
    const std::string& isPrevious = Field("Is previous?(Y/N)", "N", key);
    if (!Button(button)) return std::nullopt;
    if (!loadedRanking) textString = "LoadRanking must be called.";
    if (!loadedRanking || !index || !count || (isPrevious != "Y" && isPrevious != "N"))
      return std::nullopt;
    return Query{isPrevious == "Y", *index, *count};
  }

  std::optional<QLMRanking> loadedRanking;
};
VARNEX_COMPONENT(RankingExample);

class UtilExample final : public SampleScreen {
  void DrawControls() override {
    if (Button("Report Indicator")) QLMBip::ReportGameLogData("login", {{"level", "3"}});
    const std::string& logMessage = Field("Message", "test msg");
    if (Button("Report Log")) QLMBip::ReportLog("DEBUG", logMessage);
    if (Button("System Language Code"))
      textString = Line("System Language code", QLMUtil::GetSystemLanguageCode());
    if (Button("Country Code")) textString = Line("Country code", QLMUtil::GetCountryCode());
    if (Button("Carrier Info")) {
      textString = Line("Carrier name", QLMUtil::GetCarrierName()) +
                   Line("Carrier code", QLMUtil::GetCarrierCode());
    }
    DrawPushConsent();
    const std::vector names{Field("permission", "android.permission.READ_SMS"),
                            Field("permission", "android.permission.READ_PHONE_STATE", 1)};
    if (Button("CheckPermissions"))
      textString = Line("CheckPermissions", QLMUtil::CheckPermissions(names));
    if (Button("RequestPermissions")) QLMUtil::RequestPermissions(names, ShowsResult());
  }

  void DrawPushConsent() {
    const bool pushes = Field("Push notification on/off(Y/N)", "Y") != "N";
    if (Button("Set push\n notification")) QLMMessage::SetPushNotification(pushes, ShowsResult());
    const bool agreedAd = YesField("AgreedAd?(Y/N)");
    const bool agreedNight = YesField("AgreedNight?(Y/N)");
    const bool useResultUI = YesField("UseResultUI?(Y/N)");
    const auto show = Shows<bool, bool>(
        [](bool ad, bool night) { return Line("agreedAd", ad) + Line("agreedNight", night); });
    if (Button("SetAdPushAgreement"))
      QLMMessage::SetAdPushAgreement(agreedAd, agreedNight, useResultUI, show);
    if (Button("GetAdPushAgreement")) QLMMessage::GetAdPushAgreement(show);
  }
};
VARNEX_COMPONENT(UtilExample);

class QLMUiExample final : public SampleScreen {
  using Action = QLMUiUri::QLMUiUriAction;

  void DrawControls() override {
    const std::string uiViews[] = {"CS Center", "FAQ", "Notice", "BRISEL Event"};
    const char* const actions[] = {Action::SUPPORTS_CSCENTER, Action::SUPPORTS_FAQ,
                                   Action::SUPPORTS_NOTICE, Action::SUPPORTS_BRISEL_EVENT};
    selectedUiView = QLMGUI::Get().SelectionGrid(*m_gui, selectedUiView, uiViews, 1,
                                                 Vec2(Screen::Width() / 2, 0));
    if (Button("Launch UI view")) LaunchPage(actions[selectedUiView]);
    const std::string& address = Field("URL", "https://example.org");
    if (Button("Launch web view")) LaunchWebView(address);
    const bool showAdPush = YesField("showAdPush?(Y/N)");
    if (Button("Launch alert view\n ShowTermsView")) {
      QLMUtil::ShowTermsView(showAdPush, [self = Ref(this)](bool agrees) {
        if (self) self->textString = Line("Is agree?", agrees);
      });
    }
  }

  void LaunchPage(const std::string& action) {
    const bool launched = QLMUiLauncher::Launch(QLMUiFactory::GetUiUri(action));
    textString = launched ? "UI view [" + action + "] is launched."
                          : "Failed to launch UI view [" + action + "].";
  }

  void LaunchWebView(const std::string& address) {
    const auto page = address.empty() ? std::nullopt : QLMUiFactory::GetUiUri(Action::WEBVIEW);
    if (page) {
      page->SetParameter(QLMUiUri::QLMUiUriParameterKey::TITLE, "QLM web view");
      page->SetParameter(QLMUiUri::QLMUiUriParameterKey::WEB_URL, address);
    }
    textString = QLMUiLauncher::Launch(page) ? "Web view is launched.\n URL : " + address
                                             : "Failed to launch web view.";
  }

  int selectedUiView = 0;
};
VARNEX_COMPONENT(QLMUiExample);

}  // namespace
}  // namespace varnex
