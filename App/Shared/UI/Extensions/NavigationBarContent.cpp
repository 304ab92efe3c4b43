/*
 * Supplies the custom title view of pushed screens: a view that makes its back button, title label
 * and content area on first request and places whichever exist each time it lays out. The setup
 * installs it in a screen's navigation item and wires the back button to pop the screen. Lookup
 * goes back through the navigation item's title view, so navigationBarContent finds nothing before
 * setupNavigationBar has run.
 */
#include "App/Shared/UI/Extensions/NavigationBarContent.h"

#include <QEvent>

#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/NavigationBar.h"

#include "Rx/Weakly.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace app {

namespace {
struct NavigationBarContentViewMetrics {
    // Side of the square back button, in points.
    static constexpr double backButtonSize = 40;
    // Moves the back button's centre two points above the bar's middle.
    static constexpr double backButtonCenterYInset = -2;
};
// The bar's own inset, which the back button steps back over.
constexpr double horizontalInset = 8;

class NavigationBarContentView final : public ui::View, public NavigationBarContentType {
public:
    // Sized to the bar at creation; the back button exists from the start unless it is hidden.
    NavigationBarContentView(QSize size, bool isBackButtonHidden) : isBackButtonHidden_(isBackButtonHidden)
    {
        resize(size);
        // Wants all the room the bar has.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (!isBackButtonHidden_)
            backButton();
    }

    ui::Button& backButton() override
    {
        if (!backButton_) {
            backButton_ = new ui::Button(ui::Button::Type::custom);
            backButton_->setImage(UIImage::VT::chevronBack(), ui::ControlState::normal);
            backButton_->setAccessibilityIdentifier("Back");
            // A hidden back button is made on request but never becomes part of the view.
            if (isBackButtonHidden_)
                detachedBackButton_.reset(backButton_);
            else
                addSubview(backButton_);
        }
        return *backButton_;
    }

    ui::Label& titleLabel() override
    {
        if (!titleLabel_) {
            titleLabel_ = new ui::Label;
            titleLabel_->setFont(UIFont::vtFont(ProbaPro::bold, 18));
            titleLabel_->setAccessibilityIdentifier("Title");
            titleLabel_->setAdjustsFontSizeToFitWidth(true);
            titleLabel_->setMinimumScaleFactor(0.8);
            addSubview(titleLabel_);
            layoutSubviews();
        }
        return *titleLabel_;
    }

    ui::View& contentView() override
    {
        if (!contentView_) {
            contentView_ = new ui::View;
            addSubview(contentView_);
            layoutSubviews();
        }
        return *contentView_;
    }

    // Positions only the parts made so far; the title and content getters call it again after
    // adding their part.
    void layoutSubviews() override
    {
        using M = NavigationBarContentViewMetrics;
        const int side = int(M::backButtonSize);
        double guideLeft = 0;
        if (!isBackButtonHidden_ && backButton_) {
            const double top = height() / 2.0 + M::backButtonCenterYInset - side / 2.0;
            // A 44-point bar puts the 40-point button at top 22 - 2 - 20 = 0 and x -8, so its
            // right edge, and the guide's left, falls at 32.
            backButton_->setGeometry(int(-horizontalInset), int(std::lround(top)), side, side);
            guideLeft = -horizontalInset + side;
        }
        const QRectF guide(guideLeft, 0, std::max(0.0, width() - guideLeft), height());
        if (contentView_)
            contentView_->setGeometry(guide.toAlignedRect());
        if (titleLabel_) {
            // Centred on the whole view, never leaving the guide.
            const QSize fitted = titleLabel_->sizeHint();
            const double centreX = width() / 2.0;
            // Room is twice the smaller distance from the centre to either side of the guide. On a
            // 375-point bar with the guide from 32 to 375 that is 2 × 155.5 = 311 points, and a
            // wider title is narrowed to it.
            const double room = 2 * std::max(0.0, std::min(centreX - guide.left(), guide.right() - centreX));
            const double labelWidth = std::min(double(fitted.width()), room);
            // A title taller than the bar is cut to the bar's height and centred vertically.
            const int labelHeight = std::min(fitted.height(), height());
            titleLabel_->setGeometry(int(std::lround(centreX - labelWidth / 2)), (height() - labelHeight) / 2,
                                     int(std::lround(labelWidth)), labelHeight);
        }
    }

protected:
    // A title set after the bar was laid out asks for room through a layout request.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            layoutSubviews();
        return ui::View::event(event);
    }

private:
    const bool isBackButtonHidden_;
    ui::Button* backButton_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::View* contentView_ = nullptr;
    // Holds the back button only when it is hidden and never added as a subview.
    std::unique_ptr<ui::Button> detachedBackButton_;
};
}  // namespace

void setupNavigationBar(ui::ViewController& controller, bool isBackButtonHidden)
{
    ui::NavigationController* navigation = controller.navigationController();
    if (!navigation)
        return;
    const QSize barSize = navigation->navigationBar()->size();
    ui::NavigationItem& item = controller.navigationItem();
    item.setBackBarButtonItem(std::make_shared<ui::BarButtonItem>(""));
    item.setHidesBackButton(true);
    // The content takes the bar's current size, read before it is installed.
    auto* content = new NavigationBarContentView(barSize, isBackButtonHidden);
    item.setTitleView(content);
    // Also reached when the back button is hidden: the action is then wired to the detached
    // button.
    content->backButton().addAction(ui::ControlEvent::touchUpInside,
                                    rx::weakly(&controller, [](ui::ViewController& controller) {
                                        if (auto* navigation = controller.navigationController())
                                            navigation->popViewController(true);
                                    }));
}

NavigationBarContentType* navigationBarContent(ui::ViewController& controller)
{
    // dynamic_cast gives null when the title view is absent or of another kind.
    return dynamic_cast<NavigationBarContentView*>(controller.navigationItem().titleView());
}

}  // namespace app
