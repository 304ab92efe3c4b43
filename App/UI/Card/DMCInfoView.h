#pragma once

#include "App/UI/Card/DMCInfoViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One line of the membership card: a title above its value, both centred.
class DMCInfoView : public ui::BoundView {
public:
    struct LayoutMetrics {
        // A compact card puts more room between title and value, not less.
        static double valueTopMargin(bool isCompact) { return isCompact ? 6 : 4; }
    };

    DMCInfoView(std::shared_ptr<const DMCInfoViewModelType> viewModel, bool isCompact);

    ui::Label& titleLabel();
    ui::Label& valueLabel();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

protected:
    // A label's new text changes the line's height: the card is told to lay out again.
    bool event(QEvent* event) override;

private:
    void setupSubviews();
    void bindToViewModel();

    const std::shared_ptr<const DMCInfoViewModelType> viewModel_;
    const bool isCompact_;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* valueLabel_ = nullptr;
};

}  // namespace app
