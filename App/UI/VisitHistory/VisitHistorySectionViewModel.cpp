#include "App/UI/VisitHistory/VisitHistorySectionViewModel.h"

#include "App/Shared/Extensions/DateHelpers.h"

#include <functional>
#include <map>

namespace app {

VisitHistorySectionViewModel::VisitHistorySectionViewModel(std::string title, std::vector<VisitHistoryCellViewModel> items)
    : title_(std::move(title)), items_(std::move(items))
{
}

VisitHistorySectionViewModel::VisitHistorySectionViewModel(const VisitHistorySectionViewModel& original,
                                                           std::vector<VisitHistoryCellViewModel> items)
    : title_(original.title_), items_(std::move(items))
{
}

std::vector<VisitHistorySectionViewModel> VisitHistorySectionViewModel::array(
    const std::vector<domain::VisitHistoryItem>& from)
{
    // One formatter for the whole list, in the region the device has now.
    const foundation::DateFormatter localYear = deviceDateFormatter("yyyy");
    std::map<std::string, std::vector<VisitHistoryCellViewModel>, std::greater<>> years;
    for (const auto& item : from)
        years[localYear.string(item.visit().visitDate())].emplace_back(item);
    std::vector<VisitHistorySectionViewModel> sections;
    sections.reserve(years.size());
    for (auto& [title, items] : years)
        sections.emplace_back(title, std::move(items));
    return sections;
}

}  // namespace app
