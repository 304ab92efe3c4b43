#include "App/UI/VisitHistory/VisitHistorySectionHeaderView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

namespace app {

VisitHistorySectionHeaderView::VisitHistorySectionHeaderView(const ViewHistorySectionHeaderViewModelType& viewModel,
                                                             bool isInitialSection)
    : isInitialSection_(isInitialSection),
      backgroundView_(new ui::View),
      titleLabel_(new ui::Label),
      yearlineImageView_(new ui::ImageView)
{
    titleLabel_->setAttributedText(styled(viewModel.title(), TextType::sectionTitle, UIColor::VT::primaryText(),
                                          ui::TextAlignment::left, false));
    setAccessibilityIdentifier("visitHistorySectionHeader");
    setupSubviews();
}

void VisitHistorySectionHeaderView::setupSubviews()
{
    backgroundView_->setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier("titleLabel");
    yearlineImageView_->setImage(isInitialSection_ ? UIImage::VT::yearFirstLine() : UIImage::VT::yearLine());
    yearlineImageView_->setAccessibilityIdentifier("yearlineImageView");
    addSubview(backgroundView_);
    addSubview(titleLabel_);
    addSubview(yearlineImageView_);
}

void VisitHistorySectionHeaderView::layoutSubviews()
{
    backgroundView_->setGeometry(0, 0, LayoutMetrics::backgroundWidth, QWidget::height());
    const QSize title = titleLabel_->sizeHint();
    const int centerX = width() / 2 + LayoutMetrics::titleCenterX;
    titleLabel_->setGeometry(centerX - title.width() / 2, LayoutMetrics::titleInsetY - title.height() / 2,
                             title.width(), title.height());
    // A missing picture takes no room.
    const QSize yearline = yearlineImageView_->image() ? yearlineImageView_->sizeHint() : QSize();
    yearlineImageView_->setGeometry(LayoutMetrics::yearlineInsetX, QWidget::height() - yearline.height(),
                                    yearline.width(), yearline.height());
}

}  // namespace app
