#pragma once

#include "App/Shared/UI/Views/TextSectionView.h"
#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include <memory>
#include <string>

namespace app {

// A section of the offer details: an upper-case heading over one text of any length, shown as the
// data gives it, once the owner binds it.
class OfferTextSectionView : public TextSectionView {
public:
    // Starts showing the section's text; called once by the owner.
    void bindToViewModel() { bindText(text_); }

protected:
    OfferTextSectionView(Texts texts, rx::Observable<std::string> text);

private:
    rx::Observable<std::string> text_;
};

class OfferOpenHoursView final : public OfferTextSectionView {
public:
    explicit OfferOpenHoursView(std::shared_ptr<OfferOpenHoursViewModelType> viewModel);

private:
    std::shared_ptr<OfferOpenHoursViewModelType> viewModel_;
};

class OfferDescriptionView final : public OfferTextSectionView {
public:
    explicit OfferDescriptionView(std::shared_ptr<OfferDescriptionViewModelType> viewModel);

private:
    std::shared_ptr<OfferDescriptionViewModelType> viewModel_;
};

class OfferClosestGateView final : public OfferTextSectionView {
public:
    explicit OfferClosestGateView(std::shared_ptr<OfferClosestGateViewModelType> viewModel);

private:
    std::shared_ptr<OfferClosestGateViewModelType> viewModel_;
};

class OfferLocationView final : public OfferTextSectionView {
public:
    explicit OfferLocationView(std::shared_ptr<OfferLocationViewModelType> viewModel);

private:
    std::shared_ptr<OfferLocationViewModelType> viewModel_;
};

}  // namespace app
