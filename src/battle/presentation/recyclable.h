#pragma once

namespace varnex {

// A part of an effect that the effect cache can play again. Linked particle models and the
// hero-skill card take part in the cache through it too.
class IRecyclable {
 public:
  virtual ~IRecyclable() = default;

  // Once set, it ends by switching its object off instead of destroying it.
  virtual void SetIsCacheEnabled(bool isCached) = 0;
  virtual bool IsActive() const = 0;
  virtual void Reset() = 0;
};

}  // namespace varnex
