#pragma once

#include <functional>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Common {
class CardIcon;
}  // namespace varnex::Main::Common

namespace varnex::Main::Battle::Rank {

// The wait while the game server looks for players. For a random match it measures the battle
// server, joins the queue and waits; a room that has joined already only waits. Back leaves the
// queue. The match itself is taken by MainSocketTrigger; this view heeds the other pushes.
class WaitingRankMatch final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<WaitingRankMatch>& schema);

  // Called whenever the view is left by back. A later call replaces it.
  void Ready(std::function<void()> onCancel) { m_onCancelCallback = std::move(onCancel); }

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void SetVisible(Main::Common::FadeType fadeType) override;
  using MainContentView::SetVisible;
  void OnConnect(bool connect) override;

  bool IsJoined() const { return joinedMatching; }

  void OnStart() override;

 private:
  void FillSet();
  void Join();
  void OnJoined(const message::ReqJoinRankMatching& request,
                const message::ResJoinRankMatching& answer);
  void OnJoinFailed(const StreamError& error);
  Observable<bool> Leave();
  void OnPush(const message::PshRankMatch& push);
  void LeaveWithMessage(const char* messageKey);
  bool IsCurrent() const;

  Ref<UiButton> btnTerminate;
  Ref<UiText> txtArenaType;
  Ref<UiImage> imgHero;
  Ref<Main::Common::CardIcon> card1;
  Ref<Main::Common::CardIcon> card2;
  Ref<Main::Common::CardIcon> card3;
  Ref<Main::Common::CardIcon> card4;

  bool joinedMatching = false;
  Subscription joinMatching;
  bool leaveMatching = false;
  std::function<void()> m_onCancelCallback;
  // The pushes are heard only while the view is shown.
  Subscription m_pushes;
};

}  // namespace varnex::Main::Battle::Rank
