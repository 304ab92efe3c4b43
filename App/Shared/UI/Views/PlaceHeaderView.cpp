/*
 * Builds the place header as one vertical layout: the airport label, a 4-point gap, the subtitle
 * label and, with Divider::below, a 16-point gap and a 1-point line. All of this sits 24 points in
 * at the sides and 8 points down at the top. Every label comes from makePlaceLabel and differs
 * only in face, size and identifier. addHeading appends further labels to that same layout, and
 * bind connects the two names' drivers into the bound view's bag.
 */
#include "App/Shared/UI/Views/PlaceHeaderView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

namespace {
ui::Label* makePlaceLabel(VTFont face, double size, const std::string& identifier)
{
    auto* label = new ui::Label;
    label->setBackgroundColor(ui::Color::clear());
    label->setFont(UIFont::vtFont(face, size));
    label->setTextColor(UIColor::VT::primaryText());
    label->setAccessibilityIdentifier(identifier);
    return label;
}
}  // namespace

PlaceHeaderView::PlaceHeaderView(Divider divider, const Identifiers& identifiers, Subtitle subtitle)
    : airportLabel_(makePlaceLabel(ProbaPro::bold, LayoutMetrics::airportFontSize, identifiers.airport)),
      subtitleLabel_(makePlaceLabel(ProbaPro::regular, LayoutMetrics::subtitleFontSize, identifiers.subtitle))
{
    setBackgroundColor(ui::Color::clear());
    airportLabel_->setNumberOfLines(0);
    // With a fixed height, the second line keeps its 22 points even when empty; otherwise it can
    // shrink to its text.
    if (subtitle == Subtitle::fixedLine)
        subtitleLabel_->setFixedHeight(int(LayoutMetrics::subtitleLabelHeight));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::topMargin),
                               int(LayoutMetrics::horizontalMargin), 0);
    column->setSpacing(0);
    column->addWidget(airportLabel_);
    column->addSpacing(int(LayoutMetrics::verticalMargin));
    column->addWidget(subtitleLabel_);
    if (divider == Divider::below) {
        auto* line = new ui::View;
        line->setBackgroundColor(UIColor::VT::divider());
        line->setFixedHeight(int(LayoutMetrics::dividerLineHeight));
        column->addSpacing(int(LayoutMetrics::dividerTopMargin));
        column->addWidget(line);
    }
}

ui::Label& PlaceHeaderView::addHeading(const std::string& identifier)
{
    auto* heading = makePlaceLabel(ProbaPro::semiBold, LayoutMetrics::headingFontSize, identifier);
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The heading is 32 points from the divider's top; the 1-point line already takes up one of
    // them, so 31 points of spacing are added.
    column->addSpacing(int(LayoutMetrics::headingTopMargin - LayoutMetrics::dividerLineHeight));
    column->addWidget(heading);
    return *heading;
}

void PlaceHeaderView::bind(rx::Driver<std::string> airportName, rx::Driver<std::string> subtitle)
{
    airportName.drive(ui::reactive::plainText(airportLabel_)).disposed(disposeBag_);
    subtitle.drive(ui::reactive::plainText(subtitleLabel_)).disposed(disposeBag_);
}

}  // namespace app
