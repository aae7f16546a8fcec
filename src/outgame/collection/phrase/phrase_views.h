#pragma once

#include <array>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataExItemMessageRecord;
}  // namespace varnex

namespace varnex::Main::Common {
class TabButtonPanel;
}  // namespace varnex::Main::Common

// The player's sixteen battle-chat phrases, and the list to choose them from.
namespace varnex::Main::Account::Phrase {

class PhraseSlotView;

struct PhraseItem {
  Ptr<const AcMasterDataExItemMessageRecord> record;
  bool isLocked = false;
  bool isUsing = false;
};

struct PhraseSlotItem {
  // Counts from 1 within its panel.
  int displayIdx = 0;
  int slotIdx = 0;
  Ptr<const AcMasterDataExItemMessageRecord> record;
};

class PhraseComponent final : public Main::Common::CustomListViewItem<PhraseItem> {
 public:
  static void Describe(Schema<PhraseComponent>& schema);
  void SetData(const PhraseItem& item) override;
  void OnStart() override;

 private:
  Ref<UiText> txtPhrase;
  Ref<UiImage> imgType;
  Ref<SceneObject> imgLock;
  Ref<SceneObject> imgUsing;
  Ref<UiButton> btnSelect;
};

class PhraseList final : public Main::Common::CustomListView<PhraseComponent, PhraseItem> {
 public:
  static void Describe(Schema<PhraseList>& schema);
  void SetData(int type);
  using CustomListView::SetData;

 private:
  std::vector<PhraseItem> toAll;
  std::vector<PhraseItem> toSide;
  std::array<float, 2> verticalNormalizedPosition{-1, -1};
};

class PhraseSlotComponent final : public Main::Common::FixedListPanelComponent<PhraseSlotItem> {
 public:
  static void Describe(Schema<PhraseSlotComponent>& schema);
  void SetData(const PhraseSlotItem& item) override;
  void OnStart() override;

 private:
  Ref<UiText> txtIndex;
  Ref<UiText> txtPhrase;
  Ref<UiButton> btnSelect;
  Ref<PhraseSlotView> view;
};

class PhraseSlot final : public Main::Common::NomalListPanel<PhraseSlotComponent, PhraseSlotItem> {
};

// Picks one phrase and hands it back to the slot view.
class PhraseListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<PhraseListView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;
  // Hands the phrase to the slot view and goes back to it.
  void Pick(int phraseId);

 private:
  Ref<PhraseList> phraseList;
  Ref<Common::TabButtonPanel> tabButtonPanel;
  bool m_isPicked = false;
};

// The slots page by page, to everyone and to the team. Leaving saves a changed row.
class PhraseSlotView final : public Common::MainContentView,
                             public Common::IOpenedBy<Common::PhraseSlots> {
 public:
  static void Describe(Schema<PhraseSlotView>& schema);
  void OpenBy(const Common::PhraseSlots&) override { Show(); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;

  void SetChatData();
  void SetSelectPhraseSlotIdx(int slotIdx);

 private:
  Ref<PhraseSlot> phraseAllSlot;
  Ref<PhraseSlot> phraseBattleSlot;
  Ref<Common::TabButtonPanel> tabButtonPanel;
  Ref<MainContentView> phraseListView;
  std::vector<int> org;
  int selectPhraseSlotIdx = -1;
};

// The phrase's text, with its line breaks as the screen wants them.
std::string PhraseText(const AcMasterDataExItemMessageRecord* record);

}  // namespace varnex::Main::Account::Phrase
