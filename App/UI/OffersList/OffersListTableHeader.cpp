#include "App/UI/OffersList/OffersListTableHeader.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include <algorithm>

namespace app {

using Metrics = OffersListTableHeader::LayoutMetrics;

namespace {
constexpr double airportFontSize = 26;
constexpr double textFontSize = 16;

ui::Label* makeLabel(VTFont face, double size, const char* identifier)
{
    auto* label = new ui::Label;
    label->setBackgroundColor(ui::Color::clear());
    label->setFont(UIFont::vtFont(face, size));
    label->setTextColor(UIColor::VT::primaryText());
    label->setAccessibilityIdentifier(identifier);
    return label;
}
}  // namespace

OffersListTableHeader::OffersListTableHeader(QWidget* parent) : ui::View(parent)
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

ui::Label& OffersListTableHeader::airportLabel()
{
    if (!airportLabel_) {
        airportLabel_ = makeLabel(ProbaPro::bold, airportFontSize, "offersListTableHeaderAirportLabel");
        airportLabel_->setNumberOfLines(0);
    }
    return *airportLabel_;
}

ui::Label& OffersListTableHeader::terminalLabel()
{
    if (!terminalLabel_)
        terminalLabel_ = makeLabel(ProbaPro::regular, textFontSize, "offersListTableHeaderTerminalLabel");
    return *terminalLabel_;
}

ui::View& OffersListTableHeader::dividerLineView()
{
    if (!dividerLineView_) {
        dividerLineView_ = new ui::View;
        dividerLineView_->setBackgroundColor(UIColor::with(UIColor::VT::dividerLineColor(), UIColor::Alpha::twenty));
    }
    return *dividerLineView_;
}

ui::Label& OffersListTableHeader::offersCategoryLabel()
{
    if (!offersCategoryLabel_)
        offersCategoryLabel_ = makeLabel(ProbaPro::semiBold, textFontSize, "offersListTableHeaderAllLoungesLabel");
    return *offersCategoryLabel_;
}

void OffersListTableHeader::setupSubviews()
{
    addSubview(&airportLabel());
    addSubview(&terminalLabel());
    addSubview(&dividerLineView());
    addSubview(&offersCategoryLabel());
}

int OffersListTableHeader::heightForWidth(int width) const
{
    const int labelWidth = std::max(0, width - 2 * int(Metrics::horizontalMargin));
    return int(Metrics::topMargin) + airportLabel_->heightForWidth(labelWidth) + int(Metrics::verticalMargin) +
           terminalLabel_->heightForWidth(labelWidth) + int(Metrics::bottomMargin) +
           int(Metrics::allLoungesVerticalMargin) + offersCategoryLabel_->heightForWidth(labelWidth) +
           int(Metrics::bottomMargin);
}

void OffersListTableHeader::layoutSubviews()
{
    const int left = int(Metrics::horizontalMargin);
    const int labelWidth = std::max(0, width() - 2 * left);
    int y = int(Metrics::topMargin);
    const int airportHeight = airportLabel().heightForWidth(labelWidth);
    airportLabel().setGeometry(left, y, labelWidth, airportHeight);
    y += airportHeight + int(Metrics::verticalMargin);
    const int terminalHeight = terminalLabel().heightForWidth(labelWidth);
    terminalLabel().setGeometry(left, y, labelWidth, terminalHeight);
    y += terminalHeight + int(Metrics::bottomMargin);
    dividerLineView().setGeometry(left, y, labelWidth, int(Metrics::dividerLineHeight));
    // The heading is measured from the divider's top.
    y += int(Metrics::allLoungesVerticalMargin);
    offersCategoryLabel().setGeometry(left, y, labelWidth, offersCategoryLabel().heightForWidth(labelWidth));
}

}  // namespace app
