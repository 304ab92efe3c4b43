#pragma once

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Traits/SharedSequence.h"

#include <string>

namespace app {

// The place a screen is about: the airport's name in large type, wrapping as far as it needs, over
// one line of the terminal's name (or the city and country), cut at its end when too long, and,
// where asked, a thin divider below. It spans its owner's width and keeps the side margins itself.
class PlaceHeaderView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 8;
        static constexpr double horizontalMargin = 24;
        static constexpr double verticalMargin = 4;
        static constexpr double subtitleLabelHeight = 22;
        static constexpr double dividerTopMargin = 16;
        static constexpr double dividerLineHeight = 1;
        static constexpr double airportFontSize = 26;
        static constexpr double subtitleFontSize = 16;
        // From the divider's top.
        static constexpr double headingTopMargin = 32;
        static constexpr double headingFontSize = 16;
    };
    struct Identifiers {
        std::string airport;
        std::string subtitle;
    };
    enum class Divider { none, below };
    // Whether the second line keeps its height when it is empty (a whole airport's list).
    enum class Subtitle { fixedLine, collapsesWhenEmpty };

    explicit PlaceHeaderView(Divider divider, const Identifiers& identifiers = {"airportLabel", "terminalLabel"},
                             Subtitle subtitle = Subtitle::fixedLine);

    // A heading for what follows, below the divider; one line, empty until the owner sets it.
    ui::Label& addHeading(const std::string& identifier);

    // Shows the two names from now on; called once by the owner.
    void bind(rx::Driver<std::string> airportName, rx::Driver<std::string> subtitle);

    ui::Label& subtitleLabel() const { return *subtitleLabel_; }

private:
    ui::Label* airportLabel_;
    ui::Label* subtitleLabel_;
};

}  // namespace app
