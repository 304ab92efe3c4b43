#pragma once

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Lists/IndexPath.h"
#include "PhoneUI/Lists/TableView.h"

#include <QRectF>

#include <concepts>
#include <string>

// Cells registered and handed out by their type, whose name is their reuse identifier. A cell of
// another type where T was expected is a programming error and stops the program.
namespace app {

template <class Cell>
concept ReusableView = std::derived_from<Cell, ui::ListCell>;

template <ReusableView Cell>
std::string reuseIdentifier()
{
    return ui::reuseIdentifier<Cell>();
}

namespace detail {
[[noreturn]] void stopWithoutMessage();
[[noreturn]] void stopCouldNotDequeue(const std::string& identifier);
}  // namespace detail

template <ReusableView Cell>
    requires std::derived_from<Cell, ui::TableViewCell>
void registerCell(ui::TableView& tableView)
{
    tableView.registerCell<Cell>();
}

template <ReusableView Cell>
    requires std::derived_from<Cell, ui::TableViewCell>
Cell& dequeue(ui::TableView& tableView, const ui::IndexPath& indexPath)
{
    auto* cell = dynamic_cast<Cell*>(tableView.dequeueReusableCell(reuseIdentifier<Cell>(), indexPath));
    if (!cell)
        detail::stopWithoutMessage();
    return *cell;
}

// The cell the table shows at `indexPath`.
template <ReusableView Cell>
    requires std::derived_from<Cell, ui::TableViewCell>
Cell& cell(const ui::TableView& tableView, const ui::IndexPath& indexPath)
{
    auto* cell = dynamic_cast<Cell*>(tableView.cellForRow(indexPath));
    if (!cell)
        detail::stopWithoutMessage();
    return *cell;
}

template <ReusableView Cell>
    requires std::derived_from<Cell, ui::CollectionViewCell>
void registerCell(ui::CollectionView& collectionView)
{
    collectionView.registerCell<Cell>();
}

template <ReusableView Cell>
    requires std::derived_from<Cell, ui::CollectionViewCell>
Cell& dequeueReusableCell(ui::CollectionView& collectionView, const ui::IndexPath& indexPath)
{
    const std::string identifier = reuseIdentifier<Cell>();
    auto* cell = dynamic_cast<Cell*>(collectionView.dequeueReusableCell(identifier, indexPath));
    if (!cell)
        detail::stopCouldNotDequeue(identifier);
    return *cell;
}

// Where a view's content may lie: its bounds less the device's safe-area insets (none here).
QRectF safeArea(const ui::View& view);

}  // namespace app
