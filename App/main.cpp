/*
 * Stores the command-line arguments in the process info, then runs the application with a new
 * AppDelegate.
 */
#include "App/App/AppDelegate.h"

#include "Foundation/ProcessInfo.h"
#include "PhoneUI/App/Application.h"

#include <memory>

int main(int argc, char** argv)
{
    foundation::ProcessInfo::processInfo().setArguments(argc, argv);
    return ui::Application::main(argc, argv, std::make_shared<app::AppDelegate>());
}
