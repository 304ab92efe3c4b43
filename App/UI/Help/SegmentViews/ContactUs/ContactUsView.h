#pragma once

#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactView.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"

#include <memory>

namespace app {

// The contact segment: a heading over the three contact blocks, scrolling vertically when they
// are taller than the view.
class ContactUsView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 24;
        static constexpr double topBottomMargin = 32;
    };

    explicit ContactUsView(std::shared_ptr<ContactUsViewModelType> viewModel, QWidget* parent = nullptr);

    ui::ScrollView& scrollView() const { return *scrollView_; }
    ui::Label& heading() const { return *heading_; }
    ContactView& contact(int number) const;

private:
    void setupSubviews();

    std::shared_ptr<ContactUsViewModelType> viewModel_;
    ui::ScrollView* scrollView_ = nullptr;
    ui::Label* heading_ = nullptr;
    ContactView* contacts_[3] = {};
};

}  // namespace app
