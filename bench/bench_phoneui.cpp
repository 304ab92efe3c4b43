// Start-up cost of the phone window: a tab bar of four navigation stacks,
// shown and painted, beside a bare Qt Widgets window of the same size.
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Views/Label.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

void settle(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_BareQtWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(390, 844);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel("Home"));
        window.show();
        settle(window);
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PhoneWindowWithFourTabs(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::shared_ptr<ui::ViewController>> stacks;
        for (const char* title : {"HOME", "CARD", "HELP", "ACCOUNT"}) {
            auto root = std::make_shared<ui::ViewController>();
            root->setTitle(title);
            stacks.push_back(std::make_shared<ui::NavigationController>(root));
        }
        auto tabs = std::make_shared<ui::TabBarController>();
        tabs->setViewControllers(stacks);
        ui::Window window;
        window.setRootViewController(tabs);
        window.makeKeyAndVisible();
        settle(window);
    }
    ui::Application::reset();
}
BENCHMARK(BM_PhoneWindowWithFourTabs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
