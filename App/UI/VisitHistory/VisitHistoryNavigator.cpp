#include "App/UI/VisitHistory/VisitHistoryNavigator.h"

#include "App/UI/Navigator/Scene.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"
#include "App/UI/VisitHistory/VisitHistoryViewModel.h"

namespace app {

VisitHistoryNavigator::VisitHistoryNavigator(Services using_, std::shared_ptr<AppNavigatorType> appNavigator,
                                             std::shared_ptr<ActivityViewPresenterType> activityPresenter)
    : services_(std::move(using_)),
      appNavigator_(std::move(appNavigator)),
      activityPresenter_(std::move(activityPresenter))
{
}

std::shared_ptr<ui::ViewController> VisitHistoryNavigator::start()
{
    auto useCase = std::make_shared<domain::VisitHistoryUseCase>(services_);
    auto viewModel = VisitHistoryViewModel::make(useCase, shared_from_this());
    auto controller = VisitHistoryViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

void VisitHistoryNavigator::showActivityIndicator() { activityPresenter_->showActivityIndicator(); }

void VisitHistoryNavigator::hideActivityIndicator() { activityPresenter_->hideActivityIndicator(); }

void VisitHistoryNavigator::dismissViewController()
{
    if (auto controller = viewController_.lock())
        controller->dismiss(true);
}

void VisitHistoryNavigator::navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem)
{
    appNavigator_->navigate(Scene::visitDetails(visitHistoryItem));
}

void VisitHistoryNavigator::showError(const std::exception_ptr& error)
{
    appNavigator_->navigate(Scene::error(error, false));
}

}  // namespace app
