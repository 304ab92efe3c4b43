#include "App/UI/LoungesList/LoungesListTableHeader.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"
#include "App/UI/LoungesAndOffers/CountedTitle.h"
#include "App/UI/LoungesAndOffers/PlaceLabels.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <QVBoxLayout>

namespace app {

using HeaderMetrics = PlaceLabels::LayoutMetrics;

LoungesListTableHeader::LoungesListTableHeader(std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

ui::Label& LoungesListTableHeader::airportLabel()
{
    if (!airportLabel_)
        airportLabel_ = PlaceLabels::makeAirportLabel();
    return *airportLabel_;
}

ui::Label& LoungesListTableHeader::terminalLabel()
{
    if (!terminalLabel_)
        terminalLabel_ = PlaceLabels::makeTerminalLabel();
    return *terminalLabel_;
}

ui::View& LoungesListTableHeader::dividerLineView()
{
    if (!dividerLineView_)
        dividerLineView_ = PlaceLabels::makeDividerLine();
    return *dividerLineView_;
}

// The heading is localised anew for every count, applied where the count is delivered.
ui::Label& LoungesListTableHeader::allLoungesLabel()
{
    if (!allLoungesLabel_) {
        allLoungesLabel_ = new ui::Label;
        allLoungesLabel_->setBackgroundColor(ui::Color::clear());
        allLoungesLabel_->setFont(UIFont::vtFont(ProbaPro::semiBold, LoungesListTableHeaderMetrics::allLoungesFontSize));
        allLoungesLabel_->setTextColor(UIColor::VT::primaryText());
        allLoungesLabel_->setFixedHeight(int(HeaderMetrics::subtitleLabelHeight));
        allLoungesLabel_->setAccessibilityIdentifier("allLoungesLabel");
        viewModel_->loungesCount()
            .subscribe(ui::weakly(allLoungesLabel_,
                                  [](ui::Label& label, std::size_t count) {
                                      label.setText(countedTitle("AllLoungesSectionHeaderLabel", count));
                                  }))
            .disposed(disposeBag_);
    }
    return *allLoungesLabel_;
}

void LoungesListTableHeader::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(HeaderMetrics::horizontalMargin), int(HeaderMetrics::topMargin),
                               int(HeaderMetrics::horizontalMargin), int(HeaderMetrics::topMargin));
    column->setSpacing(0);
    column->addWidget(&airportLabel());
    column->addSpacing(int(HeaderMetrics::verticalMargin));
    column->addWidget(&terminalLabel());
    column->addSpacing(int(HeaderMetrics::bottomMargin));
    column->addWidget(&dividerLineView());
    // Measured from the divider's top, not its bottom.
    column->addSpacing(int(LoungesListTableHeaderMetrics::allLoungesVerticalMargin - HeaderMetrics::dividerLineHeight));
    column->addWidget(&allLoungesLabel());
}

int LoungesListTableHeader::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

}  // namespace app
