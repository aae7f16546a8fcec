#pragma once

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community {
class ProfileComponent;
namespace UserGuild {
class GuildIconComponent;
}
}  // namespace varnex::Main::Community

namespace varnex::Main::Competition {

class CompePrizeList;
class CompeTopState;
struct CompePrizeItem;

// The settings of one tournament, its organiser, its team guilds and its prizes. The organiser
// edits the comment here; anyone may read its battle rules.
class CompeDetailView final : public Common::MainContentView {
 public:
  static void Describe(Schema<CompeDetailView>& schema);

  void Ready(const Ptr<CompeTopState>& aState);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

  // A title row for each kind that the prizes hold, then its prizes in their order. A prize that
  // the table lacks has no kind, and is left out.
  static std::vector<Ptr<CompePrizeItem>> _createPrizeList(
      const std::vector<Ptr<common::CompetitionReward>>& rewards);

 private:
  void Fill();
  void FillOwner();
  void FillGuilds();
  void EditComment();
  void ShowRules();

  Ref<UiScrollView> m_scroll;
  Ref<SceneObject> m_rectTopOfficial;
  Ref<SceneObject> m_rectTopUnofficial;
  Ref<UiText> m_txtExplain;
  Ref<Community::ProfileComponent> m_ownerProfile;
  Ref<UiText> m_txtNameOfficial;
  Ref<UiText> m_txtIdOfficial;
  Ref<UiText> m_txtNameUnofficial;
  Ref<UiText> m_txtIdUnofficial;
  Ref<SceneObject> m_goGuild;
  Ref<UiText> m_txtBlueTeamGuildName;
  Ref<Community::UserGuild::GuildIconComponent> m_blueTeamGuildIcon;
  Ref<UiImage> m_imgBlueTeamKey;
  Ref<UiText> m_txtRedTeamGuildName;
  Ref<Community::UserGuild::GuildIconComponent> m_redTeamGuildIcon;
  Ref<UiImage> m_imgRedTeamKey;
  Ref<UiText> m_txtComment;
  Ref<UiButton> m_btnComment;
  Ref<UiText> m_txtJoinOwner;
  Ref<UiText> m_txtCompeTime;
  Ref<UiText> m_txtEntryTime;
  Ref<UiText> m_txtTeamDivision;
  Ref<UiText> m_txtCustomOnOff;
  Ref<UiText> m_txtRank;
  Ref<UiText> m_txtCapacity;
  Ref<UiButton> m_btnCustom;
  Ref<CompePrizeList> m_prizeList;
  Ptr<CompeTopState> m_state;
  Ptr<common::CompetitionRoom> m_targetCompe;
  Ptr<common::CompeGuildInfo> m_blueTeamGuild;
  Ptr<common::CompeGuildInfo> m_redTeamGuild;
};

}  // namespace varnex::Main::Competition
