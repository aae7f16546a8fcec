#pragma once

#include <string>

#include "lobby/ui/panels/send_cooldown.h"
#include "masterdata/lounge/lounge_tables.h"

namespace varnex {

class UiImage;

struct AcLobbyGuiStampItem {
  Ptr<const AcMasterDataLoungeStampRecord> Record;
  // The cooldown of stamps and phrases runs.
  bool IsRestrict = false;
};

// One stamp: a tap sends it to the lounge.
class AcLobbyGuiStampComponent final : public SendCooldownRow<AcLobbyGuiStampItem> {
 public:
  static void Describe(Schema<AcLobbyGuiStampComponent>& schema);

 private:
  void Show(const AcLobbyGuiStampItem& item) override;
  void Send() override;

  Ref<UiImage> m_imgStamp;
  // The picture that the row shows or is loading.
  std::string m_picturePath;
};

// Every stamp of the tables, in their order; all are off while the cooldown runs.
class AcLobbyGuiStampList final
    : public SendCooldownList<
          Main::Common::CustomTileView<AcLobbyGuiStampComponent, AcLobbyGuiStampItem>> {
 public:
  static void Describe(Schema<AcLobbyGuiStampList>& schema) {}

  void SetData();

 protected:
  using CustomListView::SetData;
};

}  // namespace varnex
