#pragma once

#include "PhoneUI/Views/Label.h"

#include "Rx/Binder.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

class TitledParagraphViewModelType {
public:
    virtual ~TitledParagraphViewModelType() = default;
    virtual std::string title() const = 0;
    virtual std::optional<std::string> paragraph() const = 0;
};

// The value every caller hands to the view.
struct TitledParagraphViewModel final : TitledParagraphViewModelType {
    TitledParagraphViewModel(std::string title, std::optional<std::string> paragraph)
        : titleText(std::move(title)), paragraphText(std::move(paragraph))
    {
    }
    std::string title() const override { return titleText; }
    std::optional<std::string> paragraph() const override { return paragraphText; }

    std::string titleText;
    std::optional<std::string> paragraphText;
};

// One labelled value of a details screen: a muted one-line title above a paragraph of any
// length, 4 points apart.
class TitledParagraphView : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double separation = 4;
    };

    explicit TitledParagraphView(const std::optional<std::string>& accessibilityIdentifier);

    const std::shared_ptr<const TitledParagraphViewModelType>& viewModel() const { return viewModel_; }
    // Restyles both labels, also for the same model or for none.
    void setViewModel(std::shared_ptr<const TitledParagraphViewModelType> viewModel);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<const TitledParagraphViewModelType> viewModel_;
    ui::Label* titleLabel_;
    ui::Label* paragraphLabel_;
};

// A binding target that assigns each view model to the view while the view lives.
rx::Binder<std::shared_ptr<const TitledParagraphViewModelType>> viewModelBinder(TitledParagraphView* view);

}  // namespace app
