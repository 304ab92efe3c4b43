#pragma once

#include "App/Shared/UI/Views/ErrorView.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Views/BoundView.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The question segment: the categories in a table filling the view; a tap opens one. While the
// questions could not be read and there is nothing to list, the error view stands in the middle.
class FAQCategoriesView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double estimatedRowHeight = 54;
        static constexpr double errorSideMargin = 24;
    };
    static constexpr const char* errorImageName = "internet";

    explicit FAQCategoriesView(std::shared_ptr<FAQCategoriesViewModelType> viewModel, QWidget* parent = nullptr);

    ui::TableView& tableView() const { return *tableView_; }
    // The error view shown, if any.
    ErrorView* errorView() const { return errorView_; }

    void layoutSubviews() override;

private:
    void setupViews();
    void bindToViewModel();
    void showError(const std::optional<std::string>& message);

    std::shared_ptr<FAQCategoriesViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
    ErrorView* errorView_ = nullptr;
};

}  // namespace app
