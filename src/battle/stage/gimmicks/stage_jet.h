#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;
class AudioClip;
class CapsuleCollider;

// How a jet pushes heroes along its up axis. The push fades between the two distances.
struct JetParam {
  static void Describe(Schema<JetParam>& schema);

  Ref<SceneObject> trans;
  float pushPower = 5;
  float beginPushPowerLimitDist = 2;
  float endPushPowerLimitDist = 10;
  float pushPowerLimitRate = 1;
  float fallRate = 1;
};

// When the big jet runs, by the server's clock. There is one, in Global<JetTimetable>().
struct JetTimetable {
  bool isInBigJet(DateTime now) const;
  bool isInBigJetPrecursor(DateTime now) const;
  bool isInBigJetFall(DateTime now) const;

  int BIG_JET_INTERVAL_MINUTE = 2;
  float BIG_JET_DURATION = 10;
  float BIG_JET_PRECURSOR_DURATION = 60;
  float BIG_JET_FALL_TIME = 9.2f;
};

// One jet of a fountain: a trigger tagged "JetArea", an effect and a sound. Whether it is on
// follows from two clocks alone, so clients agree without a message.
class AcStageJet : public Component {
 public:
  static void Describe(Schema<AcStageJet>& schema);

  const JetParam& Param() const { return m_jetParam; }
  virtual void UpdateJet(DateTime startDate, DateTime now) {}

  void OnStart() override { StartRoutine(Prepare()); }

 protected:
  virtual Routine Prepare();
  Routine CreateHiddenEffect(std::string name, Ref<SceneObject>* effect);
  void ShowEffect(SceneObject* effect, bool isOn, const Ptr<AudioClip>& startSound) const;
  void updateJetEnable(bool isOn);

  bool m_isInit = false;

 private:
  std::string m_jetFxName;
  Ptr<AudioClip> m_jetSe;
  // The scene's own effect, or else the one made from the name.
  Ref<SceneObject> m_jetFx;
  JetParam m_jetParam;
  Ref<CapsuleCollider> m_collider;
};

// Runs by the timetable, announced by a precursor effect, and lifts a logo.
class AcStageJetBig : public AcStageJet {
 public:
  static void Describe(Schema<AcStageJetBig>& schema);

  void UpdateJet(DateTime startDate, DateTime now) override;

 private:
  Routine Prepare() override;

  std::string m_jetPrecursorFxName;
  Ptr<AudioClip> m_jetPrecursorSe;
  Ref<Animator> m_logoRootAnimator;
  Ref<SceneObject> m_jetPrecursorFxObject;
};

// Runs at its own rhythm, but gives way to the big jet or joins in its precursor.
class AcStageJetSmall : public AcStageJet {
 public:
  static void Describe(Schema<AcStageJetSmall>& schema);

  void UpdateJet(DateTime startDate, DateTime now) override;

 private:
  bool IsOn(DateTime startDate, DateTime now) const;

  float m_startDelay = 0;
  float m_keepTime = 10;
  float m_intervalTime = 30;
  bool m_isPlayBigJetPrecursor = false;
  float m_startDelayBigJetPrecursor = 0;
};

// Implemented by the lobby's controller, which the jets find in the scene.
class IRoomStartTime {
 public:
  virtual ~IRoomStartTime() = default;
  virtual DateTime RoomStartDateTime() const = 0;
};

// Steps the jets below it, once it knows when the room opened.
class AcStageJetManager : public Component {
 public:
  static void Describe(Schema<AcStageJetManager>& schema);

  void InitRoomDateTime(DateTime startRoomDateTime);

  void OnStart() override { StartRoutine(Prepare()); }
  void OnUpdate() override;

 private:
  Routine Prepare();

  bool m_isInit = false;
  // For a battle stage: the small jets count from a date that all clients share.
  bool m_runsWithoutRoom = false;
  DateTime m_startRoomDateTime;
  std::vector<Ref<AcStageJet>> m_jetList;
};

}  // namespace varnex
