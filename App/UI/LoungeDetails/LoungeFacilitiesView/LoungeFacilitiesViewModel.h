#pragma once

#include "Domain/Entity/LoungeFacility.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/Variable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace app {

class LoungeFacilitiesCellViewModelType {
public:
    virtual ~LoungeFacilitiesCellViewModelType() = default;
    virtual const std::string& facilityTitle() const = 0;
    virtual const std::string& facilityImageName() const = 0;
};

// One facility's title and icon name as they were when the grid's model was made.
class LoungeFacilitiesCellViewModel final : public LoungeFacilitiesCellViewModelType {
public:
    explicit LoungeFacilitiesCellViewModel(domain::LoungeFacility facility);

    const std::string& facilityTitle() const override { return facilityTitle_; }
    const std::string& facilityImageName() const override { return facilityImageName_; }

private:
    std::string facilityTitle_;
    std::string facilityImageName_;
};

class LoungeFacilitiesShowAllCellViewModelType {
public:
    virtual ~LoungeFacilitiesShowAllCellViewModelType() = default;
    // The number after the "+": how many facilities the collapsed grid leaves out.
    virtual const std::string& numberTitle() const = 0;
};

class LoungeFacilitiesShowAllCellViewModel final : public LoungeFacilitiesShowAllCellViewModelType {
public:
    explicit LoungeFacilitiesShowAllCellViewModel(std::string numberTitle) : numberTitle_(std::move(numberTitle)) {}
    const std::string& numberTitle() const override { return numberTitle_; }

private:
    std::string numberTitle_;
};

using LoungeFacilitiesCellViewModels = std::vector<std::shared_ptr<const LoungeFacilitiesCellViewModelType>>;

class LoungeFacilitiesViewModelType {
public:
    virtual ~LoungeFacilitiesViewModelType() = default;
    // The grid's facilities in display order; fixed once the model is made.
    virtual const rx::Variable<LoungeFacilitiesCellViewModels>& facilities() const = 0;
};

// A lounge's facilities ordered by their localised titles (a plain comparison of the texts),
// titles read when a list arrives. It follows the given variable: the lounge may arrive after
// the screen was built.
class LoungeFacilitiesViewModel final : public LoungeFacilitiesViewModelType,
                                        public std::enable_shared_from_this<LoungeFacilitiesViewModel> {
public:
    // The variable's current list is in `facilities` before this returns.
    static std::shared_ptr<LoungeFacilitiesViewModel> make(
        const rx::Variable<std::vector<domain::LoungeFacility>>& facilities);

    const rx::Variable<LoungeFacilitiesCellViewModels>& facilities() const override { return facilities_; }

private:
    LoungeFacilitiesViewModel() = default;
    void start(const rx::Variable<std::vector<domain::LoungeFacility>>& facilities);

    rx::Variable<LoungeFacilitiesCellViewModels> facilities_{{}};
    rx::DisposeBag disposeBag_;
};

// The facilities as cells, ordered by title; equal titles keep their order.
LoungeFacilitiesCellViewModels sortedFacilityCells(const std::vector<domain::LoungeFacility>& facilities);

// One place of the grid: a facility, or the count of those the collapsed grid leaves out.
using LoungeFacilitiesSectionItem = std::variant<std::shared_ptr<const LoungeFacilitiesCellViewModelType>,
                                                 std::shared_ptr<const LoungeFacilitiesShowAllCellViewModelType>>;

struct LoungeFacilitiesGrid {
    static constexpr int maxNumberOfRowsInCollapsedMode = 2;
    static constexpr int numberOfItemsPerRow = 3;
    static constexpr double cellHeight = 76;
    static constexpr double minimumLineSpacing = 0;

    // Collapsed with more facilities than its six places: five of them, then the count cell;
    // otherwise every facility.
    static std::vector<LoungeFacilitiesSectionItem> items(const LoungeFacilitiesCellViewModels& facilities,
                                                          bool collapsed);
    // Rows for `items` cells, three to a row.
    static int calculateNumberOfRows(std::size_t items);
    static double calcuateHeight(int rows);
};

}  // namespace app
