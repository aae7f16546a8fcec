#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/reactive/observable.h"

namespace varnex {
class Texture;
}  // namespace varnex

namespace varnex::Main::Competition {

// The small pictures that the tournament room repeats from line to line, such as the score digits
// of its battle log, each loaded once while the room is open.
class CompeResourceCache final : public Singleton<CompeResourceCache> {
 public:
  // The digits 0 to 5, all at once.
  Observable<> PreLoadAsObservable();
  Observable<Ptr<Texture>> GetSpriteAsObservable(const std::string& aSpritePath);
  void Clear() { m_dictSprite.clear(); }
  size_t Count() const { return m_dictSprite.size(); }

 private:
  Observable<Ptr<Texture>> Load(const std::string& path);

  std::map<std::string, Ptr<Texture>> m_dictSprite;
};

}  // namespace varnex::Main::Competition
