/*
 * Builds an error view from its model once, at construction: the named image on top and the
 * model's text below it, centred, in the secondary text colour. Sizing and placement both use
 * labelTop, which is the image height plus a 40-point gap, so the label is measured and placed
 * from the same point.
 */
#include "App/Shared/UI/Views/ErrorView.h"

#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>
#include <cmath>

namespace app {

ErrorView::ErrorView(std::shared_ptr<const ErrorViewModelType> viewModel)
    : viewModel_(std::move(viewModel)), imageView_(new ui::ImageView), label_(new ui::Label)
{
    // An unknown name leaves an empty image view of zero size.
    imageView_->setImage(UIImage::named(viewModel_->imageName()));
    // Sizes the image view to the picture itself.
    imageView_->resize(imageView_->sizeHint());
    label_->setNumberOfLines(0);
    label_->setAttributedText(styled(viewModel_->text(), TextType::titleRegular, UIColor::VT::secondaryText(),
                                     ui::TextAlignment::center, true, 0));
    addSubview(imageView_);
    addSubview(label_);
}

int ErrorView::labelTop() const
{
    // For example, a 120-point-high image puts the label's top at 160.
    return imageView_->sizeHint().height() + int(LayoutMetrics::imageBottomMargin);
}

QSize ErrorView::sizeHint() const
{
    const QSize label = label_->sizeHint();
    // The width is the wider of the image and the text.
    return QSize(std::max(imageView_->sizeHint().width(), label.width()), labelTop() + label.height());
}

// The label is measured at the full width because it has no side margins.
int ErrorView::heightForWidth(int width) const { return labelTop() + label_->heightForWidth(width); }

void ErrorView::layoutSubviews()
{
    const QSize image = imageView_->sizeHint();
    // Centred horizontally at the picture's own size; a picture wider than the view gets a
    // negative x.
    imageView_->setGeometry(int(std::lround((width() - image.width()) / 2.0)), 0, image.width(), image.height());
    // The height is clamped at 0 when the view is shorter than the image plus the gap.
    label_->setGeometry(0, labelTop(), width(), std::max(0, height() - labelTop()));
}

}  // namespace app
