#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/UseCase/VisitHistoryItem.h"
#include "Domain/UseCase/VisitHistoryUseCase.h"

#include <memory>

namespace app {

// What the visit history asks of its navigator.
class VisitHistoryNavigatorType : public ScreenNavigatorType, public ErrorPresenterType {
public:
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
    virtual void dismissViewController() = 0;
    virtual void navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem) = 0;
};

// Builds the visit history and carries out what it asks: the activity indicator, closing, a
// visit's details, and the error alert when the visits cannot be read. The screen's model keeps
// the navigator, which keeps the screen weakly.
class VisitHistoryNavigator final : public VisitHistoryNavigatorType,
                                    public std::enable_shared_from_this<VisitHistoryNavigator> {
public:
    using Services = domain::VisitHistoryUseCase::Providers;

    VisitHistoryNavigator(Services using_, std::shared_ptr<AppNavigatorType> appNavigator,
                          std::shared_ptr<ActivityViewPresenterType> activityPresenter);

    // A new use case, model and screen on every call.
    std::shared_ptr<ui::ViewController> start() override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;
    // Nothing once the screen is gone.
    void dismissViewController() override;
    void navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem) override;
    void showError(const std::exception_ptr& error) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    Services services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<ActivityViewPresenterType> activityPresenter_;
};

}  // namespace app
