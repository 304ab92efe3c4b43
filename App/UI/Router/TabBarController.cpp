/*
 * Shows either every tab stack or every stack but the card one, and switches between the two lists
 * whenever the profile's membership-card flag arrives; until the first value, isDMCVisible_ stays
 * false. Places in the bar are turned into tab raw values for the delegate, with cardPosition as
 * the split, and position() maps them back. On each appearance, a member who is not authenticated
 * and is looking at the card stack is moved to home, and the delegate is told.
 */
#include "App/UI/Router/TabBarController.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"
#include "App/UI/Navigator/Tab.h"

#include "PhoneUI/Views/TabBar.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Traits/SharedSequence.h"
#include "Rx/Weakly.h"

namespace app {

namespace {
// The card tab's raw value doubles as its place in the full bar; both mapping functions shift the
// tabs at or after this place by one while the card is hidden.
constexpr std::size_t cardPosition = std::size_t(rawValue(Tab::card));
constexpr double tabTitleFontSize = 10;

// The font is set only when it loads; otherwise the appearance keeps the font it had. The tint is
// set in either case.
void applyTabBarAppearance()
{
    auto& appearance = ui::TabBar::appearance();
    if (auto font = UIFont::vtFont(ProbaPro::medium, tabTitleFontSize))
        appearance.titleFont = *font;
    appearance.tintColor = UIColor::VT::primary();
}
}  // namespace

TabBarController::TabBarController(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                                   domain::UserProfileUseCase profileUseCase,
                                   std::shared_ptr<domain::IsUserAuthenticatedUseCaseType> isUserAuthenticatedUseCase)
    : profileUseCase_(std::move(profileUseCase)),
      isUserAuthenticatedUseCase_(std::move(isUserAuthenticatedUseCase)),
      allViewControllers_(std::move(controllers))
{
    withoutDMCViewControllers_ = allViewControllers_;
    // With no more than cardPosition controllers there is nothing at the card place, and the copy
    // stays equal to the full list.
    if (withoutDMCViewControllers_.size() > cardPosition)
        withoutDMCViewControllers_.erase(withoutDMCViewControllers_.begin() + cardPosition);
    applyTabBarAppearance();
}

int TabBarController::tabRawValue(std::size_t position, bool isDMCVisible)
{
    // With cardPosition as c and the card hidden, the help stack sits at place c and reports raw
    // value c + 1; places before c, and every place while the card is shown, keep their own value.
    return int(!isDMCVisible && position >= cardPosition ? position + 1 : position);
}

std::optional<std::size_t> TabBarController::position(int tabRawValue, bool isDMCVisible)
{
    // Callers must check the upper bound themselves: a raw value past the last tab comes back as a
    // place past the bar's end.
    if (tabRawValue < 0)
        return std::nullopt;
    const auto raw = std::size_t(tabRawValue);
    if (isDMCVisible || raw < cardPosition)
        return raw;
    // The hidden card tab has no place in the bar.
    if (raw == cardPosition)
        return std::nullopt;
    return raw - 1;
}

void TabBarController::viewDidLoad()
{
    ui::TabBarController::viewDidLoad();
    bindCardTabIconVisibility();
}

void TabBarController::bindCardTabIconVisibility()
{
    // A failing profile stream becomes false, which hides the card tab. Each value resets the
    // bar's stacks with animation, even when the value repeats.
    profileUseCase_.userHasDMC()
        .asDriverOnErrorJustReturn(false)
        .drive(rx::weakly(this,
                          [](TabBarController& self, const bool& userHasDMC) {
                              // Set before the stacks change, so any tap handled after this uses
                              // the new layout.
                              self.isDMCVisible_ = userHasDMC;
                              self.setViewControllers(
                                  userHasDMC ? self.allViewControllers_ : self.withoutDMCViewControllers_, true);
                          }))
        .disposed(disposeBag_);
}

void TabBarController::viewWillAppear(bool animated)
{
    ui::TabBarController::viewWillAppear(animated);
    // Checked only when the screen appears, not when the signed-in state changes.
    if (!isUserAuthenticated())
        ensureCardViewIsNotAccessible();
}

void TabBarController::ensureCardViewIsNotAccessible()
{
    if (!isCardViewControllerInForeground())
        return;
    // Home's raw value is used as the place directly. This matches position() only while home lies
    // before the card place or the card tab is shown.
    setSelectedIndex(std::size_t(rawValue(Tab::home)));
    // The delegate hears this selection from here because the controller makes it, not the member.
    if (auto delegate = tabBarDelegate_.lock())
        delegate->didSelectTab(rawValue(Tab::home));
}

bool TabBarController::isUserAuthenticated() const { return isUserAuthenticatedUseCase_->isAuthenticated(); }

// Whether the card stack itself is selected, not merely the card tab's place, which holds the
// help stack while the card tab is hidden.
bool TabBarController::isCardViewControllerInForeground() const
{
    const auto selected = selectedViewController();
    // While the card is hidden its stack is not in the bar, so this stays false.
    return selected && allViewControllers_.size() > cardPosition && selected == allViewControllers_[cardPosition];
}

void TabBarController::tabBarDidSelect(ui::TabBarItem& item)
{
    const auto& items = tabBar()->items();
    std::optional<std::size_t> position;
    // The tapped item is found by identity among the bar's items; an item not found there is
    // ignored.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == &item) {
            position = i;
            break;
        }
    }
    if (!position)
        return;
    // Converted with the layout current at the tap.
    const int tab = tabRawValue(*position, isDMCVisible_);
    auto delegate = tabBarDelegate_.lock();
    if (!delegate)
        return;
    // The index is read before the selection moves, so equality means the member tapped the tab
    // already selected.
    if (selectedIndex() == position)
        delegate->didReSelectTab(tab);
    else
        delegate->didSelectTab(tab);
}

}  // namespace app
