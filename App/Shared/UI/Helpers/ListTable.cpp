/*
 * Applies a ListTableSetup to a table, touching only what the setup sets.
 */
#include "App/Shared/UI/Helpers/ListTable.h"

namespace app {

void applyListTableSetup(ui::TableView& table, const ListTableSetup& setup)
{
    table.setEstimatedRowHeight(setup.estimatedRowHeight);
    if (setup.backgroundColor)
        table.setBackgroundColor(*setup.backgroundColor);
    // When lines are wanted the style is left as the table has it; only turning them off changes
    // it.
    if (!setup.separatorLines)
        table.setSeparatorStyle(ui::TableView::SeparatorStyle::none);
    if (setup.separatorColor)
        table.setSeparatorColor(*setup.separatorColor);
    if (!setup.accessibilityIdentifier.empty())
        table.setAccessibilityIdentifier(setup.accessibilityIdentifier);
}

}  // namespace app
