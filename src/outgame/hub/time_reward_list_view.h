#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex {
class UiButton;
}  // namespace varnex

namespace varnex::Main::Sns {

class TimeRewardComponent;

// Every chip slot, full-screen. It stays only while some chip is ready to open.
class TimeRewardListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<TimeRewardListView>& schema);
  // The one in the scene, or none.
  static Ref<TimeRewardListView> Instance();

  // Fills the slots from the cache.
  void SetData();
  const std::vector<Ref<TimeRewardComponent>>& Contents() const { return m_Contents; }

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void OnStart() override;

 private:
  Ref<UiButton> m_Close;
  // One for each slot shown.
  std::vector<Ref<TimeRewardComponent>> m_Contents;
};

}  // namespace varnex::Main::Sns
