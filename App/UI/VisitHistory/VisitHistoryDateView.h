#pragma once

#include "Foundation/Date.h"

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

namespace app {

// A visit's date as a row shows it: the abbreviated month over the day of the month, in the
// device's language, region and time zone, each centred.
class VisitHistoryDateView final : public ui::View {
public:
    VisitHistoryDateView();

    foundation::Date date() const { return date_; }
    // Every set writes both labels anew, the same date too.
    void setDate(foundation::Date date);

    ui::Label& monthLabel() const { return *monthLabel_; }
    ui::Label& dayLabel() const { return *dayLabel_; }

    // As wide as the wider label, as high as both.
    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    void setupSubviews();

    foundation::Date date_ = foundation::Date::distantPast();
    ui::Label* monthLabel_;
    ui::Label* dayLabel_;
};

}  // namespace app
