#pragma once

#include "core/singleton.h"

namespace varnex {

class UiImage;
class UiText;
struct SoundBgmRow;

// Names the stage and its music before the battle starts, and counts the players still loading.
class AcBattleGuiStageAndSong final : public Singleton<AcBattleGuiStageAndSong> {
 public:
  static void Describe(Schema<AcBattleGuiStageAndSong>& schema);

  static void SetIsShow(bool isShown);

  void OnStart() override { StartRoutine(Setup()); }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Routine Setup();
  void ShowSong(const SoundBgmRow& song);

  // Hidden until there is a stage to name.
  Ref<SceneObject> m_goRoot;
  Ref<SceneObject> m_songRoot;
  Ref<UiText> m_txtStageName;
  Ref<UiText> m_txtSongTitle;
  Ref<UiText> m_txtSongCreatorName;
  Ref<UiText> m_txtSongHeroName;
  Ref<UiText> m_txtNoTheme;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtPrepareWait;
  Ref<SceneObject> m_goPrepareWait;
  // Once it has shown 0 it stays.
  int m_prepareWaitNum = -1;
  std::string m_HeroPhotoPath;
};

}  // namespace varnex
