/*
 * The manager reads the server's clock once per update and passes it with the room's opening date
 * to its jets, which work out afresh whether they are on. No running time is added up, so a late
 * or stuttering client ends in the same state. The big jet follows the shared timetable; a small
 * one follows its own cycle and looks at the timetable first. Jets ignore updates until their
 * preparation is done, and the manager waits until it has a date.
 */
#include "battle/stage/gimmicks/stage_jet.h"

#include "app/audio/audio_manager.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr float kSecondsPerMinute = 60;

float WholeSecond(DateTime time) { return static_cast<float>(time.Second()); }

JetTimetable LoadTimetable() {
  const auto tunable = AcMasterDataAll::GetById("LOBBY_FOUNTAIN_PARAM");
  // Without the record the timetable keeps its default values.
  if (!tunable) return {};
  // The interval is a divisor in the timetable's remainder tests, so it must not be 0.
  return {std::max(1, ToInt(TunableParam(*tunable, 1))), TunableParam(*tunable, 2),
          TunableParam(*tunable, 3), TunableParam(*tunable, 4)};
}

}  // namespace

void JetParam::Describe(Schema<JetParam>& schema) {
  schema.VARNEX_FIELD(pushPower);
  schema.VARNEX_FIELD(beginPushPowerLimitDist);
  schema.VARNEX_FIELD(endPushPowerLimitDist);
  schema.VARNEX_FIELD(pushPowerLimitRate);
  schema.VARNEX_FIELD(fallRate);
}

bool JetTimetable::isInBigJet(DateTime now) const {
  // With an interval of 2 and a duration of 10, the jet runs in minute 4 from second 0 to the end
  // of second 9.
  return now.Minute() % BIG_JET_INTERVAL_MINUTE == 0 && WholeSecond(now) < BIG_JET_DURATION;
}

bool JetTimetable::isInBigJetPrecursor(DateTime now) const {
  return (now.Minute() - 1) % BIG_JET_INTERVAL_MINUTE == 0 &&
         WholeSecond(now) > kSecondsPerMinute - BIG_JET_PRECURSOR_DURATION;
}

bool JetTimetable::isInBigJetFall(DateTime now) const {
  // The fall time may be a fraction, so milliseconds count: with 9.2, a time of 9.3 seconds is in
  // the fall and 9.1 is not.
  const float second = static_cast<float>(now.Second() * 1000 + now.Millisecond()) / 1000;
  return isInBigJet(now) && second >= BIG_JET_FALL_TIME;
}

void AcStageJet::Describe(Schema<AcStageJet>& schema) {
  schema.VARNEX_FIELD(m_jetFxName);
  schema.VARNEX_FIELD(m_jetSe);
  schema.VARNEX_FIELD(m_jetFx);
  schema.VARNEX_FIELD(m_jetParam);
  schema.VARNEX_FIELD(m_collider);
}
VARNEX_COMPONENT(AcStageJet);

Routine AcStageJet::Prepare() {
  m_jetParam.trans = Object();
  LcUtility::SetBehaviourEnable(m_collider, false);
  // An effect set in the scene wins over the name. The routine writes through the pointer after
  // its wait, so this component must still exist by then.
  if (!m_jetFx) co_await CreateHiddenEffect(m_jetFxName, &m_jetFx);
  LcUtility::SetIsSceneObjectActive(m_jetFx, false);
  // Set last, because UpdateJet does nothing before it and so cannot switch an effect that is
  // still being prepared.
  m_isInit = true;
}

// The name is taken by value so that the routine owns it across the wait.
Routine AcStageJet::CreateHiddenEffect(std::string name, Ref<SceneObject>* effect) {
  if (name.empty()) co_return;
  co_await Until(AcBattleController::IsReadyStage);
  *effect = AcBattleFactory::Instance()->CreateEffect(name, kZero, kNoRotation, kOne, 1,
                                                      Object().Parent(), true, true);
  LcUtility::SetIsSceneObjectActive(*effect, false);
}

void AcStageJet::ShowEffect(SceneObject* effect, bool isOn,
                            const Ptr<AudioClip>& startSound) const {
  // This is called on every update. Returning when the state already fits makes the sound play
  // once per start; a jet without an effect plays no sound.
  if (!effect || effect->IsActiveSelf() == isOn) return;
  effect->SetActive(isOn);
  if (isOn && startSound) AcAudioManager::PlaySe3D(startSound, Object().Position());
}

void AcStageJet::updateJetEnable(bool isOn) {
  LcUtility::SetBehaviourEnable(m_collider, isOn);
  ShowEffect(m_jetFx, isOn, m_jetSe);
  if (!isOn || !m_collider) return;
  const float reach = m_jetParam.endPushPowerLimitDist;
  // The top of the capsule lies where the push ends. A reach of 10 and a radius of 1 give a height
  // of 12 around a centre at 4, so it spans from -2 to 10.
  m_collider->SetHeight(reach + 2 * m_collider->Radius());
  m_collider->SetCenter(kUp * (reach * 0.5f - m_collider->Radius()));
}

void AcStageJetBig::Describe(Schema<AcStageJetBig>& schema) {
  schema.Extends<AcStageJet>();
  schema.VARNEX_FIELD(m_jetPrecursorFxName);
  schema.VARNEX_FIELD(m_jetPrecursorSe);
  schema.VARNEX_FIELD(m_logoRootAnimator);
}
VARNEX_COMPONENT(AcStageJetBig);

Routine AcStageJetBig::Prepare() {
  co_await AcStageJet::Prepare();
  // Updates may already run here, since the base has set m_isInit; ShowEffect passes over the
  // effect while it is null.
  co_await CreateHiddenEffect(m_jetPrecursorFxName, &m_jetPrecursorFxObject);
}

void AcStageJetBig::UpdateJet(DateTime startDate, DateTime now) {
  if (!m_isInit) return;
  const auto& timetable = Global<JetTimetable>();
  updateJetEnable(timetable.isInBigJet(now));
  ShowEffect(m_jetPrecursorFxObject, timetable.isInBigJetPrecursor(now), m_jetPrecursorSe);
  if (!m_logoRootAnimator) return;
  const bool isRising = timetable.isInBigJet(now) && !timetable.isInBigJetFall(now);
  // The opposite trigger is cleared first so that both are not left pending together.
  m_logoRootAnimator->ResetTrigger(isRising ? "Fall" : "Rise");
  m_logoRootAnimator->SetTrigger(isRising ? "Rise" : "Fall");
}

void AcStageJetSmall::Describe(Schema<AcStageJetSmall>& schema) {
  schema.Extends<AcStageJet>();
  schema.VARNEX_FIELD(m_startDelay);
  schema.VARNEX_FIELD(m_keepTime);
  schema.VARNEX_FIELD(m_intervalTime);
  schema.VARNEX_FIELD(m_isPlayBigJetPrecursor);
  schema.VARNEX_FIELD(m_startDelayBigJetPrecursor);
}
VARNEX_COMPONENT(AcStageJetSmall);

void AcStageJetSmall::UpdateJet(DateTime startDate, DateTime now) {
  if (m_isInit) updateJetEnable(IsOn(startDate, now));
}

bool AcStageJetSmall::IsOn(DateTime startDate, DateTime now) const {
  const auto& timetable = Global<JetTimetable>();
  const bool isPrecursor = timetable.isInBigJetPrecursor(now);
  if (isPrecursor || timetable.isInBigJet(now)) {
    // Seconds since the precursor began, running on across the minute change. With a precursor of
    // 20 seconds, second 45 gives 45 + 20 - 60 = 5, and second 3 of the big jet gives 23.
    const float sincePrecursor = WholeSecond(now) + timetable.BIG_JET_PRECURSOR_DURATION -
                                 (isPrecursor ? kSecondsPerMinute : 0);
    // A jet that does not join in stays off during both the precursor and the big jet.
    return m_isPlayBigJetPrecursor && m_startDelayBigJetPrecursor <= sincePrecursor &&
           sincePrecursor <= m_startDelayBigJetPrecursor + m_keepTime;
  }
  // Kept as a double, because counted from the Unix epoch the span exceeds a billion seconds,
  // where neighbouring floats lie 128 apart.
  const double running = (now - startDate).TotalSeconds() - m_startDelay;
  // With 10 seconds on and 30 off the cycle is 40: after 85 seconds the remainder is 5 and the jet
  // is on, after 95 it is 15 and the jet is off.
  return running >= 0 && std::fmod(running, m_keepTime + m_intervalTime) <= m_keepTime;
}

void AcStageJetManager::Describe(Schema<AcStageJetManager>& schema) {
  schema.VARNEX_FIELD(m_runsWithoutRoom);
}
VARNEX_COMPONENT(AcStageJetManager);

void AcStageJetManager::InitRoomDateTime(DateTime startRoomDateTime) {
  m_startRoomDateTime = startRoomDateTime;
  m_isInit = true;
}

Routine AcStageJetManager::Prepare() {
  const auto jets = GetComponentsInChildren<AcStageJet>(Inactive::Include);
  m_jetList.assign(jets.begin(), jets.end());
  co_await Until(AcBattleController::IsReadyStage);
  AcBattleController::RegistStageSyncObject(Ref(this));
  // If neither branch applies, the manager stays idle until InitRoomDateTime is called from
  // elsewhere.
  if (const auto* room = FindComponent<IRoomStartTime>()) {
    InitRoomDateTime(room->RoomStartDateTime());
  } else if (m_runsWithoutRoom) {
    InitRoomDateTime(DateTime::UnixEpoch());
  }
  Global<JetTimetable>() = LoadTimetable();
}

void AcStageJetManager::OnUpdate() {
  if (!m_isInit) return;
  // Read once, so that all jets judge the same moment.
  const DateTime now = Network::WebSocket::ServerDateTime::Now();
  for (AcStageJet* jet : m_jetList) {
    if (jet) jet->UpdateJet(m_startRoomDateTime, now);
  }
}

}  // namespace varnex
