#include "App/Delegate/NewRelicInitializer.h"

#include "App/Analytics/NewRelicTracker.h"
#include "App/Config/ConfigurationProvider.h"

#include <iostream>

namespace app {

NewRelicInitializer::NewRelicInitializer() : NewRelicInitializer(std::clog) {}

NewRelicInitializer::NewRelicInitializer(std::ostream& console) : console_(console) {}

void NewRelicInitializer::didFinishLaunching()
{
    const auto& key = ConfigurationProvider::shared().configuration().newRelicAPIKey;
    // The token is a secret: the console learns only that monitoring started.
    console_ << "\"Monitoring started\"" << std::endl;
    NewRelicAdapter::start(key);
}

} // namespace app
