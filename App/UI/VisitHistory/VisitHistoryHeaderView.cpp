#include "App/UI/VisitHistory/VisitHistoryHeaderView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

using Metric = VisitHistoryHeaderView::LayoutMetrics;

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

void VisitHistoryHeaderView::setupSubviews()
{
    addSubview(titleLabel_);
    noteView_->addSubview(noteLabel_);
    addSubview(noteView_);
}

void VisitHistoryHeaderView::bindToViewModel()
{
    const auto showIn = [this](ui::Label* label) {
        return ui::weakly(this,
                          [label](VisitHistoryHeaderView& self, const StyledText& text) { self.show(*label, text); });
    };
    styledDriver(viewModel_->title(), TextType::headingPrimary, UIColor::VT::primaryText(), ui::TextAlignment::left,
                 false)
        .drive(showIn(titleLabel_))
        .disposed(disposeBag_);
    styledDriver(viewModel_->note(), TextType::note, UIColor::VT::secondaryText(), ui::TextAlignment::center)
        .drive(showIn(noteLabel_))
        .disposed(disposeBag_);
}

void VisitHistoryHeaderView::show(ui::Label& label, const std::optional<ui::AttributedString>& text)
{
    label.setAttributedText(text);
    layoutSubviews();
    if (contentDidChange_)
        contentDidChange_();
}

namespace {

int noteWidth(int width) { return std::max(0, width - 4 * Metric::horizontalMargin); }

}  // namespace

int VisitHistoryHeaderView::heightForWidth(int width) const
{
    const int titleWidth = std::max(0, width - 2 * Metric::horizontalMargin);
    return Metric::verticalMargin + titleLabel_->heightForWidth(titleWidth) + Metric::separation +
           Metric::noteVerticalMargin + noteLabel_->heightForWidth(noteWidth(width)) + Metric::noteVerticalMargin +
           Metric::verticalMargin;
}

void VisitHistoryHeaderView::layoutSubviews()
{
    const int titleWidth = std::max(0, width() - 2 * Metric::horizontalMargin);
    const int titleHeight = titleLabel_->heightForWidth(titleWidth);
    // A short title keeps its own width; a long one stops 24 points short of the right edge.
    titleLabel_->setGeometry(Metric::horizontalMargin, Metric::verticalMargin,
                             std::min(titleWidth, titleLabel_->sizeHint().width()), titleHeight);

    const int boxTop = Metric::verticalMargin + titleHeight + Metric::separation;
    const int boxWidth = std::max(0, width() - 2 * Metric::horizontalMargin);
    const int noteHeight = noteLabel_->heightForWidth(noteWidth(width()));
    noteView_->setGeometry(Metric::horizontalMargin, boxTop, boxWidth,
                           Metric::noteVerticalMargin + noteHeight + Metric::noteVerticalMargin);
    noteLabel_->setGeometry(Metric::horizontalMargin, Metric::noteVerticalMargin, noteWidth(width()), noteHeight);
}

}  // namespace app
