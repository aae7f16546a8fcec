#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

// Keeps the copy of another device's hero near the place that its owner reported.
class HeroRemoteSync : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  // A copy strays no further than this from the place that its owner reported before it is put
  // there.
  static constexpr float kSnapDistance = 12;
  // Some ten times the fastest that a hero went in the snapshots of whole battles, 11 a second.
  static constexpr float kFastestSpeed = 100;

  // The nearest place to it that a hero can be: on the stage's area, or just past its edge, where a
  // hero that is thrown off falls to its death, and no higher above the ground than the area
  // reaches from its middle.
  static Vec3 OnStage(Vec3 position);

  // Both ignore values that are not finite. An elapsed time below 0 means that no speed was sent.
  // The place is taken on the stage, and the speed no faster than a hero moves.
  void SetRemotePos(Vec3 position, Vec3 speed, float remoteElapsedTime);
  // The health that the owner reported, within the hero's most.
  void SetRemoteHp(int hp);
  // Brings a copy that has gone off the stage, by whatever road, back to the nearest place on it.
  void KeepOnStage();
  void SetRemoteRot(float yaw);
  void ResetRemoteRotYDelta();
  // Takes the position as the reported one.
  void ResetRemotePos(Vec3 position) { m_remotePosOriginal = m_remotePos = position; }

  Vec3 RemotePos() const { return m_remotePos; }
  Vec3 RemoteSpeed() const { return m_remoteSpeed; }
  float RemoteElapsedTime() const { return m_remoteElapsedTime; }
  // The owner says that it is airborne, or its state makes a jump certain.
  bool IsRemoteJump() const;

  // Whether the hero presses against a wall, here and on its owner's device.
  bool IsCatchWall() const { return m_isCatchWall; }
  void SetCatchWall(bool caught);
  void SetSyncCatchWall(bool caught) { m_syncCatchWall = caught; }

  // Dead reckoning
  void Advance(Vec3 offset) { m_remotePos += offset; }
  void ClampAtWalls(Vec3 from);
  void FollowSlide(Vec3 slide);
  // Snaps the body, or adds to the slide.
  void AdjustToRemotePos(float deltaTime, Vec3 move, Vec3& slide);

 private:
  void SnapTo(Vec3 position);
  bool IsWalledOff() const;
  void AdjustYaw(float deltaTime);

  Vec3 m_remotePosOriginal = kZero;
  Vec3 m_remotePos = kZero;
  Vec3 m_remoteSpeed = kZero;
  float m_remoteElapsedTime = 0;
  float m_remoteRotY = 0;
  float m_receivedRemoteRotY = 0;
  float m_currentRemoteRotYSpeed = 0;
  bool m_isCatchWall = false;
  bool m_syncCatchWall = false;
};

}  // namespace varnex
