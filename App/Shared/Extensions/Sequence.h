#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app {

// The elements of `sequence` grouped by `key`, each group in sequence order; the key function
// is called once per element.
template <typename Sequence, typename KeyFunction>
auto groupBy(const Sequence& sequence, KeyFunction&& key)
{
    using Element = std::decay_t<decltype(*std::begin(sequence))>;
    using Key = std::decay_t<std::invoke_result_t<KeyFunction&, const Element&>>;
    std::unordered_map<Key, std::vector<Element>> groups;
    for (const auto& element : sequence)
        groups[std::invoke(key, element)].push_back(element);
    return groups;
}

}  // namespace app
