/*
 * Lays out the overview's header as a column: the airport label, the terminal label and a divider.
 * On request, it then feeds the view model's two names into the labels. The subviews come from
 * PlaceLabels and are built lazily, so layout and binding reach the same instances.
 */
#include "App/UI/LoungesAndOffers/LoungesAndOffersTitleView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/LoungesAndOffers/PlaceLabels.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

#include <QVBoxLayout>

namespace app {

using Metrics = PlaceLabels::LayoutMetrics;

LoungesAndOffersTitleView::LoungesAndOffersTitleView(std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

// Built on the first call and returned after that; the terminal label and the divider below work
// the same way.
ui::Label& LoungesAndOffersTitleView::airportLabel()
{
    if (!airportLabel_)
        airportLabel_ = PlaceLabels::makeAirportLabel();
    return *airportLabel_;
}

ui::Label& LoungesAndOffersTitleView::terminalLabel()
{
    if (!terminalLabel_)
        terminalLabel_ = PlaceLabels::makeTerminalLabel();
    return *terminalLabel_;
}

ui::View& LoungesAndOffersTitleView::dividerLineView()
{
    if (!dividerLineView_)
        dividerLineView_ = PlaceLabels::makeDividerLine();
    return *dividerLineView_;
}

void LoungesAndOffersTitleView::setupSubviews()
{
    // Passing this makes the layout the view's own. addWidget then reparents each subview to this
    // view, which deletes them along with itself.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(Metrics::horizontalMargin), int(Metrics::topMargin), int(Metrics::horizontalMargin), 0);
    column->setSpacing(0);
    column->addWidget(&airportLabel());
    column->addSpacing(int(Metrics::verticalMargin));
    column->addWidget(&terminalLabel());
    column->addSpacing(int(Metrics::bottomMargin));
    column->addWidget(&dividerLineView());
}

void LoungesAndOffersTitleView::bindViewModel()
{
    viewModel_->airportName().asDriver().drive(ui::reactive::plainText(&airportLabel())).disposed(disposeBag_);
    viewModel_->terminalName().asDriver().drive(ui::reactive::plainText(&terminalLabel())).disposed(disposeBag_);
}

}  // namespace app
