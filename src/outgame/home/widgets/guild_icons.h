#pragma once

#include <functional>

#include "masterdata/items/community_item_tables.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// Guild icons: a base, a picture and a frame, each tinted, and a frame for the guild's rank.
namespace varnex::Main::Community::UserGuild {

using GuildIconRecord = Ptr<const AcMasterDataExItemGuildIconRecord>;

// The record of that id; the first icon on offer if the table has none.
GuildIconRecord GuildIconRecordOf(int iconId);

struct GuildIconItem {
  GuildIconItem() = default;
  GuildIconItem(int iconId, bool isSelected, int rank, std::function<void(int)> onTap = {});
  GuildIconItem(GuildIconRecord record, bool isSelected, int rank,
                std::function<void(int)> onTap = {});

  int IconId() const;

  GuildIconRecord GuildIcon;
  bool IsSelected = false;
  // 0 for none.
  int Rank = 0;
  std::function<void(int)> OnTapCallback;
};

// The full icon, as guild rows, screens and the icon choice draw it.
class GuildIconComponent final : public Common::CustomListViewItem<GuildIconItem> {
 public:
  static void Describe(Schema<GuildIconComponent>& schema);

  void OnStart() override;
  void SetData(const GuildIconItem& item) override;

 private:
  void LoadLayers(const AcMasterDataExItemGuildIconRecord& icon);
  void DrawRank(int rank);

  Ref<UiImage> m_imgBase;
  Ref<UiImage> m_imgPict;
  Ref<UiImage> m_imgFrame;
  Ref<UiImage> m_imgRank;
  Ref<SceneObject> m_goSelected;
  Ref<UiButton> m_btnSelect;
  // The icon whose layers are drawn; -1 before the first.
  int m_shownIconId = -1;
};

class GuildIconList final : public Common::CustomTileView<GuildIconComponent, GuildIconItem> {
 public:
  void SetData(std::vector<GuildIconItem> items) { SetNewItems(std::move(items)); }
  void UpdateSelection(int iconId);
  // That of the first selected item, or of the first item; 0 for an empty list.
  int SelectedIconId();
  using Common::CustomTileView<GuildIconComponent, GuildIconItem>::SetData;
};

struct GuildMiniIconItem {
  GuildMiniIconItem() = default;
  GuildMiniIconItem(Ptr<structure::Guild> guild, bool isJoin, int rank,
                    std::function<void(const Ptr<structure::Guild>&)> onTap = {});
  GuildMiniIconItem(int iconId, std::string shortName, bool isJoin, int rank);

  Ptr<structure::Guild> Guild;
  bool IsJoin = false;
  GuildIconRecord Record;
  std::string ShortName;
  int Rank = 0;
  std::function<void(const Ptr<structure::Guild>&)> OnTapCallback;
};

// A small icon with the guild's short name, or an empty slot.
class GuildMiniIconComponent final : public Common::CustomListViewItem<GuildMiniIconItem> {
 public:
  static void Describe(Schema<GuildMiniIconComponent>& schema);

  void OnStart() override;
  void SetData(const GuildMiniIconItem& item) override;

 private:
  Ref<UiButton> m_btnIcon;
  Ref<SceneObject> m_goJoinRoot;
  Ref<SceneObject> m_goNotJoinRoot;
  Ref<UiImage> m_imgBase;
  Ref<UiImage> m_imgPict;
  Ref<UiImage> m_imgFrame;
  Ref<UiImage> m_imgRank;
  Ref<UiText> m_txtShortName;
};

class GuildMiniIconList final
    : public Common::CustomTileView<GuildMiniIconComponent, GuildMiniIconItem> {
 public:
  void SetData(std::vector<GuildMiniIconItem> items) { SetNewItems(std::move(items)); }
  using Common::CustomTileView<GuildMiniIconComponent, GuildMiniIconItem>::SetData;
};

}  // namespace varnex::Main::Community::UserGuild
