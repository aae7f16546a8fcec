/*
 * Draws guild emblems from icon records: three coloured layers, a rank picture and, on the small
 * icon, a short name. The items turn an icon id into a record when they are built; the components
 * draw an item and pass taps to its callback. The full icon remembers which layers it shows and
 * lets a tunable override the rank, while the mini icon loads its layers on each SetData of a
 * joined item and draws the item's own rank. The list keeps its selection as a flag in its items.
 */
#include "outgame/home/widgets/guild_icons.h"

#include "data/social_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using Windows::LoadedImage;

// Draws a layer in its colour once its picture has come.
void LoadLayer(UiImage& image, const std::string& path, Color color) {
  image.SetColor(color);
  LoadedImage::Load(image, path);
}

// The tunable, when it is not -1, sets the rank of every full icon.
int ShownRank(int rank) {
  const auto visibility = AcMasterDataAll::GetById("GUILD_ICON_RANK_VISIBILITY");
  if (!visibility) return rank;
  const int forced = ToInt(TunableParam(*visibility, 1));
  // A forced 3 shows rank 3 even on an item of rank 1, and a forced 0 hides the rank, since
  // DrawRank loads nothing for 0.
  return forced == -1 ? rank : forced;
}

}  // namespace

GuildIconRecord GuildIconRecordOf(int iconId) {
  if (GuildIconRecord record = AcMasterDataExItemGuildIcon::GetRecordById(iconId)) return record;
  const auto available = AcMasterDataExItemGuildIcon::GetAvailableRecordList();
  // Null only when the id is unknown and no icon is available, so callers test the record before
  // they use it.
  return available.empty() ? nullptr : available.front();
}

// The item keeps the record, not the id asked for: after a fallback, IconId gives the id of the
// icon that is really drawn.
GuildIconItem::GuildIconItem(int iconId, bool isSelected, int rank, std::function<void(int)> onTap)
    : GuildIconItem(GuildIconRecordOf(iconId), isSelected, rank, std::move(onTap)) {}

GuildIconItem::GuildIconItem(GuildIconRecord record, bool isSelected, int rank,
                             std::function<void(int)> onTap)
    : GuildIcon(std::move(record)),
      IsSelected(isSelected),
      Rank(rank),
      OnTapCallback(std::move(onTap)) {}

int GuildIconItem::IconId() const { return GuildIcon ? GuildIcon->id : 0; }

void GuildIconComponent::OnStart() {
  if (!m_btnSelect) return;
  m_btnSelect->Clicked().Subscribe(this, [this] {
    // The item is read at the time of the tap, so the one subscription serves whichever item the
    // component holds then.
    if (Item.OnTapCallback) Item.OnTapCallback(Item.IconId());
  });
}

void GuildIconComponent::SetData(const GuildIconItem& item) {
  // Layers load only for a different icon, so a change of selection or rank leaves the pictures
  // alone. An item without a record leaves them as they are.
  if (item.GuildIcon && item.IconId() != m_shownIconId) LoadLayers(*item.GuildIcon);
  if (m_goSelected) m_goSelected->SetActive(item.IsSelected);
  DrawRank(ShownRank(item.Rank));
}

void GuildIconComponent::LoadLayers(const AcMasterDataExItemGuildIconRecord& icon) {
  m_shownIconId = icon.id;
  // The old pictures go first, so that layers of two icons do not mix while the new ones load.
  for (UiImage* layer : {m_imgBase.Get(), m_imgPict.Get(), m_imgFrame.Get()}) {
    LoadedImage::Clear(*layer);
  }
  LoadLayer(*m_imgBase, icon.BaseFilePath(), icon.base_color);
  LoadLayer(*m_imgPict, icon.PictFilePath(), icon.pict_color);
  LoadLayer(*m_imgFrame, icon.FrameFilePath(), icon.frame_color);
}

void GuildIconComponent::DrawRank(int rank) {
  // Cleared for each rank, because nothing is loaded for 0 and the former rank would stay visible.
  LoadedImage::Clear(*m_imgRank);
  if (rank != 0)
    LoadedImage::Load(*m_imgRank, AcMasterDataExItemGuildIconRecord::RankFilePath(rank));
}

void GuildIconComponent::Describe(Schema<GuildIconComponent>& schema) {
  schema.VARNEX_FIELD(m_imgBase).Required();
  schema.VARNEX_FIELD(m_imgPict).Required();
  schema.VARNEX_FIELD(m_imgFrame).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  // Optional, like the button below: both are tested before use, so a layout for display alone can
  // leave them out.
  schema.VARNEX_FIELD(m_goSelected);
  schema.VARNEX_FIELD(m_btnSelect);
}
VARNEX_COMPONENT(GuildIconComponent);

void GuildIconList::UpdateSelection(int iconId) {
  ItemList<GuildIconItem>& items = DataSource();
  items.BeginUpdate();
  // Sets the flag on each item, so the former selection is cleared in the same pass, and an id
  // that the list lacks leaves nothing selected.
  for (GuildIconItem& item : items) item.IsSelected = item.IconId() == iconId;
  items.EndUpdate();
}

int GuildIconList::SelectedIconId() {
  const ItemList<GuildIconItem>& items = DataSource();
  if (items.IsEmpty()) return 0;
  const int selected = items.FindIndex([](const GuildIconItem& item) { return item.IsSelected; });
  // With no flag set the first item counts: ids 7, 8 and 9 without a selection give 7, though none
  // is marked.
  return items.At(selected < 0 ? 0 : selected).IconId();
}
VARNEX_COMPONENT(GuildIconList);

GuildMiniIconItem::GuildMiniIconItem(Ptr<structure::Guild> guild, bool isJoin, int rank,
                                     std::function<void(const Ptr<structure::Guild>&)> onTap)
    : Guild(std::move(guild)), IsJoin(isJoin), Rank(rank), OnTapCallback(std::move(onTap)) {
  // The parameter has been moved from, so the body reads the member. Without a guild the item has
  // no name to show and a tap does nothing.
  if (!Guild) return;
  Record = GuildIconRecordOf(Guild->iconId);
  ShortName = Guild_Extensions::ShortName(Guild);
}

// Such an item has neither guild nor callback, so it only displays.
GuildMiniIconItem::GuildMiniIconItem(int iconId, std::string shortName, bool isJoin, int rank)
    : IsJoin(isJoin),
      Record(GuildIconRecordOf(iconId)),
      ShortName(std::move(shortName)),
      Rank(rank) {}

void GuildMiniIconComponent::OnStart() {
  if (!m_btnIcon) return;
  m_btnIcon->Clicked().Subscribe(this, [this] {
    if (Item.OnTapCallback && Item.Guild) Item.OnTapCallback(Item.Guild);
  });
}

void GuildMiniIconComponent::SetData(const GuildMiniIconItem& item) {
  if (m_goJoinRoot) m_goJoinRoot->SetActive(item.IsJoin);
  if (m_goNotJoinRoot) m_goNotJoinRoot->SetActive(!item.IsJoin);
  // The layers, rank and name are drawn for a joined guild only; otherwise they keep their last
  // content.
  if (!item.IsJoin) return;
  if (item.Record) {
    const AcMasterDataExItemGuildIconRecord& icon = *item.Record;
    LoadLayer(*m_imgBase, icon.BaseFilePath(), icon.base_color);
    LoadLayer(*m_imgPict, icon.PictFilePath(), icon.pict_color);
    LoadLayer(*m_imgFrame, icon.FrameFilePath(), icon.frame_color);
  }
  // Set for each joined item, so an image switched off by rank 0 comes back with the next rank.
  m_imgRank->SetEnabled(item.Rank != 0);
  if (item.Rank != 0) {
    LoadedImage::Load(*m_imgRank, AcMasterDataExItemGuildIconRecord::RankFilePath(item.Rank));
  }
  m_txtShortName->SetText(item.ShortName);
}

void GuildMiniIconComponent::Describe(Schema<GuildMiniIconComponent>& schema) {
  schema.VARNEX_FIELD(m_btnIcon);
  schema.VARNEX_FIELD(m_goJoinRoot);
  schema.VARNEX_FIELD(m_goNotJoinRoot);
  schema.VARNEX_FIELD(m_imgBase).Required();
  schema.VARNEX_FIELD(m_imgPict).Required();
  schema.VARNEX_FIELD(m_imgFrame).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_txtShortName).Required();
}
VARNEX_COMPONENT(GuildMiniIconComponent);
VARNEX_COMPONENT(GuildMiniIconList);

}  // namespace varnex::Main::Community::UserGuild
