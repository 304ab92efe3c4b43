#pragma once

#include "App/Shared/UI/Helpers/ListHelpers.h"

#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Unit.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace app {

// A table's rows from `rows`, each shown by a `Cell` given its row's model; a tap on a row
// deselects it and hands its model to `selected`.
template <class Cell, class Row>
[[nodiscard]] rx::Disposable bindRows(ui::TableView& table, rx::Observable<std::vector<Row>> rows,
                                      std::type_identity_t<std::function<void(const Row&)>> selected)
{
    return ui::reactive::rows<Row>(
        &table, std::move(rows),
        [](ui::TableView& list, int row, const Row& model) -> ui::TableViewCell* {
            auto& cell = dequeue<Cell>(list, ui::IndexPath{row, 0});
            cell.setViewModel(model);
            return &cell;
        },
        std::move(selected));
}

// The same, where a tap runs the row's command. Where it leads is the navigator's; nothing
// waits for it.
template <class Cell, class Row>
[[nodiscard]] rx::Disposable bindRows(ui::TableView& table, rx::Observable<std::vector<Row>> rows)
{
    return bindRows<Cell, Row>(table, std::move(rows),
                               [](const Row& model) { (void)model->action().execute(rx::Unit()); });
}

// Rows that only show: `bindRows<Cell>(table, rows, noTap)` leaves a tap to the table alone.
struct NoTap {};
inline constexpr NoTap noTap{};

template <class Cell, class Row>
[[nodiscard]] rx::Disposable bindRows(ui::TableView& table, rx::Observable<std::vector<Row>> rows, NoTap)
{
    return ui::reactive::items<Row>(&table, std::move(rows),
                                    [](ui::TableView& list, int row, const Row& model) -> ui::TableViewCell* {
                                        auto& cell = dequeue<Cell>(list, ui::IndexPath{row, 0});
                                        cell.setViewModel(model);
                                        return &cell;
                                    });
}

}  // namespace app
