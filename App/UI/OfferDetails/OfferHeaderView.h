#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>

namespace app {

// The offer's title in large type over the outlet's name; both wrap.
class OfferHeaderView final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double topContentInset = 24;
        static constexpr double verticalSpacingBetweenContent = 4;
    };

    explicit OfferHeaderView(std::shared_ptr<OfferHeaderViewModelType> viewModel, QWidget* parent = nullptr);
    ~OfferHeaderView() override;

    // Starts showing the view model's texts; called once by the owner.
    void bindToViewModel();

    ui::Label& offerHeaderTitle() const { return *offerHeaderTitle_; }
    ui::Label& offerHeaderSubtitle() const { return *offerHeaderSubtitle_; }

private:
    void setupSubviews();

    std::shared_ptr<OfferHeaderViewModelType> viewModel_;
    rx::DisposeBag disposeBag_;
    ui::Label* offerHeaderTitle_;
    ui::Label* offerHeaderSubtitle_;
};

}  // namespace app
