#pragma once

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>
#include <string>

namespace app {

class ErrorViewModelType {
public:
    virtual ~ErrorViewModelType() = default;
    // An image of the app's resources.
    virtual std::string imageName() const = 0;
    // Already localised.
    virtual std::string text() const = 0;
};

struct ErrorViewModel final : ErrorViewModelType {
    ErrorViewModel(std::string imageName, std::string text) : imageNameValue(std::move(imageName)), textValue(std::move(text))
    {
    }
    std::string imageName() const override { return imageNameValue; }
    std::string text() const override { return textValue; }

    const std::string imageNameValue;
    const std::string textValue;
};

// Stands in for content that failed: a picture centred at the top at its own size and a
// centred message 40 points below it. Fixed when made; show another message with another view.
class ErrorView : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double imageBottomMargin = 40;
    };

    explicit ErrorView(std::shared_ptr<const ErrorViewModelType> viewModel);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    int labelTop() const;

    const std::shared_ptr<const ErrorViewModelType> viewModel_;
    ui::ImageView* imageView_;
    ui::Label* label_;
};

}  // namespace app
