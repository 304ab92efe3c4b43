#pragma once

#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Views/BoundView.h"

#include <memory>

namespace app {

// The question segment: the categories in a table filling the view; a tap opens one.
class FAQCategoriesView final : public ui::BoundView {
public:
    struct Metrics {
        static constexpr double separatorMargin = 24;
        static constexpr double estimatedRowHeight = 54;
    };

    explicit FAQCategoriesView(std::shared_ptr<FAQCategoriesViewModelType> viewModel, QWidget* parent = nullptr);

    ui::TableView& tableView() const { return *tableView_; }

private:
    void setupViews();
    void bindToViewModel();

    std::shared_ptr<FAQCategoriesViewModelType> viewModel_;
    ui::TableView* tableView_ = nullptr;
};

}  // namespace app
