/*
 * Builds the help tab's root screen: a header holding a two-segment control and a divider, over a
 * content area where the questions view and the contact view overlap and only one is visible. Each
 * subview is made on first use by its accessor; viewDidLoad attaches them and binds, and
 * viewDidLayoutSubviews sizes them by hand. Data flows both ways through the view model: the
 * user's pick goes to showSegmentContent, and the view model's segment stream sets the control's
 * selection and the visible view. Each time the screen is about to appear, the will-appear command
 * runs.
 */
#include "App/UI/Help/HelpViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsView.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesView.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<HelpViewController> HelpViewController::make(std::shared_ptr<HelpViewModelType> viewModel)
{
    // The constructor is private, so the object is built with new here rather than through
    // std::make_shared, which cannot reach it.
    return std::shared_ptr<HelpViewController>(new HelpViewController(std::move(viewModel)));
}

HelpViewController::HelpViewController(std::shared_ptr<HelpViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    // The header is laid out at the very top of the view, so the controller asks for no navigation
    // bar.
    setPrefersNavigationBarHidden(true);
}

void HelpViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Setup must come first: the title binding captures the segmentedControl_ pointer as it
    // stands, and that pointer is only set once headerView() has created the control.
    setupSubviews();
    bindToViewModel();
}

void HelpViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    (void)viewModel_->willAppearAction().execute(rx::Unit());
}

ui::SegmentedControl& HelpViewController::segmentedControl()
{
    if (!segmentedControl_) {
        // The two titles start empty and are filled by the localized binding. The normal title is
        // the secondary color at 80% alpha and the selected one white; when no styling attributes
        // come back, the control keeps its defaults.
        segmentedControl_ = new ui::SegmentedControl({"", ""});
        segmentedControl_->setTintColor(UIColor::VT::secondary());
        const TextType style = TextType::segmentTitle;
        if (auto normal = style.stylingAttributes(UIColor::with(UIColor::VT::secondary(), UIColor::Alpha::eighty),
                                                  ui::TextAlignment::center, false))
            segmentedControl_->setTitleTextAttributes(*normal, ui::ControlState::normal);
        if (auto selected = style.stylingAttributes(ui::Color::white(), ui::TextAlignment::center, false))
            segmentedControl_->setTitleTextAttributes(*selected, ui::ControlState::selected);
        segmentedControl_->setAccessibilityIdentifier("Help segmented control");
    }
    return *segmentedControl_;
}

ui::View& HelpViewController::headerView()
{
    if (!headerView_) {
        headerView_ = new ui::View;
        headerView_->setAccessibilityIdentifier("Help header");
        headerView_->setBackgroundColor(UIColor::VT::appBackground());
        // Going through the accessor is what creates the control. The separator is made only here,
        // together with the header, which the layout relies on when it checks headerView_ alone
        // before using headerSeparator_.
        headerView_->addSubview(&segmentedControl());
        headerSeparator_ = new ui::View;
        headerSeparator_->setBackgroundColor(UIColor::VT::divider());
        headerSeparator_->setAccessibilityIdentifier("header separator");
        headerView_->addSubview(headerSeparator_);
    }
    return *headerView_;
}

ui::View& HelpViewController::contentView()
{
    if (!contentView_) {
        contentView_ = new ui::View;
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return *contentView_;
}

FAQCategoriesView& HelpViewController::faqView()
{
    if (!faqView_) {
        // Both segment views are pinned to fill the same content area, so switchView chooses
        // between them by visibility alone.
        faqView_ = new FAQCategoriesView(viewModel_->faqViewModel());
        faqView_->setAccessibilityIdentifier("FAQ");
        contentView().addSubview(faqView_);
        faqView_->pinEdgesToSuperview();
    }
    return *faqView_;
}

ContactUsView& HelpViewController::contactUsView()
{
    if (!contactUsView_) {
        contactUsView_ = new ContactUsView(viewModel_->contactUsViewModel());
        contactUsView_->setAccessibilityIdentifier("Contact Us");
        contentView().addSubview(contactUsView_);
        contactUsView_->pinEdgesToSuperview();
    }
    return *contactUsView_;
}

void HelpViewController::setupSubviews()
{
    view()->addSubview(&headerView());
    view()->addSubview(&contentView());
}

// The header under the top of the screen, the content below it down to the bottom.
void HelpViewController::viewDidLayoutSubviews()
{
    // Layout can run before the views exist; nothing is placed then.
    if (!headerView_ || !contentView_)
        return;
    // With a width of 375 and a control 32 high, the header is 375 by 72, the control sits at x
    // 24, y 20 and is 327 wide, and the separator is the 1-point line at y 71. The content starts
    // at y 72, its height never below 0.
    const int width = view()->width();
    const int headerHeight = int(LayoutMetrics::headerViewHeight);
    headerView_->setGeometry(0, 0, width, headerHeight);
    const int margin = int(LayoutMetrics::headerViewLeftRightMargin);
    const int controlHeight = segmentedControl().sizeHint().height();
    segmentedControl().setGeometry(margin, (headerHeight - controlHeight) / 2, std::max(0, width - 2 * margin),
                                   controlHeight);
    const int separator = int(LayoutMetrics::separatorHeight);
    headerSeparator_->setGeometry(0, headerHeight - separator, width, separator);
    contentView_->setGeometry(0, headerHeight, width, std::max(0, view()->height() - headerHeight));
}

void HelpViewController::bindToViewModel()
{
    // combineLatest emits once both strings have arrived and again on each language change. After
    // an error the driver falls back to a default tuple, which leaves both titles empty.
    rx::combineLatest(localizedStream("help.faqs"), localizedStream("help.contactUs"))
        .asDriverOnErrorJustReturn({})
        .drive(ui::weakly(segmentedControl_,
                          [](ui::SegmentedControl& control, const std::tuple<std::string, std::string>& titles) {
                              control.setTitle(std::get<0>(titles), 0);
                              control.setTitle(std::get<1>(titles), 1);
                          }))
        .disposed(disposeBag_);

    auto viewModel = viewModel_;
    // Every index the control reports is passed on, and the view model ignores any that is no
    // segment, such as -1.
    ui::reactive::currentSelectedSegmentIndex(&segmentedControl())
        .subscribe([viewModel](int index) { viewModel->showSegmentContent(index); })
        .disposed(disposeBag_);

    // The view model's variable starts at the questions segment, so the first value shows that
    // view at once.
    viewModel_->selectSegmentObservable()
        .asDriverOnErrorJustReturn(HelpSegment::faq)
        .drive(weakly(this, [](HelpViewController& self, HelpSegment segment) {
            self.segmentedControl().setSelectedSegmentIndex(rawValue(segment));
            self.switchView(segment);
        }))
        .disposed(disposeBag_);
}

void HelpViewController::switchView(HelpSegment segment)
{
    // Both accessors are called every time, so the first switch builds both views, one of them
    // hidden.
    const bool contact = segment == HelpSegment::contactUs;
    faqView().setVisible(!contact);
    contactUsView().setVisible(contact);
}

}  // namespace app
