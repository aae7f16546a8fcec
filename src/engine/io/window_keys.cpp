#include "engine/io/window_keys.h"

#include <utility>

#include <SDL.h>

#include "engine/io/input.h"

namespace varnex {
namespace {

Key ToKey(const SDL_Keysym& symbol) {
  static constexpr std::pair<SDL_Keycode, Key> kRenamed[] = {
      {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape},
      {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
      {SDLK_RCTRL, Key::Control}};
  for (const auto& [code, key] : kRenamed) {
    if (code == symbol.sym) {
      return key;
    }
  }
  // Game keys go by their place on the keyboard, editing keys by their label.
  const char* name = Input::IsTextInputActive() ? SDL_GetKeyName(symbol.sym)
                                                : SDL_GetScancodeName(symbol.scancode);
  return KeyFromName(name).value_or(Key::None);
}

// Whether a side of the modifier is still down after the event, by the keyboard's state of each.
bool IsEitherSideHeld(Key key, Uint16 modifiers) {
  if (key == Key::Shift) return (modifiers & KMOD_SHIFT) != 0;
  if (key == Key::Control) return (modifiers & KMOD_CTRL) != 0;
  return false;
}

}  // namespace

void FeedKeyboardEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    InputFeed::Type(event.text.text);
  } else if (event.type == SDL_TEXTEDITING) {
    InputFeed::Compose(event.edit.text);
  } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const Key key = ToKey(event.key.keysym);
    if (key == Key::None) return;
    if (event.type == SDL_KEYDOWN) {
      InputFeed::KeyDown(key);
    } else if (!IsEitherSideHeld(key, event.key.keysym.mod)) {
      InputFeed::KeyUp(key);
    }
  }
}

}  // namespace varnex
