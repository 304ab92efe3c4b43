#pragma once

#include <optional>
#include <string>

#include "Domain/Entity/Visit.h"
#include "Foundation/Data.h"
#include "Rx/Observable.h"

namespace domain {

// One visit ready for display.
class VisitHistoryItem {
public:
    VisitHistoryItem(rx::Observable<foundation::Data> imageData, std::string loungeName,
                     std::optional<std::string> terminalName, std::string airportName, Visit visit);

    // The lounge's picture, fetched anew on each subscription.
    const rx::Observable<foundation::Data>& imageData() const { return imageData_; }
    const std::string& loungeName() const { return loungeName_; }
    const std::optional<std::string>& terminalName() const { return terminalName_; }
    const std::string& airportName() const { return airportName_; }
    const Visit& visit() const { return visit_; }

    // The picture takes no part.
    friend bool operator==(const VisitHistoryItem& a, const VisitHistoryItem& b);

private:
    rx::Observable<foundation::Data> imageData_;
    std::string loungeName_;
    std::optional<std::string> terminalName_;
    std::string airportName_;
    Visit visit_;
};

}  // namespace domain
