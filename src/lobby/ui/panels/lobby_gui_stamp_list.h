#pragma once

#include "masterdata/lounge/lounge_tables.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {

class UiButton;
class UiImage;

struct AcLobbyGuiStampItem {
  Ptr<const AcMasterDataLoungeStampRecord> Record;
  // The cooldown of stamps and phrases runs.
  bool IsRestrict = false;
};

// One stamp: a tap sends it to the lounge.
class AcLobbyGuiStampComponent final
    : public Main::Common::CustomListViewItem<AcLobbyGuiStampItem> {
 public:
  static void Describe(Schema<AcLobbyGuiStampComponent>& schema);

  void SetData(const AcLobbyGuiStampItem& item) override;
  bool IsInteractable() const;

  void OnStart() override;

 private:
  Ref<UiButton> m_btnRoot;
  Ref<UiImage> m_imgStamp;
};

// Every stamp of the tables, in their order; all are off while the cooldown runs.
class AcLobbyGuiStampList final
    : public Main::Common::CustomTileView<AcLobbyGuiStampComponent, AcLobbyGuiStampItem> {
 public:
  static void Describe(Schema<AcLobbyGuiStampList>& schema) {}

  void SetData();

  void OnStart() override;

 protected:
  using CustomListView::SetData;

 private:
  void SetRestrict(bool isRestrict);
};

}  // namespace varnex
