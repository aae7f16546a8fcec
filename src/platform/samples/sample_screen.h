#pragma once

#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "engine/ui/gui.h"
#include "platform/qlm/result.h"

namespace varnex {

// The texts in which the SDK's sample screens show what came back.
namespace QLMExampleUtil {
std::string GetDisplayQLMResult(const QLMResult& result);
std::string GetDisplayConfiguration();

// A child's lines are indented.
template <class T>
std::string GetDisplayCallbackResult(std::string_view name, const T& value, bool isChild = false) {
  return fmt::format(fmt::runtime(isChild ? "\t[{}]\n\t{}\n" : "[{}]\n{}\n"), name, value);
}
// Nothing for no value.
template <class T>
std::string GetDisplayCallbackResult(std::string_view name, const std::optional<T>& value,
                                     bool isChild = false) {
  return value ? GetDisplayCallbackResult(name, *value, isChild) : std::string();
}
}  // namespace QLMExampleUtil

// A developer screen that tries the SDK's calls: controls on the left, their output on the right.
// All of them sit on one object, in the scene "SdkSamples", and one is enabled at a time.
class SampleScreen : public GuiComponent {
 protected:
  // What comes over the two columns, if anything. False leaves the columns out.
  virtual bool DrawHeader() { return true; }
  virtual void DrawControls() = 0;
  // Returns to the main menu, unless overridden.
  virtual void OnBack();

  bool Button(const std::string& label);
  // The field's text. `key` tells fields of one label apart.
  const std::string& Field(const std::string& label, const std::string& initial, int key = 0);
  // Whether the field reads "Y", in either case.
  bool YesField(const std::string& label);
  void SwitchTo(SampleScreen* other);

  // A callback that shows the result, and on success what `describe` makes of the data.
  template <class... Data, class Describe>
  QLMCallback<Data...> Shows(Describe describe) {
    return [self = Ref(this), describe](const QLMResult& result, Data... data) {
      if (!self) return;
      self->textString = QLMExampleUtil::GetDisplayQLMResult(result);
      if (result.IsSuccess()) self->textString += describe(data...);
    };
  }
  QLMCallback<> ShowsResult();

  void OnGui(Gui& gui) override;
  void OnUpdate() override;

  Gui* m_gui = nullptr;
  std::string textString;

 private:
  std::map<std::pair<std::string, int>, std::string> m_fields;
};

// The samples' main menu.
class QLMExample final : public SampleScreen {
 public:
  // The editions of the SDK's package.
  VARNEX_MEMBER_ENUM(ExampleType, Kakao, Brisel, China);

 private:
  void OnStart() override;
  void OnBack() override;
  bool DrawHeader() override;
  void DrawControls() override;

  bool isInit = false;
  bool isPackageSelected = false;
  ExampleType exampleType = ExampleType::Kakao;
};

}  // namespace varnex
