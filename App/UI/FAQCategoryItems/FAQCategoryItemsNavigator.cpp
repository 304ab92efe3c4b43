/*
 * Builds the question screen for one category. The service's item stream for the category's code
 * is wrapped by showingFailure with this navigator as error presenter, turned into row view
 * models, and shown by a controller that hides the bottom bar when pushed.
 */
#include "App/UI/FAQCategoryItems/FAQCategoryItemsNavigator.h"

#include "App/Shared/UI/Extensions/Alerts.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewModel.h"

namespace app {

FAQCategoryItemsNavigator::FAQCategoryItemsNavigator(std::shared_ptr<domain::FAQServiceProviderType> using_,
                                                     domain::FAQCategory displayingCategory)
    : services_(std::move(using_)), category_(std::move(displayingCategory))
{
}

// The items keep the navigator while the screen keeps them.
std::shared_ptr<ui::ViewController> FAQCategoryItemsNavigator::start()
{
    // shared_from_this needs this navigator to be owned by a shared_ptr before start is called.
    auto items = showingFailure(services_->faqService()->faqItems(category_.code()), shared_from_this());
    auto viewModel = std::make_shared<FAQCategoryItemsViewModel>(category_, items);
    auto controller = FAQCategoryItemsViewController::make(viewModel);
    controller->setHidesBottomBarWhenPushed(true);
    viewController_ = controller;
    return controller;
}

void FAQCategoryItemsNavigator::showError(const std::exception_ptr& error)
{
    // A failure that arrives after the screen is gone shows nothing.
    if (auto controller = viewController_.lock())
        presentError(*controller, error);
}

}  // namespace app
