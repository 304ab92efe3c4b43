#pragma once

#include "App/UI/VisitHistory/VisitHistoryCellViewModel.h"
#include "App/UI/VisitHistory/VisitHistoryDateView.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Disposables/SerialDisposable.h"

namespace app {

// One visit on the timeline: its date, the timeline mark, the lounge's picture, and the lounge,
// airport and terminal names.
class VisitHistoryCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr int horizontalBorder = 24;
        static constexpr int horizontalSeparator = 16;
        static constexpr int dateViewCenterX = 50;
        static constexpr int timelineInsetX = 80;
        static constexpr int imageInsetX = 106;
        static constexpr QSize imageSize{68, 52};
    };

    explicit VisitHistoryCell(QWidget* parent = nullptr);
    ~VisitHistoryCell() override;

    // Fills the row; the picture comes when its driver delivers.
    VisitHistoryCell& configured(const VisitHistoryCellViewModelType& viewModel);
    void prepareForReuse() override;

    VisitHistoryDateView& dateView() const { return *dateView_; }
    ui::ImageView& bodyImageView() const { return *bodyImageView_; }
    ui::Label& headingLabel() const { return *headingLabel_; }
    ui::Label& subheading1Label() const { return *subheading1Label_; }
    ui::Label& subheading2Label() const { return *subheading2Label_; }

protected:
    void layoutSubviews() override;

private:
    void setupSubviews();

    VisitHistoryDateView* dateView_;
    ui::ImageView* timelineImageView_;
    ui::ImageView* bodyImageView_;
    ui::Label* headingLabel_;
    ui::Label* subheading1Label_;
    ui::Label* subheading2Label_;
    // The picture of the row shown now; ended at reuse, so a late picture never lands here.
    rx::SerialDisposable imageSubscription_;
};

}  // namespace app
