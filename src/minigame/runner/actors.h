#pragma once

#include "engine/physics/physics_2d.h"

namespace varnex {

class Tween;
class UiRect;

// Something that scrolls past the runner. It moves through its body, so that it pushes the hero.
class AcMiniGameArchCastleObj : public Component {
 public:
  static void Describe(Schema<AcMiniGameArchCastleObj>& schema);

  virtual void Move(float scroll);
  float PosX() const;
  void SetPos(float x, float y);
  void SetPosX(float x);
  // Under another parent, where its own place is kept.
  void SetParentTrans(SceneObject& parent);

 protected:
  UiRect& Frame() const;

 private:
  // Its own way per physics step.
  float m_moveSpeed = 0;
};

// A wall or a floating block, sized in cells.
class AcMiniGameArchCastleBlock final : public AcMiniGameArchCastleObj {
 public:
  static void Describe(Schema<AcMiniGameArchCastleBlock>& schema);

  void SetSize(int width, int height);
  void SetFloatSize(int width, int height, int floatHeight);

 private:
  // Its picture, which follows its size.
  Ref<UiRect> m_imageTrans;
  Vec2 m_blockSize{64, 64};
  float m_defaultY = 64;
};

// Is defeated by the hero's touch.
class AcMiniGameArchCastleEnemy final : public AcMiniGameArchCastleObj, public ContactListener2D {
 public:
  static void Describe(Schema<AcMiniGameArchCastleEnemy>& schema);

  void ResetGame();
  void Move(float scroll) override;
  int Score() const { return m_score; }
  bool IsDestroy() const { return m_isDestroy; }
  // Defeated since the previous move.
  bool IsTrgDestroy() const { return m_isDestroy && !m_preIsDestroy; }
  // Its kind's weight is the runner's to say; this one is not drawn on.
  float Probability() const { return m_probability; }

 private:
  void OnCreate() override;
  void OnTriggerEnter(BoxCollider2D& other) override;

  int m_score = 0;
  Ref<SceneObject> m_goImage;
  Ref<SceneObject> m_goSmoke;
  float m_probability = 0;
  bool m_isDestroy = false;
  bool m_preIsDestroy = false;
  std::vector<Ref<Tween>> m_smokeTweeners;
};

// Runs to the right and jumps, higher for a longer press and once more in the air.
class AcMiniGameArchCastleHero final : public Component, public ContactListener2D {
 public:
  static void Describe(Schema<AcMiniGameArchCastleHero>& schema);

  void ResetGame();
  // A's state at this step, which the runner reads from the console.
  void SetPressJump(bool isPressJump) { m_isPressJump = isPressJump; }
  bool IsPressJump() const { return m_isPressJump; }
  void onUpdate(float dt);
  bool IsDead() const { return m_state == State::Dead; }
  // Stops him where he is, in the air too.
  void Hold();

 private:
  enum class State { Run, JumpUp, Jump, Dead };

  void OnStart() override;
  void OnTriggerEnter(BoxCollider2D& other) override;
  void OnCollisionStay(const Collision2D& collision) override;
  // The vertical speed after this step's part of a jump.
  float StepJump(bool isPressJump, float speed);
  void UseJump();

  int m_jumpAccelFrame = 1;
  int m_maxJumpAccelFrame = 3;
  float m_moveSpeed = 128;
  float m_jumpUpSpeed = 400;
  int m_ignoreNextJumpFrame = 0;
  int m_maxJumpCount = 2;
  float m_deadhLine = -192;
  float m_gravityScale = 1;
  Ref<Tween> m_weaponTweener;
  // Not driven.
  Ref<Tween> m_shieldTweener;
  Ref<UiRect> m_trans;
  Ref<Body2D> m_rigidBody;

  Vec2 m_respawnPos{};
  bool m_isPressJump = false;
  // The press that is held has been used up.
  bool m_isIgnorePressJump = false;
  int m_jumpUpCount = 0;
  int m_jumpCount = 0;
  bool m_isGround = true;
  State m_state = State::Run;
};

}  // namespace varnex
