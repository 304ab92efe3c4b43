#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/UseCase/VisitHistoryItem.h"

namespace app {

// What the visit history asks of its navigator.
class VisitHistoryNavigatorType : public ScreenNavigatorType {
public:
    virtual void showActivityIndicator() = 0;
    virtual void hideActivityIndicator() = 0;
    virtual void dismissViewController() = 0;
    virtual void navigateToVisitDetails(const domain::VisitHistoryItem& visitHistoryItem) = 0;
};

}  // namespace app
