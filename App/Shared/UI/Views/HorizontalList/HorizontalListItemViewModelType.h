#pragma once

#include "Foundation/Data.h"
#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Whether a carousel item has a subtitle; both are laid out alike.
enum class HorizontalCellStyle : std::uint8_t { regular = 0, subTitled = 1 };

// What a carousel item shows and does.
class HorizontalListItemViewModelType {
public:
    virtual ~HorizontalListItemViewModelType() = default;
    virtual std::string title() const = 0;
    virtual std::optional<std::string> subtitle() const = 0;
    // Encoded pictures, each replacing the last, on the main thread; the model replaces its own
    // failures.
    virtual rx::Observable<foundation::Data> imageData() const = 0;
    // Run when the item is tapped.
    virtual rx::Action<rx::Unit, rx::Unit> action() const = 0;
    virtual const rx::Variable<HorizontalCellStyle>& cellStyle() const = 0;
};

}  // namespace app
