#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include <algorithm>

namespace app {

using Metrics = TerminalsListTableHeaderMetrics;

TerminalsListTableHeader::TerminalsListTableHeader(QWidget* parent) : ui::View(parent)
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

ui::Label& TerminalsListTableHeader::airportLabel()
{
    if (!airportLabel_) {
        airportLabel_ = new ui::Label;
        airportLabel_->setBackgroundColor(ui::Color::clear());
        airportLabel_->setFont(UIFont::vtFont(ProbaPro::bold, Metrics::airportFontSize));
        airportLabel_->setTextColor(UIColor::VT::primaryText());
        airportLabel_->setNumberOfLines(0);
        airportLabel_->setAccessibilityIdentifier("airportLabel");
    }
    return *airportLabel_;
}

ui::Label& TerminalsListTableHeader::cityAndCountryLabel()
{
    if (!cityAndCountryLabel_) {
        cityAndCountryLabel_ = new ui::Label;
        cityAndCountryLabel_->setBackgroundColor(ui::Color::clear());
        cityAndCountryLabel_->setFont(UIFont::vtFont(ProbaPro::regular, Metrics::cityAndCountryFontSize));
        cityAndCountryLabel_->setTextColor(UIColor::VT::primaryText());
        cityAndCountryLabel_->setAccessibilityIdentifier("cityAndCountryLabel");
    }
    return *cityAndCountryLabel_;
}

void TerminalsListTableHeader::setupSubviews()
{
    addSubview(&airportLabel());
    addSubview(&cityAndCountryLabel());
}

int TerminalsListTableHeader::heightForWidth(int width) const
{
    const int labelWidth = std::max(0, width - 2 * int(Metrics::horizontalMargin));
    return int(Metrics::topMargin) + airportLabel_->heightForWidth(labelWidth) + int(Metrics::verticalMargin) +
           int(Metrics::subtitleLabelHeight) + int(Metrics::bottomMargin);
}

void TerminalsListTableHeader::layoutSubviews()
{
    const int left = int(Metrics::horizontalMargin);
    const int labelWidth = std::max(0, width() - 2 * left);
    const int airportHeight = airportLabel().heightForWidth(labelWidth);
    airportLabel().setGeometry(left, int(Metrics::topMargin), labelWidth, airportHeight);
    cityAndCountryLabel().setGeometry(left, int(Metrics::topMargin) + airportHeight + int(Metrics::verticalMargin),
                                      labelWidth, int(Metrics::subtitleLabelHeight));
}

}  // namespace app
