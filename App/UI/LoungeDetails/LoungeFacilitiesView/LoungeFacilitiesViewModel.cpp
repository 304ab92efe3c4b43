/*
 * Turns a lounge's domain facilities into cell models and decides how the grid shows them.
 * LoungeFacilitiesViewModel subscribes to the given variable and republishes each list, sorted by
 * localised title, into its own facilities variable. LoungeFacilitiesGrid picks which of those
 * cells fill the collapsed or expanded grid and how tall the grid is.
 */
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesViewModel.h"

#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilityTexts.h"

#include "Rx/Weakly.h"

#include <algorithm>

namespace app {

LoungeFacilitiesCellViewModel::LoungeFacilitiesCellViewModel(domain::LoungeFacility facility)
    : facilityTitle_(LoungeFacility::title(facility)), facilityImageName_(LoungeFacility::imageName(facility))
{
}

LoungeFacilitiesCellViewModels sortedFacilityCells(const std::vector<domain::LoungeFacility>& facilities)
{
    // Each title is looked up once up front, so the sort compares stored strings instead of
    // localising on every comparison.
    std::vector<std::pair<std::string, domain::LoungeFacility>> titled;
    titled.reserve(facilities.size());
    for (auto facility : facilities)
        titled.emplace_back(LoungeFacility::title(facility), facility);
    // The sort is stable, so facilities with equal titles keep their input order. An empty input
    // gives an empty list.
    std::stable_sort(titled.begin(), titled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    LoungeFacilitiesCellViewModels cells;
    cells.reserve(titled.size());
    for (const auto& [title, facility] : titled)
        cells.push_back(std::make_shared<LoungeFacilitiesCellViewModel>(facility));
    return cells;
}

std::shared_ptr<LoungeFacilitiesViewModel> LoungeFacilitiesViewModel::make(
    const rx::Variable<std::vector<domain::LoungeFacility>>& facilities)
{
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<LoungeFacilitiesViewModel> viewModel(new LoungeFacilitiesViewModel);
    // Subscribing here puts the variable's current list into facilities_ before make returns.
    viewModel->start(facilities);
    return viewModel;
}

void LoungeFacilitiesViewModel::start(const rx::Variable<std::vector<domain::LoungeFacility>>& facilities)
{
    facilities.asObservable()
        .subscribe(rx::weakly(this,
                              [](LoungeFacilitiesViewModel& self, const std::vector<domain::LoungeFacility>& list) {
                                  self.facilities_.setValue(sortedFacilityCells(list));
                              }))
        .disposed(disposeBag_);
}

std::vector<LoungeFacilitiesSectionItem> LoungeFacilitiesGrid::items(const LoungeFacilitiesCellViewModels& facilities,
                                                                     bool collapsed)
{
    constexpr std::size_t places = numberOfItemsPerRow * maxNumberOfRowsInCollapsedMode;
    // Exactly six facilities fit without a count cell; only a seventh makes the cut.
    const bool cut = collapsed && facilities.size() > places;
    // One place goes to the count cell, so 8 facilities show 5 and count "3".
    const std::size_t shown = cut ? places - 1 : facilities.size();
    std::vector<LoungeFacilitiesSectionItem> items(facilities.begin(), facilities.begin() + shown);
    if (cut) {
        items.emplace_back(
            std::make_shared<LoungeFacilitiesShowAllCellViewModel>(std::to_string(facilities.size() - shown)));
    }
    return items;
}

int LoungeFacilitiesGrid::calculateNumberOfRows(std::size_t items)
{
    // Rounds up: 0 items give 0 rows, and 7 give 3.
    return int((items + numberOfItemsPerRow - 1) / numberOfItemsPerRow);
}

// The spacing is added once per row, the last row included.
double LoungeFacilitiesGrid::calcuateHeight(int rows) { return rows * cellHeight + rows * minimumLineSpacing; }

}  // namespace app
