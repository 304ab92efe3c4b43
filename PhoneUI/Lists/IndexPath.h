#pragma once

#include <compare>
#include <string>
#include <typeinfo>

namespace ui {

// A row (or item) within a section of a list.
struct IndexPath {
    int row = 0;
    int section = 0;

    static IndexPath forItem(int item, int section) { return IndexPath{item, section}; }
    int item() const { return row; }

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
    friend auto operator<=>(const IndexPath& a, const IndexPath& b)
    {
        if (auto c = a.section <=> b.section; c != 0)
            return c;
        return a.row <=> b.row;
    }
};

namespace detail {
std::string unqualifiedTypeName(const std::type_info& type);
}

// A cell type's reuse identifier: its own name, without namespaces.
template <typename Cell>
std::string reuseIdentifier()
{
    return detail::unqualifiedTypeName(typeid(Cell));
}

} // namespace ui
