#pragma once

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "PhoneUI/Controllers/TabBarController.h"

#include "Rx/Disposables/DisposeBag.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// Hears the member's tab taps, as tab raw values (never tab bar places).
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    // Another tab was selected, by the member or by the controller itself.
    virtual void didSelectTab(int at) = 0;
    // The member tapped the tab that was already selected.
    virtual void didReSelectTab(int at) = 0;
};

// The main screen's tab bar: home, card, help and account, where the card tab is shown only while
// the signed-in member has a digital membership card. Turns places in the bar into tabs for its
// delegate.
class TabBarController final : public ui::TabBarController {
public:
    // `controllers` are the four stacks in tab order.
    TabBarController(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                     domain::UserProfileUseCase profileUseCase,
                     std::shared_ptr<domain::IsUserAuthenticatedUseCaseType> isUserAuthenticatedUseCase);

    void setTabBarDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) { tabBarDelegate_ = std::move(delegate); }
    bool isDMCVisible() const { return isDMCVisible_; }

    // The tab raw value of a place in the bar, and the place of a tab (none for the card tab
    // while it is hidden).
    static int tabRawValue(std::size_t position, bool isDMCVisible);
    static std::optional<std::size_t> position(int tabRawValue, bool isDMCVisible);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

protected:
    void tabBarDidSelect(ui::TabBarItem& item) override;

private:
    void bindCardTabIconVisibility();
    void ensureCardViewIsNotAccessible();
    bool isUserAuthenticated() const;
    bool isCardViewControllerInForeground() const;

    std::weak_ptr<TabBarControllerDelegate> tabBarDelegate_;
    domain::UserProfileUseCase profileUseCase_;
    std::shared_ptr<domain::IsUserAuthenticatedUseCaseType> isUserAuthenticatedUseCase_;
    std::vector<std::shared_ptr<ui::ViewController>> allViewControllers_;
    std::vector<std::shared_ptr<ui::ViewController>> withoutDMCViewControllers_;
    bool isDMCVisible_ = false;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
