#include "App/UI/VisitHistory/VisitHistoryDateView.h"

#include "App/Shared/Extensions/DateHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>

namespace app {

namespace {

// No text when the formatter writes none.
std::optional<ui::AttributedString> dateText(const std::string& text, TextType type)
{
    if (text.empty())
        return std::nullopt;
    return styled(text, type, UIColor::VT::primaryText(), ui::TextAlignment::center);
}

}  // namespace

VisitHistoryDateView::VisitHistoryDateView() : monthLabel_(new ui::Label), dayLabel_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    setAccessibilityIdentifier("visitHistoryDateView");
    setupSubviews();
}

void VisitHistoryDateView::setupSubviews()
{
    for (auto* label : {monthLabel_, dayLabel_}) {
        label->setBackgroundColor(UIColor::VT::appBackground());
        addSubview(label);
    }
    monthLabel_->setAccessibilityIdentifier("monthLabel");
    dayLabel_->setAccessibilityIdentifier("dayLabel");
}

void VisitHistoryDateView::setDate(foundation::Date date)
{
    date_ = date;
    monthLabel_->setAttributedText(dateText(deviceDateFormatter("MMM").string(date), TextType::dateMonth));
    dayLabel_->setAttributedText(dateText(deviceDateFormatter("d").string(date), TextType::dateDay));
    updateGeometry();
    layoutSubviews();
}

QSize VisitHistoryDateView::sizeHint() const
{
    const QSize month = monthLabel_->sizeHint();
    const QSize day = dayLabel_->sizeHint();
    return QSize(std::max(month.width(), day.width()), month.height() + day.height());
}

void VisitHistoryDateView::layoutSubviews()
{
    const int monthHeight = monthLabel_->sizeHint().height();
    monthLabel_->setGeometry(0, 0, width(), monthHeight);
    dayLabel_->setGeometry(0, monthHeight, width(), dayLabel_->sizeHint().height());
}

}  // namespace app
