#pragma once

#include <utility>

// Access to any map in which an absent key reads as a default value.
namespace varnex::HashMap {

template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

// Put and Rm return what the key held before.
template <class Map>
auto Put(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  return std::exchange(map[key], std::move(value));
}

template <class Map>
auto Rm(Map& map, const typename Map::key_type& key) {
  auto previous = Get(map, key);
  map.erase(key);
  return previous;
}

}  // namespace varnex::HashMap
