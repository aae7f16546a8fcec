#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Patterns that come from data, such as "{0} wins, {1,3:0.0}%". Patterns in code use fmt.
//
// An item is {index[,width][:style]}; a negative width pads on the right; "{{" and "}}" are braces.
// Number styles: D, X, F, N, P and G with an optional digit count, or a picture made of
// 0 # . , % and literal text, with up to three ";" sections. Halves round away from zero.
namespace varnex {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument: a number, a text, a truth value, or anything with ToString([style]).
class FormatArg {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  template <std::integral T>
  FormatArg(T value)
      : m_value(Integer{static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T)}) {}
  FormatArg(bool value) : m_value(std::string(value ? "True" : "False")) {}
  FormatArg(char value) : m_value(std::string(1, value)) {}
  FormatArg(float value) : m_value(value) {}
  FormatArg(double value) : m_value(value) {}
  FormatArg(const char* text) : m_value(std::string(text)) {}
  FormatArg(std::string_view text) : m_value(std::string(text)) {}
  FormatArg(std::string text) : m_value(std::move(text)) {}

  template <class T>
    requires requires(const T& value) { value.ToString(); }
  FormatArg(const T& value)
      : m_value(Custom([value]([[maybe_unused]] std::string_view style) -> std::string {
          if constexpr (requires { value.ToString(style); }) {
            return style.empty() ? value.ToString() : value.ToString(style);
          } else {
            return value.ToString();
          }
        })) {}
  // NOLINTEND(google-explicit-constructor)

  std::string Render(std::string_view style) const;

 private:
  struct Integer {
    std::uint64_t bits;
    bool isSigned;
    std::size_t bytes;
  };
  using Custom = std::function<std::string(std::string_view)>;

  std::variant<Integer, float, double, std::string, Custom> m_value;
};

// Throws FormatError for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

// FormatValue(1234, "N0") is "1,234". Without a style a float shows up to 7 digits, a double 15.
inline std::string FormatValue(const FormatArg& value, std::string_view style = {}) {
  return value.Render(style);
}

}  // namespace varnex
