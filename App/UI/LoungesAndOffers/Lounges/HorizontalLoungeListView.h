#pragma once

#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>

namespace app {

// Holds the overview's lounges carousel, made anew for every lounges section model.
class HorizontalLoungeListView final : public ui::View {
public:
    explicit HorizontalLoungeListView(std::shared_ptr<HorizontalLoungeListViewModelType> viewModel);
    ~HorizontalLoungeListView() override;

    // Shows the lounges carousel from now on; called once by the owner.
    void bindToViewModel();

private:
    // The view in place of what the holder showed; none leaves it empty.
    void setupSubview(ui::View* view = nullptr);

    std::shared_ptr<HorizontalLoungeListViewModelType> viewModel_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
