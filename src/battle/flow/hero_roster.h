#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace varnex {

// The heroes of a battle in the order they were listed, with an index by user id that every edit
// keeps whole, so that the snapshots of a full lounge find their heroes without a walk of the
// list. A hero's user id is read as it is listed: it comes from its player's record, which is
// complete before the hero is made and stays as it is. A destroyed hero reads as absent, in the
// list and to a lookup, until it is taken out.
template <class Hero>
class HeroRoster {
 public:
  using List = std::vector<Ref<Hero>>;

  const List& Heroes() const { return m_heroes; }
  typename List::const_iterator begin() const { return m_heroes.begin(); }
  typename List::const_iterator end() const { return m_heroes.end(); }
  size_t size() const { return m_heroes.size(); }
  bool empty() const { return m_heroes.empty(); }

  void Add(Hero& hero) {
    m_heroes.emplace_back(&hero);
    m_userIds.push_back(hero.UserId());
    m_byUserId[m_userIds.back()].emplace_back(&hero);
  }

  // Takes out every entry of that hero.
  void Remove(const Hero& hero) {
    RemoveIf([&hero](const Ref<Hero>& listed) { return listed.Get() == &hero; });
  }

  // Takes out the entries for which `drop` holds, absent ones included.
  template <class Predicate>
  void RemoveIf(Predicate drop) {
    size_t kept = 0;
    for (size_t i = 0; i < m_heroes.size(); ++i) {
      if (drop(static_cast<const Ref<Hero>&>(m_heroes[i]))) continue;
      m_heroes[kept] = m_heroes[i];
      m_userIds[kept] = m_userIds[i];
      ++kept;
    }
    if (kept == m_heroes.size()) return;
    m_heroes.resize(kept);
    m_userIds.resize(kept);
    Reindex();
  }

  // The first listed hero of that user that still exists, or null.
  Hero* Find(int userId) const {
    const auto found = m_byUserId.find(userId);
    if (found == m_byUserId.end()) return nullptr;
    for (const Ref<Hero>& hero : found->second) {
      if (Hero* alive = hero.Get()) return alive;
    }
    return nullptr;
  }

 private:
  void Reindex() {
    m_byUserId.clear();
    for (size_t i = 0; i < m_heroes.size(); ++i) {
      if (m_heroes[i]) m_byUserId[m_userIds[i]].push_back(m_heroes[i]);
    }
  }

  List m_heroes;
  // Beside each entry of m_heroes, its user id as it was listed.
  std::vector<int> m_userIds;
  // Each user's entries, in the order of the list.
  std::unordered_map<int, List> m_byUserId;
};

}  // namespace varnex
