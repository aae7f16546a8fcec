#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// Fills a label once, as soon as its text can be had. An empty text leaves it as it was written.
class LabelFiller : public Component {
 public:
  static void Describe(Schema<LabelFiller>& schema) { schema.VARNEX_FIELD(m_target); }

  void OnStart() override { OnUpdate(); }

  void OnUpdate() override {
    const std::optional<std::string> text = Lookup();
    if (!text) return;
    if (!m_target) m_target = GetComponent<UiText>();
    if (m_target && !text->empty()) m_target->SetText(*text);
    SetEnabled(false);
  }

 protected:
  // Nothing while the source is not ready.
  virtual std::optional<std::string> Lookup() const = 0;

 private:
  Ref<UiText> m_target;
};

// From one group of the text master.
class AcTextReplace final : public LabelFiller {
 public:
  static void Describe(Schema<AcTextReplace>& schema) {
    schema.Extends<LabelFiller>();
    schema.VARNEX_FIELD(m_textGroupIndex).Required();
    schema.VARNEX_FIELD(m_textKey).Required();
  }

 private:
  std::optional<std::string> Lookup() const override {
    if (!AcMasterDataText::IsTextReady(m_textGroupIndex)) return std::nullopt;
    return AcMasterDataText::GetText(m_textGroupIndex, m_textKey);
  }

  TEXT_GROUP_INDEX m_textGroupIndex{};
  TextId m_textKey = 0;
};
VARNEX_COMPONENT(AcTextReplace);

// From the built-in system texts.
class AcTextReplaceLocal final : public LabelFiller {
 public:
  static void Describe(Schema<AcTextReplaceLocal>& schema) {
    schema.Extends<LabelFiller>();
    schema.VARNEX_FIELD(m_textKey).Required();
  }

 private:
  std::optional<std::string> Lookup() const override {
    const bool isMember =
        ParseEnum<SystemTextMaster::SystemTextId>(EnumName(m_textKey)).has_value();
    if (!isMember) return std::nullopt;
    return SystemTextMaster::GetText(m_textKey);
  }

  SystemTextMaster::SystemTextId m_textKey{};
};
VARNEX_COMPONENT(AcTextReplaceLocal);

}  // namespace

}  // namespace varnex
