// Actions that turn the hero toward a base or a player, and run until it faces them.

#include "app/config_param.h"
#include "battle/ai/bot_task.h"
#include "battle/hero/motion/steering.h"
#include "battle/rules/battle_controller.h"
#include "engine/base/time.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex::bots {
namespace {

using enum TaskStatus;

// The player's camera follows the turn, and is given back when it ends.
class Look : public BotTask {
 protected:
  // Null if there is nothing to face.
  virtual const AcBattleObject* Subject(Bot& bot) const = 0;

  // Each derived class publishes this under a field name of its own: BaseNo, EnemyNo or FriendNo.
  Shared<int> m_number;

 private:
  static constexpr float LookTimeModifier = 0.9f;
  static constexpr float lookStopThresholdAngleDegree = 1;

  void OnStart() override {
    elapsedTime = 0;
    // A negative time means not yet worked out. Evaluate fills it in once, on the first update
    // that needs a turn.
    lookTime = -1;
  }

  TaskStatus Evaluate(Bot& bot) override {
    const AcBattleObject* subject = Subject(bot);
    if (!subject) return Failure;
    const Vec3 offset = Flat(subject->Position() - bot.Position());
    if (offset == kZero) return Success;
    // The aim is renewed on each update, so a subject that moves is followed.
    bot.hero.MoveRotation(YawOf(offset));
    if (std::abs(bot.hero.DeltaRotY()) < lookStopThresholdAngleDegree) return Success;
    if (lookTime < 0) {
      // The value goes under a square root and into a division, so zero and below have to be
      // turned away.
      if (bot.hero.InterRotY() <= 0) return Failure;
      // With an InterRotY of 100 this gives 2 * pi / 10 * 0.9, about 0.57 seconds.
      lookTime = 2 * kPi / std::sqrt(bot.hero.InterRotY()) * LookTimeModifier;
    }
    TakeCamera(bot.control);
    // Running out of time is a success as well. Without this limit the task could run on after a
    // subject that keeps moving.
    if (elapsedTime >= lookTime) return Success;
    elapsedTime += Time::Delta();
    return Running;
  }

  void TakeCamera(AcBattleHeroControl& control) {
    if (!AcConfigParam::IsCameraAutoReset() || !AcBattleController::IsPlayerCameraOwner(control)) {
      return;
    }
    // The player's record is saved only while the look record is not in place. On later updates
    // the current record is the look record, and saving that would lose the one to give back.
    if (!HoldsCamera()) lastCameraParameter = AcBattleController::GetCurrentPlayerCameraParam();
    if (!lastCameraParameter) return;
    AcAIUtility::CopyCameraParameter(*lastCameraParameter, *lookCameraParameter);
    // This has to follow the copy, which would overwrite it.
    lookCameraParameter->reset = MASTER_HERO_ID::CAM_INIT_CHARA_HALFFIX_OR_NONE;
    // OnEnd receives no bot, so the owner is kept for it here.
    m_cameraOwner = control;
    AcBattleController::SetPlayerCameraParamFromAI(control, lookCameraParameter);
  }

  bool HoldsCamera() const {
    return AcBattleController::GetCurrentPlayerCameraParam() == lookCameraParameter;
  }

  void OnEnd() override {
    // If another record has been set in the meantime, it is left alone. This also covers a look
    // that never took the camera.
    if (!HoldsCamera()) return;
    AcBattleController::SetPlayerCameraParamFromAI(m_cameraOwner, lastCameraParameter);
  }

  Ptr<AcMasterDataHeroCameraRecord> lookCameraParameter = MakePtr<AcMasterDataHeroCameraRecord>();
  CameraRecordPtr lastCameraParameter;
  Ref<AcBattleHeroControl> m_cameraOwner;
  float elapsedTime = 0;
  float lookTime = -1;
};

class BtActLookBase final : public Look {
 public:
  static void Describe(Schema<BtActLookBase>& schema) {
    schema.Extends<BotTask>();
    schema.Field("BaseNo", &BtActLookBase::m_number);
  }

 private:
  const AcBattleObject* Subject(Bot& bot) const override { return bot.Base(m_number.Value()); }
};
VARNEX_TASK(BtActLookBase);

template <Side kSide>
class LookAtMember final : public Look {
 public:
  static void Describe(Schema<LookAtMember>& schema) {
    schema.template Extends<BotTask>();
    schema.Field(kSide == Side::Enemy ? "EnemyNo" : "FriendNo", &LookAtMember::m_number);
  }

 private:
  const AcBattleObject* Subject(Bot& bot) const override {
    const Ptr<AcBattlePlayer> member = bot.Member(kSide, m_number.Value());
    // Each of these cases gives the subject as null, which makes the look fail. IsPlayerAlive also
    // makes sure of the hero link that is read next.
    if (!member || bot.IsSelf(*member) || !AcAIUtility::IsPlayerAlive(*member)) return nullptr;
    return member->HeroLink().Get();
  }
};

// Both tasks come from one template, so their names are given here. The second is registered only
// if the first registration returns true.
const bool kRegistered = RegisterTask<LookAtMember<Side::Enemy>>("BtActLookEnemy") &&
                         RegisterTask<LookAtMember<Side::Friend>>("BtActLookFriend");

}  // namespace
}  // namespace varnex::bots
