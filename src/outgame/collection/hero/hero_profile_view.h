/*
 * Declares the screen that shows an owned hero and changes the medals in its slots. HeroMedalSlot
 * bundles the widgets of one slot, while HeroProfileView holds those slots together with the
 * hero's data and the state of a running change. The outcome of MedalChangeDialog comes in through
 * OnCloseMedalChangeDialog, and InvokeChangeMedal takes the medal to use and whether the change
 * may repeat. Loading the pictures, setting up the display and changing the hero are handed back
 * as Observables, so progress has to be kept in member flags between frames.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
// Forward declarations are enough here because the members below hold these types only through Ref
// and Ptr.
class Texture;
class UiButton;
class UiImage;
class UiScrollView;
class HeroVariationIcon;
class UiText;
struct AcMasterDataHeroRecord;
}  // namespace varnex

namespace varnex::Main::Vavuze {

class MedalAnimationEvent;
class MedalRoll;
struct MedalChangeResult;

// One medal slot of the shown costume.
class HeroMedalSlot final : public UiComponent {
 public:
  static void Describe(Schema<HeroMedalSlot>& schema);

  Ref<UiButton> m_Button;
  Ref<UiImage> m_ImageBG;
  Ref<UiImage> m_ImageIcon;
  Ref<SceneObject> m_ImageLevelBase;
  Ref<UiText> m_TextLevel;
  Ref<MedalRoll> m_Animator;
  Ref<MedalAnimationEvent> m_AnimationEvent;
  Ref<SceneObject> m_AnimatorSameColor;
  float m_SkipNormalizedTime = 0;
  int Index = 0;
};

// One owned hero in the home world behind the screen: its costumes and the medals of the worn
// one. Leaving makes it the main hero in that costume.
class HeroProfileView final : public Common::MainContentView {
 public:
  static constexpr const char* CAMERA_GACHA_TO_MEDAL = "ch_cam_anim_menu_gacha_to_medal00";
  static constexpr const char* CAMERA_MEDAL_TO_GACHA = "ch_cam_anim_menu_medal_to_gacha00";
  // What follows a change that has been revealed.
  enum AutoChangeResult {
    // The enum is unscoped, so its values convert without a cast to the int that
    // GetAutoChangeResult returns.
    CanNext = 0,
    StopFromNoAutoChange = 1,
    StopFromAutoCountFilled = 2,
    StopFromFulfilledLevel = 3
  };

  static void Describe(Schema<HeroProfileView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;
  // Places the costume row's arrows once the layout has taken a new row.
  void OnUpdate() override;

  // The vector is returned by value, so adding or removing entries in it leaves the hero's own
  // list as it was.
  std::vector<Ptr<structure::HeroMedalInfo>> CurrentHeroMedalInfos() const;
  void UpdateTop();
  void LoadHeroModel(int variationNo);
  Observable<> ChangeHeroProc();
  void OnCloseMedalChangeDialog(const MedalChangeResult& result);
  Ptr<structure::UserMedalInfo> GetUseUserMedalInfo() const;
  void InvokeChangeMedal(Ptr<structure::UserMedalInfo> useUserMedalInfo, bool canAutoChange);
  // Const, so asking for the outcome cannot itself advance autoMedalInvokedCount or end the run.
  int GetAutoChangeResult(bool canAutoChange, int level) const;
  void PlaySeMedalChangeResult(int level, bool canNextAutoChange) const;
  void SkipMedalChangeAnimation();
  int HeroMedalCount() const;
  int FreeMedalCount() const;
  int TotalMedalCount() const { return HeroMedalCount() + FreeMedalCount(); }

  int HeroId() const { return m_HeroId; }
  int CostumeNo() const;
  bool IsRunning() const { return m_isRunning; }

 private:
  Observable<> LoadMedalImage();
  Observable<bool> SetUpDisplay();
  void BuildCostumes();
  void SetupScrollPosition(int count, int current);
  // Needs a row that has been laid out. A row filled in frame 120 sets m_arrowsDueAfterFrame to
  // 120, and the arrows wait for that frame's layout.
  void PlaceArrows();
  void ShowMedal(HeroMedalSlot& slot, int costumeNo, const std::string& background,
                 const std::string& icon);
  void ShowSameColors();
  void OpenMedalDialog(int index);
  void OnMedalChanged(const Ptr<structure::HeroMedalInfo>& drawn,
                      const Ptr<structure::UserMedalInfo>& spent, bool canAutoChange);
  void Reveal(const Ptr<structure::HeroMedalInfo>& drawn, bool canAutoChange);
  void EndRun();
  Ptr<Texture> FindOrLoad(const std::vector<Ptr<Texture>>& set, const std::string& name,
                          const std::string& path, Ptr<Texture>* target);

  // The slot's pictures.
  std::string m_EmptyMedalBG = "Medal/MedalBase00";
  std::vector<std::string> m_MedalBGFiles;
  std::vector<std::string> m_MedalIconFiles;
  std::vector<Ptr<Texture>> m_MedalBGs;
  std::vector<Ptr<Texture>> m_MedalIcons;
  // Starts false because LoadMedalImage delivers through an Observable, so the pictures cannot be
  // assumed present when the view is created.
  bool m_isMedalImageLoaded = false;
  Ref<UiText> m_TextName;
  Ref<UiText> m_TextVariation;
  Ref<UiImage> m_TypeIcon;
  Ref<HeroVariationIcon> m_VariationTemplate;
  Ref<SceneObject> m_VariationParent;
  Ref<UiScrollView> m_VariationScroll;
  Ref<SceneObject> m_VariationSpacer;
  Ref<SceneObject> m_ArrowLeft;
  Ref<SceneObject> m_ArrowRight;
  std::vector<Ref<HeroVariationIcon>> m_Items;
  std::vector<Ref<HeroMedalSlot>> m_Medal;
  Ref<UiButton> m_Return;

  float transitionDuration = 0.6f;
  // Zero means no hero yet. MedalChangeDialog reads medal type 0 as the common stock, so this must
  // hold a real id before it is used as the dialog's heroId.
  int m_HeroId = 0;
  Ptr<const AcMasterDataHeroRecord> m_HeroRecord;
  Ptr<structure::HeroInfo> m_HeroInfo;
  int m_CurrentMedalIndex = 0;
  Ptr<Texture> m_SpriteNewMedalBG;
  Ptr<Texture> m_SpriteNewMedalIcon;
  int m_OldCostumeNo = 0;
  bool m_isLoadingHero = false;
  // The frame in which the costume row was filled, whose layout the arrows wait for; -1 when
  // they are placed.
  int m_arrowsDueAfterFrame = -1;
  bool m_isClosing = false;
  // Starts true, the value with which MedalChangeDialog switches its toggle off on opening.
  bool autoChangeToggleForceOff = true;
  int autoMedalInvokedCount = 0;
  bool m_isRunning = false;
  // Declared last and therefore destroyed first, while the fields above still exist for anything
  // it holds that refers to them.
  Owner disposables;
};

}  // namespace varnex::Main::Vavuze
