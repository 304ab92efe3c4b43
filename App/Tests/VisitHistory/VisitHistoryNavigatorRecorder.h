/*
 * Records each call the visit history screen model makes on its navigator, appending a short
 * string to calls. Examples are "details" with the visit's reference, or "error" with the
 * exception's message. Tests can then compare the order of calls as one list. start returns no
 * controller.
 */
#pragma once

#include "App/UI/VisitHistory/VisitHistoryNavigator.h"

#include "Domain/UseCase/VisitHistoryItem.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace app::testing {

// Records what the screen model asks of its navigator.
struct RecordingVisitHistoryNavigator final : VisitHistoryNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void showActivityIndicator() override { calls.push_back("show"); }
    void hideActivityIndicator() override { calls.push_back("hide"); }
    void dismissViewController() override { calls.push_back("dismiss"); }
    void navigateToVisitDetails(const domain::VisitHistoryItem& item) override
    {
        calls.push_back("details " + item.visit().visitReference());
    }
    void showError(const std::exception_ptr& error) override
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            calls.push_back(std::string("error ") + failure.what());
        }
    }
    std::vector<std::string> calls;
};

}  // namespace app::testing
