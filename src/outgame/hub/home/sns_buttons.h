/*
 * Gives the home view one place to ask for its button widgets, whichever layout is on the screen.
 * Each small component holds the widget references of one button; a layout gathers eight such
 * components, and the manager passes every request on to the layout in use. The home view asks the
 * manager again at each update, so a change of layout is picked up by itself.
 */
#pragma once

#include "outgame/hub/home/sns_home_view.h"

namespace varnex::Main::Sns {

// One button of the hub each: the widgets that the home view drives.
class SNSHighlightButton final : public Component {
 public:
  static void Describe(Schema<SNSHighlightButton>& schema);
  // The widgets are handed out by value, here and in the components below, so a caller may keep
  // them, as the click handler of the video button does.
  SNSHomeView::Highlight Highlight() const { return highlight; }

 private:
  SNSHomeView::Highlight highlight;
};

class SNSTimeRewardButton final : public Component {
 public:
  static void Describe(Schema<SNSTimeRewardButton>& schema);
  // The method is named like the type it returns, so the type has to be written with SNSHomeView
  // in front.
  SNSHomeView::TimeReward TimeReward() const { return timeReward; }

 private:
  SNSHomeView::TimeReward timeReward;
};

class SNSTimeLineButton final : public Component {
 public:
  static void Describe(Schema<SNSTimeLineButton>& schema);
  SNSHomeView::TimeLine TimeLine() const { return timeline; }

 private:
  SNSHomeView::TimeLine timeline;
};

class SNSMissionButton final : public Component {
 public:
  static void Describe(Schema<SNSMissionButton>& schema);
  SNSHomeView::Mission Mission() const { return mission; }

 private:
  SNSHomeView::Mission mission;
};

class SNSCommunityButton final : public Component {
 public:
  static void Describe(Schema<SNSCommunityButton>& schema);
  SNSHomeView::Community Community() const { return community; }

 private:
  SNSHomeView::Community community;
};

class SNSPresentButton final : public Component {
 public:
  static void Describe(Schema<SNSPresentButton>& schema);
  SNSHomeView::RewardBox RewardBox() const { return rewardbox; }

 private:
  SNSHomeView::RewardBox rewardbox;
};

class SNSJubboButton final : public Component {
 public:
  static void Describe(Schema<SNSJubboButton>& schema);
  SNSHomeView::Jubbo Jubbo() const { return jubbo; }

 private:
  SNSHomeView::Jubbo jubbo;
};

class SNSLoungeButton final : public Component {
 public:
  static void Describe(Schema<SNSLoungeButton>& schema);
  SNSHomeView::Lounge Lounge() const { return lounge; }

 private:
  SNSHomeView::Lounge lounge;
};

// The hub's buttons in two layouts: the old one, and the one with room for the lounges.
class SNSButtonManager final : public Component {
 public:
  struct SNSButtons {
    static void Describe(Schema<SNSButtons>& schema);
    // May be null, as the schema doesn't require a root.
    SceneObject* Root() const { return root; }
    // This and the getters down to Jubbo() follow their reference without a test. They rely on the
    // schema requiring those buttons, and can't be used on a layout that was never filled in.
    SNSHomeView::Highlight Highlight() const { return btnHighlight->Highlight(); }
    SNSHomeView::TimeReward TimeReward() const { return btnTimeReward->TimeReward(); }
    SNSHomeView::TimeLine TimeLine() const { return btnTimeLine->TimeLine(); }
    SNSHomeView::Mission Mission() const { return btnMission->Mission(); }
    SNSHomeView::Community Community() const { return btnCommunity->Community(); }
    // The present button and the reward box are the same thing here: the manager's RewardBox()
    // ends in this call.
    SNSHomeView::RewardBox Present() const { return btnPresent->RewardBox(); }
    SNSHomeView::Jubbo Jubbo() const { return btnJubbo->Jubbo(); }
    // Unlike its neighbours this tests for the button first, and gives empty widgets when there is
    // none.
    SNSHomeView::Lounge Lounge() const;

    Ref<SceneObject> root;
    Ref<SNSHighlightButton> btnHighlight;
    Ref<SNSTimeRewardButton> btnTimeReward;
    Ref<SNSTimeLineButton> btnTimeLine;
    Ref<SNSMissionButton> btnMission;
    Ref<SNSCommunityButton> btnCommunity;
    Ref<SNSPresentButton> btnPresent;
    Ref<SNSJubboButton> btnJubbo;
    // The old layout has none.
    Ref<SNSLoungeButton> btnLounge;
  };

  static void Describe(Schema<SNSButtonManager>& schema);

  // Can be called again to switch back; the last call decides, unless the old layout is forced.
  void UseNewLayoutForLounge(bool enable);
  // Shows the lounge and video buttons that the tunables switch on, and wires them.
  void WireButtons(SNSHomeView& home);

  // These getters look up the current layout at each call, so widgets kept from before a switch
  // still belong to the layout left behind.
  SNSHomeView::Highlight Highlight() const { return Current().Highlight(); }
  SNSHomeView::TimeReward TimeReward() const { return Current().TimeReward(); }
  SNSHomeView::TimeLine TimeLine() const { return Current().TimeLine(); }
  SNSHomeView::Mission Mission() const { return Current().Mission(); }
  SNSHomeView::Community Community() const { return Current().Community(); }
  SNSHomeView::RewardBox RewardBox() const { return Current().Present(); }
  SNSHomeView::Jubbo Jubbo() const { return Current().Jubbo(); }
  SNSHomeView::Lounge Lounge() const { return Current().Lounge(); }

 private:
  // Until a layout has been chosen the old one answers, since currentLayout is still empty then
  // and its buttons can't be followed.
  const SNSButtons& Current() const { return m_hasChosen ? currentLayout : oldLayout; }

  // Set in the scene data; keeps the old layout whatever UseNewLayoutForLounge is told.
  bool useOldLayoutForcibly = false;
  SNSButtons oldLayout;
  SNSButtons newLayoutForLounge;
  // A copy of one of the two above, valid only once m_hasChosen is true.
  SNSButtons currentLayout;
  bool m_hasChosen = false;
  // This flag and the next keep WireButtons from connecting a click twice when it is called again.
  bool m_isLoungeWired = false;
  bool m_isJubboWired = false;
};

}  // namespace varnex::Main::Sns
