#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
class UiText;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeWatchPlayerList;

// A row of the watch choice: one member, or any player.
struct CompeWatchPlayerItem {
  // The any-player row.
  explicit CompeWatchPlayerItem(bool aIsSelect);
  CompeWatchPlayerItem(const Ptr<common::CompeMemberProfile>& aMember, bool aIsSelect,
                       int aCongestionIndex);

  float Height = 0;
  // Absent in the any-player row.
  Ptr<structure::Profile> Profile;
  common::CompetitionTeam Team{};
  bool IsPlayer = false;
  bool IsSelect = false;
  // How crowded the member's audience is: 0, 1 or 2.
  int CongestionIndex = 0;
};

using CompeWatchPlayerItemPtr = Ptr<CompeWatchPlayerItem>;

class CompeWatchPlayerComponent final : public Common::CustomListViewItem<CompeWatchPlayerItemPtr> {
 public:
  static void Describe(Schema<CompeWatchPlayerComponent>& schema);

  void OnStart() override;
  void SetData(const CompeWatchPlayerItemPtr& item) override;

 private:
  Ref<CompeWatchPlayerList> m_watchPlayerList;
  Ref<SceneObject> m_goPlayerRoot;
  Ref<UiToggle> m_tglSelectPlayer;
  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgRank;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtName;
  Ref<UiText> m_txtLastLogin;
  Ref<UiImage> m_imgCongestion;
  // Pictures by crowd level.
  std::vector<std::string> m_spriteCongestionList;
  Ref<UiImage> m_imgColor;
  Color m_colTeamBlue = kWhite;
  Color m_colTeamRed = kWhite;
  Ref<SceneObject> m_goRandomRoot;
  Ref<UiToggle> m_tglSelectRandom;
};

// The members who may be watched, after the any-player row, with one choice at most.
class CompeWatchPlayerList final
    : public Common::CustomListViewHeight<CompeWatchPlayerComponent, CompeWatchPlayerItemPtr> {
 public:
  static void Describe(Schema<CompeWatchPlayerList>& schema);

  void SetData(const std::vector<CompeWatchPlayerItemPtr>& items);
  void OnSelectItem(const CompeWatchPlayerComponent& component, bool aIsOn);
  // The chosen row first, then the any-player row, then members by rank from the highest, name
  // and user id. Negative when x comes first; the difference itself.
  static int Compare(const CompeWatchPlayerItem& x, const CompeWatchPlayerItem& y);

 protected:
  using CustomListView::SetData;
};

}  // namespace varnex::Main::Competition
