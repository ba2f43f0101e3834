#pragma once

#include <iterator>

/// The record under a key of an ordered map, or null.
template <class Map>
auto* findRecord(Map& records, const auto& key) {
  const auto found = records.find(key);
  return found == records.end() ? nullptr : &found->second;
}

/// The record after a key's; null after the last, and for a key that the map lacks.
template <class Map>
auto* recordAfter(Map& records, const typename Map::key_type& key) {
  const auto found = records.find(key);
  return found == records.end() || std::next(found) == records.end() ? nullptr : &std::next(found)->second;
}

/// The record before a key's; null before the first. A key that the map lacks counts as lying past the end.
template <class Map>
auto* recordBefore(Map& records, const typename Map::key_type& key) {
  const auto found = records.find(key);
  return found == records.begin() ? nullptr : &std::prev(found)->second;
}
