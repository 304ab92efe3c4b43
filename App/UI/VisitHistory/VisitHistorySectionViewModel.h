#pragma once

#include "App/UI/VisitHistory/VisitHistoryCellViewModel.h"

#include "Domain/UseCase/VisitHistoryItem.h"

#include <string>
#include <vector>

namespace app {

// What a year header reads of its section.
class ViewHistorySectionHeaderViewModelType {
public:
    virtual ~ViewHistorySectionHeaderViewModelType() = default;
    virtual const std::string& title() const = 0;
};

// The visits of one year, identified by the year's text.
class VisitHistorySectionViewModel final : public ViewHistorySectionHeaderViewModelType {
public:
    VisitHistorySectionViewModel(std::string title, std::vector<VisitHistoryCellViewModel> items);
    VisitHistorySectionViewModel(const VisitHistorySectionViewModel& original, std::vector<VisitHistoryCellViewModel> items);

    const std::string& title() const override { return title_; }
    const std::vector<VisitHistoryCellViewModel>& items() const { return items_; }
    const std::string& identity() const { return title_; }

    // One section per year of the visit dates in the device's calendar, time zone and locale,
    // the greatest year text first; each year's visits keep the order they came in. Safe on any
    // thread.
    static std::vector<VisitHistorySectionViewModel> array(const std::vector<domain::VisitHistoryItem>& from);

private:
    std::string title_;
    std::vector<VisitHistoryCellViewModel> items_;
};

}  // namespace app
