/*
 * Declares a shared layout for one titled text section and the four concrete sections that use it.
 * The base keeps the text stream and two labels, and the subclasses only choose the title key, the
 * accessibility identifiers and which view model stream to show. Each subclass also holds its view
 * model.
 */
#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>
#include <string>

namespace app {

// A section of the offer details: an upper-case title that follows the language, above one text
// of any length shown as the data gives it.
class OfferTextSectionView : public ui::BoundView {
public:
    // The 32-point top inset and 16-point spacing are the same as the policy section's, so the
    // sections line up alike.
    struct LayoutMetrics {
        static constexpr double topContentInset = 32;
        static constexpr double verticalSpacingBetweenContent = 16;
    };

    // Starts showing the section's text; called once by the owner.
    void bindToViewModel();

    // Returned by reference to the label owned by this view.
    ui::Label& titleLabel() const { return *titleLabel_; }
    ui::Label& contentLabel() const { return *contentLabel_; }

protected:
    // titleKey is a localization key; the two identifiers label the title and content for scripts
    // that drive the screen.
    struct Identity {
        const char* titleKey;
        const char* titleIdentifier;
        const char* contentIdentifier;
    };
    // Protected, so only the concrete sections can build a base section.
    OfferTextSectionView(const Identity& identity, rx::Observable<std::string> text);

private:
    void setupSubviews();
    void bindTitle(const std::string& key);

    // Captured at construction and kept until bindToViewModel starts showing it.
    rx::Observable<std::string> text_;
    ui::Label* titleLabel_;
    ui::Label* contentLabel_;
};

class OfferOpenHoursView final : public OfferTextSectionView {
public:
    explicit OfferOpenHoursView(std::shared_ptr<OfferOpenHoursViewModelType> viewModel);

private:
    // Kept alongside the stream taken from it in the constructor.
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
