#pragma once

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

#include <string>

namespace app {

// The title above the search results, in the language current when the header is made.
class SearchResultsTableHeader final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 32;
        static constexpr double bottomMargin = -12;
        static constexpr double height = 18;
        static constexpr double titleFontSize = 14;
    };
    static constexpr const char* resueIdentifier = "searchResultsTableHeader";

    explicit SearchResultsTableHeader(const std::string& reuseIdentifier);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    ui::Label& titleLabel() const { return *titleLabel_; }

    // The height the content asks for: margin, title, margin.
    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    std::string reuseIdentifier_;
    ui::Label* titleLabel_;
};

}  // namespace app
