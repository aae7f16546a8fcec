/*
 * Opens, fills and closes the one window that explains a gesture, playing the same tween list
 * forwards to open and backwards to close. m_isOpen holds the wanted state and changes at once,
 * while the target object is switched off only when the tweens have ended.
 */
#include "battle/hud/controls/battle_gui_skill_info_window.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/hud/hud_helpers.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {
namespace {

// About 0.9, put in place of the attribute colour's own alpha.
constexpr float kWindowAlpha = 230.0f / 255.0f;

}  // namespace

void AcBattleGuiSkillInfoWindow::Describe(Schema<AcBattleGuiSkillInfoWindow>& schema) {
  schema.VARNEX_FIELD(m_txtSkillName).Required();
  schema.VARNEX_FIELD(m_txtSkillInfo).Required();
  schema.VARNEX_FIELD(m_goTwTarget).Required();
  schema.VARNEX_FIELD(m_twListOpenClose);
  schema.VARNEX_FIELD(m_imgWindow).Required();
}
VARNEX_COMPONENT(AcBattleGuiSkillInfoWindow);

void AcBattleGuiSkillInfoWindow::OnCreate() {
  Singleton::OnCreate();
  Write("", "");
  AcGameUtility::SetIsEnableTweenList(m_twListOpenClose, false);
  // Reads m_isOpen when the tweens end, not when they start, so a window opened again while it was
  // closing stays active.
  AcGameUtility::RegistTweenListEndCallback(m_twListOpenClose, this,
                                            [this] { m_goTwTarget->SetActive(m_isOpen); });
  m_goTwTarget->SetActive(false);
}

void AcBattleGuiSkillInfoWindow::Write(const std::string& title, const std::string& detail) {
  m_txtSkillName->SetText(title);
  HudHelpers::Show(m_txtSkillName, !title.empty());
  m_txtSkillInfo->SetText(detail);
}

bool AcBattleGuiSkillInfoWindow::Open(const std::string& title, const std::string& detail,
                                      bool force, EAttributeType attribute) {
  if (!IsValid()) return false;
  AcBattleGuiSkillInfoWindow& self = *Instance();
  self.Write(title, detail);
  self.m_imgWindow->SetColor(AcColorDefine::GetColorAttribute(attribute).WithAlpha(kWindowAlpha));
  // The flag is set in either case. Returning here keeps repeated calls during a gesture from
  // restarting the opening tween each time.
  if (std::exchange(self.m_isOpen, true) && !force) return true;
  // After a finished close the end callback has left the target inactive.
  self.m_goTwTarget->SetActive(true);
  AcGameUtility::PlayTweenListBegining(self.m_twListOpenClose, true);
  return true;
}

bool AcBattleGuiSkillInfoWindow::Open(const SkillRecordPtr& skill, bool force,
                                      EAttributeType attribute) {
  // Without a record the texts are overwritten, but the window stays open or closed as it was.
  if (skill) return Open(skill->Name(), skill->Info(), force, attribute);
  if (IsValid()) Instance()->Write("", "");
  return false;
}

bool AcBattleGuiSkillInfoWindow::Close() {
  // Closing a closed window counts as success; false means that there is no window.
  if (!IsOpen()) return IsValid();
  Instance()->m_isOpen = false;
  AcGameUtility::PlayTweenListBegining(Instance()->m_twListOpenClose, false);
  return true;
}

}  // namespace varnex
