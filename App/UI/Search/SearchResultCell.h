#pragma once

#include "App/UI/Search/SearchResult.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <optional>

namespace app {

// One airport of the search results: its name over its city and country, with an arrow at the
// right. The row's height follows the two texts.
class SearchResultCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 11;
        static constexpr double bottomMargin = 12;
        static constexpr double labelDividerMargin = 3;
        static constexpr double horizontalMargin = 32;
        static constexpr double arrowImageViewSize = 24;
    };

    explicit SearchResultCell(QWidget* parent = nullptr);

    const std::optional<SearchResult>& searchResult() const { return searchResult_; }
    // A row replaces the texts shown; no row leaves them as they are.
    void setSearchResult(std::optional<SearchResult> searchResult);

    ui::Label& titleLabel() const { return *titleLabel_; }
    ui::Label& subtitleLabel() const { return *subtitleLabel_; }
    ui::ImageView& arrowImageView() const { return *arrowImageView_; }

private:
    void setupSubviews();

    std::optional<SearchResult> searchResult_;
    ui::Label* titleLabel_;
    ui::Label* subtitleLabel_;
    ui::ImageView* arrowImageView_;
};

}  // namespace app
