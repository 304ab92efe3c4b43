// At the end of the run the journeys' pictures become one contact sheet in the build folder.
#include "App/Tests/Journeys/ContactSheet.h"
#include "App/Tests/Journeys/JourneyTest.h"

#include <gtest/gtest.h>

namespace app::testing {

std::vector<std::filesystem::path>& picturesOfThisRun()
{
    static std::vector<std::filesystem::path> pictures;
    return pictures;
}

namespace {

class ContactSheetAtTheEnd : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (!picturesOfThisRun().empty() && !writeContactSheet(picturesOfThisRun(), VELTORA_CONTACT_SHEET))
            ADD_FAILURE() << "the contact sheet could not be written to " << VELTORA_CONTACT_SHEET;
    }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new ContactSheetAtTheEnd);

}  // namespace
}  // namespace app::testing
