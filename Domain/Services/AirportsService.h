#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Image.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/Terminal.h"
#include "Rx/Observable.h"

namespace domain {

// Airports, terminals, lounges and lounge pictures. Every stream gives the current value on
// subscription; a code that matches nothing makes the stream fail.
class AirportsServiceType {
public:
    virtual ~AirportsServiceType() = default;

    virtual rx::Observable<Airport> airport(const std::string& code) = 0;
    // Candidates for a search text; the caller matches and ranks them itself.
    virtual rx::Observable<std::vector<Airport>> airports(const std::string& matching, bool isDMCAvailable) = 0;
    virtual rx::Observable<std::vector<Terminal>> terminals(const Airport& atAirport) = 0;
    virtual rx::Observable<Terminal> terminal(const std::string& code) = 0;
    virtual rx::Observable<Lounge> lounge(const std::string& code) = 0;
    // In delivered order: the first picture with an address is the lounge's primary picture.
    virtual rx::Observable<std::vector<Image>> loungeImages(const std::string& loungeCode) = 0;
    virtual rx::Observable<std::vector<Lounge>> lounges(const Terminal& inTerminal) = 0;
    virtual rx::Observable<std::vector<Lounge>> lounges(const Airport& atAirport) = 0;
};

class AirportsServiceProviderType {
public:
    virtual ~AirportsServiceProviderType() = default;
    virtual std::shared_ptr<AirportsServiceType> airportsService() const = 0;
};

}  // namespace domain
