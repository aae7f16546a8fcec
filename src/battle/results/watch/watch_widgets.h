#pragma once

#include "assets/ui/ui_image.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleGuiReplayPlayerInfo;
class AcBattlePlayer;
class Tween;
class UiText;
class UiToggle;
struct AcMasterDataCardRecord;

// One hero of the spectator's list.
class AcBattleGuiBattleWatchHeroInfo final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiBattleWatchHeroInfo>& schema);

  void SetPlayer(const Ptr<AcBattlePlayer>& player);
  const Ptr<AcBattlePlayer>& GetPlayer() const { return m_player; }
  void SetSelected(bool isSelected);
  bool IsSelected() const;
  // Whether the arrow of the selected hero may show.
  void SetIsDisp(bool isDisp);

  void OnCreate() override;

 private:
  void OnToggled(bool isOn);

  Ref<UiToggle> m_tglSelect;
  Ref<UiImage> m_imgHeroIcon;
  Ref<UiImage> m_selectedImage;
  Ref<UiImage> m_selectedArrow;
  Ptr<AcBattlePlayer> m_player;
  bool m_isDisp = false;
};

// The pull-down panel with the details of all six players.
class AcBattleGuiBattleWatchPanel final : public Singleton<AcBattleGuiBattleWatchPanel> {
 public:
  static void Describe(Schema<AcBattleGuiBattleWatchPanel>& schema);
  static void SetSelectedPlayer(int groupId, int groupIndex);
  // Makes way for the speed slider.
  static void ClosePanel();

  bool isOpen() const { return m_isOpen; }
  void OnPullButton();
  void OnCreate() override;

  std::vector<Ref<AcBattleGuiReplayPlayerInfo>> BlueTeamPlayerInfos;
  std::vector<Ref<AcBattleGuiReplayPlayerInfo>> RedTeamPlayerInfos;

 private:
  void Toggle();

  Ref<Tween> panelTweenPosition;
  Ref<Tween> footerTweenAlpha;
  Ref<UiText> m_txtPullButton;
  bool m_isOpen = false;
};

// Steps through the replay speeds of the tunables. It starts hidden.
class AcBattleGuiReplaySpeedButton final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiReplaySpeedButton>& schema);

  Routine SetupSpeedRatio();
  float SpeedRatio() const { return m_ratioList.at(m_ratioIdx); }
  void OnButton();

  void OnStart() override { Object().SetActive(false); }
  void OnUpdate() override;

 private:
  void Select(size_t index);

  Ref<UiText> m_txtSpeedRatio;
  std::vector<float> m_ratioList{1};
  size_t m_ratioIdx = 0;
  bool bEnd = false;
};

// A card's art on the colour of its attribute.
class AcBattleGuiBattleInfoBoardCard final : public Component {
 public:
  using Record = Ptr<const AcMasterDataCardRecord>;

  static void Describe(Schema<AcBattleGuiBattleInfoBoardCard>& schema);

  void LoadAsync(const Record& card);
  void Clear() { m_imgBgFgCard.Clear(); }
  bool IsValid() const { return m_cardRecordLink != nullptr; }
  bool IsLoadComplete() const { return m_imgBgFgCard.IsLoadComplete(); }
  Ptr<Texture> GetCardSprite() const { return m_imgBgFgCard.SpriteFg(); }
  const Record& CardRecordLink() const { return m_cardRecordLink; }

 private:
  AcUiImageBgFgPair m_imgBgFgCard;
  Record m_cardRecordLink;
};

}  // namespace varnex
