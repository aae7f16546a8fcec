#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/reactive/observable.h"
#include "protocol/fwd.h"

namespace varnex {
class ClipPlayer;
class Prefab;
}  // namespace varnex

namespace varnex::Main::Competition {

// One effect of the tournament pack, and whether a kept instance of it is reused.
struct CompeEffectTemplateInfo {
  Ptr<Prefab> Template;
  bool IsLoop = false;
};

// The particle effects of the tournament room's stage in the home world: the background, the two
// team keys with their sparks, wins and losses, the snowstorm and the floating texts. It loads the
// tournament pack once and parents every effect to one of the stage's fixed anchors; an effect
// that loops keeps one instance, restarted on each show.
class CompeEffectManager final : public Singleton<CompeEffectManager> {
 public:
  static constexpr const char* EFFECT_PACK_NAME = "Fx/fx_compe_pack";
  static constexpr int EFFECT_KEY_SPARK_NUM = 4;
  static constexpr const char* EFFECT_NAME_BG_LOOP = "fx_compe_bg_loop";
  static constexpr const char* EFFECT_NAME_YOURTEAM_LOOP = "fx_compe_yourteam_loop";
  static constexpr const char* EFFECT_NAME_KEY_BLUE_LOOP = "fx_compe_base_key_blue_loop";
  static constexpr const char* EFFECT_NAME_KEY_RED_LOOP = "fx_compe_base_key_red_loop";
  static constexpr const char* EFFECT_NAME_KEY_SPARK_BLUE_LOOP =
      "fx_compe_base_key_spark_blue_{0:00}_loop";
  static constexpr const char* EFFECT_NAME_KEY_SPARK_RED_LOOP =
      "fx_compe_base_key_spark_red_{0:00}_loop";
  static constexpr const char* EFFECT_NAME_KEY_BLUE_WIN = "fx_compe_base_key_blue_win";
  static constexpr const char* EFFECT_NAME_KEY_BLUE_WIN_END = "fx_compe_base_key_blue_win_end";
  static constexpr const char* EFFECT_NAME_KEY_RED_WIN = "fx_compe_base_key_red_win";
  static constexpr const char* EFFECT_NAME_KEY_RED_WIN_END = "fx_compe_base_key_red_win_end";
  static constexpr const char* EFFECT_NAME_KEY_BLUE_LOSE = "fx_compe_base_key_blue_lose";
  static constexpr const char* EFFECT_NAME_KEY_RED_LOSE = "fx_compe_base_key_red_lose";
  static constexpr const char* EFFECT_NAME_SNOWSTORM_BLUE = "fx_compe_snowstorm_blue";
  static constexpr const char* EFFECT_NAME_SNOWSTORM_RED = "fx_compe_snowstorm_red";
  static constexpr const char* EFFECT_NAME_TEXT_WIN = "fx_compe_text_win";
  static constexpr const char* EFFECT_NAME_TEXT_WIN_LOOP = "fx_compe_text_win_loop";
  static constexpr const char* EFFECT_NAME_TEXT_LOSE = "fx_compe_text_lose";
  static constexpr const char* EFFECT_NAME_TEXT_LOSE_LOOP = "fx_compe_text_lose_loop";
  static constexpr const char* EFFECT_NAME_TEXT_PLUS_BLUE = "fx_compe_text_plus_blue_";
  static constexpr const char* EFFECT_NAME_TEXT_PLUS_RED = "fx_compe_text_plus_red_";
  static constexpr const char* EFFECT_NAME_KEY_GET_BLUE = "fx_compe_base_key_get_blue";
  static constexpr const char* EFFECT_NAME_KEY_GET_RED = "fx_compe_base_key_get_red";

  static void Describe(Schema<CompeEffectManager>& schema);

  // Loads the pack the first time; later calls end at once.
  Observable<Unit> InitAndPreLoadEffect();
  void SetEnable(bool enable) { m_isEnable = enable; }
  bool IsEnable() const { return m_isEnable; }
  // Hides the kept loops and destroys the one-shot instances.
  void Clear();

  void PlayEffectBg();
  void PlayEffectYourTeamBlue();
  void PlayEffectYourTeamRed();
  void StopEffectYourTeam();
  void PlayEffectKeyBlueLoop();
  void PlayEffectKeyRedLoop();
  void PlayEffectKeySparkBlueLoop(int aLevel);
  void PlayEffectKeySparkRedLoop(int aLevel);
  void StopEffectKeySpark();
  void PlayEffectKeyBlueWin();
  void PlayEffectKeyRedWin();
  void PlayEffectKeyBlueWinPlayed();
  void PlayEffectKeyRedWinPlayed();
  void PlayEffectKeyBlueLose(common::CompetitionTeam aMyTeam);
  void PlayEffectKeyRedLose(common::CompetitionTeam aMyTeam);
  void PlayEffectKeyBlueLosePlayed(common::CompetitionTeam aMyTeam);
  void PlayEffectKeyRedLosePlayed(common::CompetitionTeam aMyTeam);
  void PlayEffectSnowstormBlue();
  void PlayEffectSnowstormRed();
  void PlayEffectTextWin();
  void PlayEffectTextWinLoop();
  void StopEffectTextWinLoop();
  void StopEffectTextWin();
  void PlayEffectTextLose();
  void PlayEffectTextLoseLoop();
  void StopEffectTextLoseLoop();
  void StopEffectTextLose();
  void PlayEffectGetPointBlue(int aAddNum);
  void PlayEffectGetPointRed(int aAddNum);

  SceneObject* CenterTransform() const { return m_tfCenter; }
  SceneObject* BlueKeyTransform() const { return m_tfKeyBlue; }
  SceneObject* RedKeyTransform() const { return m_tfKeyRed; }
  SceneObject* CameraParent() const { return m_tfCameraParent; }
  ClipPlayer* CameraAnimation() const { return m_cameraAnimation; }

  // The live instance of an effect, kept or one-shot; for tests and developer tools.
  SceneObject* FindShown(const std::string& effectName) const;

 protected:
  void OnLateUpdate() override;

 private:
  static std::string SparkName(const char* format, int level);
  void Show(const std::string& name, SceneObject* anchor);
  void Hide(const std::string& name);
  void HideSparks(const char* format);
  void StopYourTeamLater(common::CompetitionTeam aMyTeam, common::CompetitionTeam keyTeam);

  Ref<SceneObject> m_tfEffectRoot;
  Ref<SceneObject> m_tfCenter;
  Ref<SceneObject> m_tfKeyBlue;
  Ref<SceneObject> m_tfKeyRed;
  Ref<SceneObject> m_tfKeyVs;
  Ref<SceneObject> m_tfSnowstormParent;
  Ref<SceneObject> m_tfSnowstorm;
  Ref<SceneObject> m_tfTextWin;
  Ref<SceneObject> m_tfTextWinLoop;
  Ref<SceneObject> m_tfTextLose;
  Ref<SceneObject> m_tfTextLoseLoop;
  Ref<SceneObject> m_tfTextPlusBlue;
  Ref<SceneObject> m_tfTextPlusRed;
  Ref<SceneObject> m_tfCameraParent;
  Ref<ClipPlayer> m_cameraAnimation;

  std::map<std::string, CompeEffectTemplateInfo> m_effectNameToTemplate;
  std::map<std::string, Ref<SceneObject>> m_effectNameToInstance;
  std::vector<Ref<SceneObject>> m_dontLoopEffectList;
  bool m_isEnable = false;
  bool m_isUpdateSnowstorm = false;
};

}  // namespace varnex::Main::Competition
