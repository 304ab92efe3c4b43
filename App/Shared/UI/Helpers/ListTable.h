#pragma once

#include "App/Shared/UI/Helpers/ListHelpers.h"

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Lists/TableView.h"

#include <concepts>
#include <optional>
#include <string>

namespace app {

// How a list's table starts: rows sized by their content around an estimate, its background, its
// separator lines and its accessibility identifier.
struct ListTableSetup {
    double estimatedRowHeight;
    // Absent: the table's own.
    std::optional<ui::Color> backgroundColor{};
    // Lines between the rows, in the table's own colour unless given.
    bool separatorLines = true;
    std::optional<ui::Color> separatorColor{};
    // Empty: none.
    std::string accessibilityIdentifier{};
};

void applyListTableSetup(ui::TableView& table, const ListTableSetup& setup);

// A new table set up as `setup` says, with `Cell` registered for its rows. The caller adds it to a
// view, which then owns it.
template <ReusableView Cell>
    requires std::derived_from<Cell, ui::TableViewCell>
ui::TableView* makeListTable(const ListTableSetup& setup)
{
    auto* table = new ui::TableView;
    applyListTableSetup(*table, setup);
    registerCell<Cell>(*table);
    return table;
}

}  // namespace app
