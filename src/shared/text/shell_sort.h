// The suite's sort. It is not stable, and the order that it leaves among equal keys shows in stored files.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kotra {

// With gaps n/2, n/4, ... 1, entries a gap apart change places while the earlier has the strictly greater
// key. Carrying each entry back at once gives the very order that repeated exchange passes do, in far fewer
// steps.
template <typename Entry, typename KeyOf = std::identity>
void ShellSort(std::vector<Entry>& entries, KeyOf keyOf = {}) {
  for (std::size_t gap = entries.size() / 2; gap > 0; gap /= 2) {
    for (std::size_t next = gap; next < entries.size(); ++next) {
      for (std::size_t i = next; i >= gap; i -= gap) {
        if (!(std::invoke(keyOf, entries[i - gap]) > std::invoke(keyOf, entries[i]))) break;
        std::swap(entries[i - gap], entries[i]);
      }
    }
  }
}

}  // namespace kotra
