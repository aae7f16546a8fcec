/*
 * Runs the settings window as a machine of four states. _open and _close start the tween and enter
 * Opening or Closing; _onTweenEnd then settles the state in Open or Close. The static operations
 * reach the one instance after a validity check, and the rows collected in OnStart are told of
 * each opening and closing. Quality changes and the choice of profile layout are handled here too.
 */
#include "app/settings/config_menue_window.h"

#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "app/settings/config_menu_content.h"
#include "engine/reactive/observe.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/table/table_loading.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr int kLowestLevel = 1;

// The engine knows three levels where the player chooses among five.
int EngineQualityOf(int playerLevel) {
  // Levels 2 and 3 share the middle engine level 1, as does a value outside 1 to 5.
  switch (playerLevel) {
    case kLowestLevel: return 0;
    case 4:
    case 5: return 2;
    default: return 1;
  }
}

}  // namespace

void AcConfigMenueWindow::Describe(Schema<AcConfigMenueWindow>& schema) {
  schema.VARNEX_FIELD(m_twtgtList);
  schema.VARNEX_FIELD(m_twgrpOpenClose);
  schema.VARNEX_FIELD(m_menuContentProfileOld);
  schema.VARNEX_FIELD(m_menuContentProfileNew);
  schema.VARNEX_OPERATION(OnClose);
  schema.VARNEX_OPERATION(OnExit);
}
VARNEX_COMPONENT(AcConfigMenueWindow);

void AcConfigMenueWindow::OnCreate() {
  // An instance that fails the check gets none of the setup below.
  if (!CheckInstance()) return;
  m_widgetState = EWidgetState::Close;
  m_twtgtList.Initialize(true);
  m_twgrpOpenClose.Initialize();
  m_twgrpOpenClose.RegistTweenListEndCallback(this, [this] { _onTweenEnd(); });
}

void AcConfigMenueWindow::OnStart() {
  // Applies the current level at once instead of waiting for the player to change it.
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
  // Inactive rows are collected too, so a hidden row also hears Open and Close. Rows may be
  // destroyed later, which is why each use tests the reference first.
  for (auto* content : GetComponentsInChildren<AcConfigMenuContentBase>(Inactive::Include)) {
    m_contentList.emplace_back(content);
  }
  // Both layouts stay hidden until the master table has loaded, because the choice between them
  // depends on tunables.
  for (const Ref<SceneObject>& layout : {m_menuContentProfileOld, m_menuContentProfileNew}) {
    if (layout) layout->SetActive(false);
  }
  WhenTableLoaded([] {
    return Ref<MasterTable>(AcMasterDataAll::Instance());
  }).Subscribe(this, [this] { _applyProfileLayout(); });
}

void AcConfigMenueWindow::OnDestroy() {
  Singleton::OnDestroy();
  // Callbacks still registered are dropped without being run.
  m_cbOnExitList.clear();
  onOpenObservable.OnCompleted();
}

void AcConfigMenueWindow::Open() {
  if (IsValid()) Instance()->_open();
}

void AcConfigMenueWindow::Close() {
  if (IsValid()) Instance()->_close();
}

bool AcConfigMenueWindow::IsOpen() {
  if (!IsValid()) return false;
  const EWidgetState state = Instance()->m_widgetState;
  // True from the moment the window starts to slide in, and false as soon as it starts to slide
  // out, though it is still visible then.
  return state == EWidgetState::Opening || state == EWidgetState::Open;
}

void AcConfigMenueWindow::RegistOnExitCallback(std::function<void()> aCb) {
  // An empty function is refused here, since calling it in OnExit would throw.
  if (IsValid() && aCb) Instance()->m_cbOnExitList.push_back(std::move(aCb));
}

Observable<Unit> AcConfigMenueWindow::OnExitAsObservable() {
  return IsValid() ? Instance()->onExitObservable.AsObservable() : Observe::Never<Unit>();
}

Observable<Unit> AcConfigMenueWindow::OnOpenAsObservable() {
  return IsValid() ? Instance()->onOpenObservable.AsObservable() : Observe::Never<Unit>();
}

void AcConfigMenueWindow::OnExit() {
  // For a window that is open or opening, this saves the settings before any callback runs.
  _close();
  // A callback may add another; that one waits for the next exit.
  const auto callbacks = m_cbOnExitList;
  // The loop walks a copy because push_back on the member list could invalidate its iterators. The
  // list is not emptied, so a callback runs again at each later exit.
  for (const auto& callback : callbacks) callback();
  onExitObservable.Finish();
}

bool AcConfigMenueWindow::IsNewLayout() {
  // Either entry is enough: values 0 and 1 choose the newer layout, 0 and 0 the older.
  return ToInt(TunableOf({"PROFILE_VIEW_LAYOUT", 1})) >= 1 ||
         ToInt(TunableOf({"PROFILE_VIEW_LAYOUT", 2})) > 0;
}

void AcConfigMenueWindow::OnQualityLevelChanged(int aLevel) {
  Graphics::SetQualityLevel(EngineQualityOf(aLevel));
  if (aLevel == kLowestLevel) {
    // The home shows one hero up close, a battle six from afar.
    const bool isHome = Scenes::Active().Name() == AcSceneNameDefine::Main;
    // Only the lowest level sets skin weights here: 2 in Main, 1 in any other scene.
    Graphics::SetSkinWeights(isHome ? 2 : 1);
  }
  AcGameStatus::SetResolution();
}

void AcConfigMenueWindow::_open() {
  // Closing is not refused, so a window that is sliding out can be turned round.
  if (m_widgetState == EWidgetState::Opening || m_widgetState == EWidgetState::Open) return;
  // A finished close leaves the targets inactive, so they must be active again before the tween
  // plays.
  m_twtgtList.SetIsTargetActive(true);
  m_twgrpOpenClose.Play(true);
  for (const Ref<AcConfigMenuContentBase>& content : m_contentList) {
    if (content) content->Open();
  }
  // _onTweenEnd acts only on Opening or Closing, so the end of the tween has to arrive after this
  // line.
  m_widgetState = EWidgetState::Opening;
  onOpenObservable.OnNext();
}

void AcConfigMenueWindow::_close() {
  // A second call while closing returns here, so one closing saves and notifies the rows once.
  if (m_widgetState == EWidgetState::Close || m_widgetState == EWidgetState::Closing) return;
  AcConfigParam::Save();
  m_twtgtList.SetIsTargetActive(true);
  m_twgrpOpenClose.Play(false);
  for (const Ref<AcConfigMenuContentBase>& content : m_contentList) {
    if (content) content->Close();
  }
  m_widgetState = EWidgetState::Closing;
}

void AcConfigMenueWindow::_onTweenEnd() {
  // The state tells which tween ended. The targets are switched off only now, so that they stay
  // visible while sliding out.
  if (m_widgetState == EWidgetState::Closing) {
    m_twtgtList.SetIsTargetActive(false);
    m_widgetState = EWidgetState::Close;
  } else if (m_widgetState == EWidgetState::Opening) {
    m_widgetState = EWidgetState::Open;
  }
}

void AcConfigMenueWindow::_applyProfileLayout() {
  const bool isNew = IsNewLayout();
  if (m_menuContentProfileOld) m_menuContentProfileOld->SetActive(!isNew);
  if (m_menuContentProfileNew) m_menuContentProfileNew->SetActive(isNew);
}

}  // namespace varnex
