/*
 * Builds the screen for one category's questions. start asks the question service for the items of
 * the category's code and wraps them, with the category, in a view model and a controller. Each
 * call builds a new screen.
 */
#include "App/UI/Help/SegmentViews/FAQ/Items/FAQCategoryItemsNavigator.h"

#include "App/UI/Help/SegmentViews/FAQ/Items/FAQCategoryItemsViewController.h"
#include "App/UI/Help/SegmentViews/FAQ/Items/FAQCategoryItemsViewModel.h"

namespace app {

FAQCategoryItemsNavigator::FAQCategoryItemsNavigator(std::shared_ptr<domain::FAQServiceProviderType> using_,
                                                     domain::FAQCategory displayingCategory)
    : services_(std::move(using_)), category_(std::move(displayingCategory))
{
}

std::shared_ptr<ui::ViewController> FAQCategoryItemsNavigator::start()
{
    auto items = services_->faqService()->faqItems(category_.code());
    auto viewModel = std::make_shared<FAQCategoryItemsViewModel>(category_, items);
    auto controller = FAQCategoryItemsViewController::make(viewModel);
    // The bottom bar is hidden while this screen is pushed.
    controller->setHidesBottomBarWhenPushed(true);
    return controller;
}

}  // namespace app
