// Small components that only layouts use.

#include "engine/base/jobs.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"

namespace varnex::Network::WebSocket {

// Shows the server's time.
class ServerClock final : public Component {
 public:
  static void Describe(Schema<ServerClock>& schema) { schema.VARNEX_FIELD(clock).Required(); }

  void OnUpdate() override { clock->SetText(DateTimeExt::Format07(ServerDateTime::Now())); }

 private:
  Ref<UiText> clock;
};
VARNEX_COMPONENT(ServerClock);

// Fills its image slowly, over and over.
class FillAmountScript final : public Component {
 public:
  void OnStart() override { image = GetComponent<UiImage>(); }

  void OnUpdate() override {
    constexpr float kStep = 0.002f;
    const float amount = image->FillAmount() + kStep;
    image->SetFillAmount(amount < 1 ? amount : 0);
  }

 private:
  Ref<UiImage> image;
};
VARNEX_COMPONENT(FillAmountScript);

// A plain message with a close button, and a loading mark.
class SocketErrorCanvas final : public Component {
 public:
  static void Describe(Schema<SocketErrorCanvas>& schema) {
    schema.VARNEX_FIELD(canvas).Required();
    schema.VARNEX_FIELD(closeButton).Required();
    schema.VARNEX_FIELD(errorMessage).Required();
    schema.VARNEX_FIELD(loading).Required();
    schema.VARNEX_OPERATION(ShowErrorDialog);
    schema.VARNEX_OPERATION(Loading);
  }

  void OnStart() override {
    Loading(false);
    closeButton->Clicked().Subscribe(this, [this] { canvas->SetActive(false); });
  }

  // Safe on any thread.
  void ShowErrorDialog(const std::string& msg) {
    PostToMainThread([this, alive = std::weak_ptr(m_alive), msg] {
      if (alive.expired() || IsDestroyed()) return;
      errorMessage->SetText(msg);
      canvas->SetActive(true);
    });
  }

  void Loading(bool isShown) { loading->SetActive(isShown); }

 private:
  Ref<SceneObject> canvas;
  Ref<UiButton> closeButton;
  Ref<UiText> errorMessage;
  Ref<SceneObject> loading;
  // A Ref may not be made off the main thread.
  const std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};
VARNEX_COMPONENT(SocketErrorCanvas);

}  // namespace varnex::Network::WebSocket
