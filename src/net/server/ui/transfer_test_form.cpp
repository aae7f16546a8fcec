/*
 * Gathers what is typed into five input fields into one ReqTransferAccountFirst, sends it through
 * ObservableSocket and writes the outcome into a text. A tap on the send button starts the path.
 * Exactly one of the two texts is then chosen by how the request ends: the result code of an
 * answer, or the message of a stream error.
 */
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "protocol/message/account.h"

namespace varnex {
namespace {

// Sends one account transfer with typed values, and shows its result code.
class AcTransferTest final : public Component {
 public:
  static void Describe(Schema<AcTransferTest>& schema) {
    schema.VARNEX_FIELD(m_inputSNO).Required();
    schema.VARNEX_FIELD(m_inputCode).Required();
    schema.VARNEX_FIELD(m_inputName).Required();
    schema.VARNEX_FIELD(m_inputLatitude).Required();
    schema.VARNEX_FIELD(m_inputLongitude).Required();
    schema.VARNEX_FIELD(m_buttonSend).Required();
    schema.VARNEX_FIELD(m_textResult).Required();
  }

 private:
  void OnStart() override {
    m_buttonSend->Clicked().Subscribe(this, [this] { Send(); });
  }

  void Send() {
    // Turned off before the request goes out, so that a second tap can't send the transfer again.
    m_buttonSend->SetInteractable(false);
    // A latitude or longitude that doesn't parse, an empty field for instance, is sent as 0.
    const message::ReqTransferAccountFirst request{
        .transferCode = m_inputCode->Text(),
        .userName = m_inputName->Text(),
        .latitude = ParseDouble(m_inputLatitude->Text()).value_or(0),
        .longitude = ParseDouble(m_inputLongitude->Text()).value_or(0),
        .sno = m_inputSNO->Text()};
    // The code is shown as a bare number, whatever it says about the transfer.
    const auto showCode = [this](const Ptr<message::ResTransferAccountFirst>& answer) {
      m_textResult->SetText(std::to_string(answer->resultCode));
    };
    const auto showError = [this](const StreamError& error) {
      m_textResult->SetText(error.Message());
    };
    Network::WebSocket::ObservableSocket::Request(request).Subscribe(this, showCode, showError);
  }

  Ref<UiInputField> m_inputSNO;
  Ref<UiInputField> m_inputCode;
  Ref<UiInputField> m_inputName;
  Ref<UiInputField> m_inputLatitude;
  Ref<UiInputField> m_inputLongitude;
  Ref<UiButton> m_buttonSend;
  Ref<UiText> m_textResult;
};
VARNEX_COMPONENT(AcTransferTest);

}  // namespace

}  // namespace varnex
