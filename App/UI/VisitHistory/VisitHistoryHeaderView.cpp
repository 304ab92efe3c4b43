#include "App/UI/VisitHistory/VisitHistoryHeaderView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

VisitHistoryHeaderView::VisitHistoryHeaderView(std::shared_ptr<VisitHistoryHeaderViewModelType> viewModel)
    : viewModel_(std::move(viewModel)), titleLabel_(new ui::Label), noteView_(new ui::View), noteLabel_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    setAccessibilityIdentifier("visitHistoryHeaderView");

    titleLabel_->setNumberOfLines(1);
    titleLabel_->setAccessibilityIdentifier("visitHistoryTitleLabel");

    noteView_->setBackgroundColor(UIColor::with(UIColor::VT::secondary(), UIColor::Alpha::four));
    noteView_->layer().setBorderWidth(1);
    noteView_->layer().setBorderColor(UIColor::with(UIColor::VT::secondary(), UIColor::Alpha::forty));
    noteView_->layer().setCornerRadius(4);
    noteView_->setAccessibilityIdentifier("visitHistoryNoteView");

    noteLabel_->setNumberOfLines(0);
    noteLabel_->setAccessibilityIdentifier("noteLabel");

    setupSubviews();
    bindToViewModel();
}

// A short title keeps its own width; a long one stops 24 points short of the right edge. The note
// is set in from the box by as much as the box from the header's sides.
void VisitHistoryHeaderView::setupSubviews()
{
    column().setContentsMargins(LayoutMetrics::horizontalMargin, LayoutMetrics::verticalMargin,
                                LayoutMetrics::horizontalMargin, LayoutMetrics::verticalMargin);
    column().addWidget(titleLabel_, 0, Qt::AlignLeft);
    column().addSpacing(LayoutMetrics::separation);
    auto* box = new QVBoxLayout(noteView_);
    box->setContentsMargins(LayoutMetrics::horizontalMargin, LayoutMetrics::noteVerticalMargin,
                            LayoutMetrics::horizontalMargin, LayoutMetrics::noteVerticalMargin);
    box->addWidget(noteLabel_);
    column().addWidget(noteView_);
}

void VisitHistoryHeaderView::bindToViewModel()
{
    styledDriver(viewModel_->title(), TextType::headingPrimary, UIColor::VT::primaryText(), ui::TextAlignment::left,
                 false)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
    styledDriver(viewModel_->note(), TextType::note, UIColor::VT::secondaryText(), ui::TextAlignment::center)
        .drive(ui::reactive::attributedText(noteLabel_))
        .disposed(disposeBag_);
}

}  // namespace app
