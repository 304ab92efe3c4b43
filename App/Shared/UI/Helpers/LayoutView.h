#pragma once

#include "PhoneUI/Views/View.h"

#include <functional>

namespace app {

// A controller's root view that leaves placing its subviews to the controller: `layout` runs
// after every change of size, as a controller's own layout pass would.
class LayoutView final : public ui::View {
public:
    std::function<void()> layout;

    void layoutSubviews() override
    {
        if (layout)
            layout();
    }
};

}  // namespace app
