// A change of language in the real app over the bundled data, the account tab shown (signed out):
// from the change's request to every visible text in the new language and the window painted.
// Each iteration switches between English and German. A text counts as not yet changed while a
// visible label or a tab title shows a text of the old language's table that the new one lacks.
#include "App/UI/Router/AppNavigator.h"

#include "Domain/Entity/Language.h"
#include "Domain/UseCase/LanguageUseCase.h"
#include "PhoneUI/Controllers/BarItems.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/TabBar.h"

#include "LaunchedApp.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <QString>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using bench::LaunchedApp;
using bench::runUntil;
using Texts = std::set<std::string>;

// Every text of a language's table, as written and upper-cased (some labels show it so).
Texts textsOf(const std::string& code)
{
    std::ifstream file(std::filesystem::path(VELTORA_APP_RESOURCES) / "Localization" / (code + ".json"));
    Texts texts;
    const auto table = nlohmann::json::parse(file);
    for (const auto& [key, value] : table.items()) {
        if (!value.is_string())
            continue;
        const auto text = value.get<std::string>();
        texts.insert(text);
        texts.insert(QString::fromStdString(text).toUpper().toStdString());
    }
    return texts;
}

struct Languages {
    LaunchedApp launched{"veltora-bench-language", VELTORA_APP_BUNDLE};
    std::map<std::string, Texts> onlyIn;  // the texts of each language that the other lacks
    ui::TabBarController* tabs = nullptr;

    Languages()
    {
        if (!launched.ready() || !launched.navigator())
            return;
        const auto english = textsOf("en");
        const auto german = textsOf("de");
        for (const auto& [code, own, other] : {std::tuple{"en", &english, &german}, std::tuple{"de", &german, &english}})
            for (const auto& text : *own)
                if (!other->contains(text))
                    onlyIn[code].insert(text);
        auto tabBar = launched.navigator()->tabBarController();
        tabs = tabBar.get();
        tabs->tapTab(tabs->viewControllers().size() - 1);
        LaunchedApp::settle();
    }

    // The visible texts that belong to `code` only.
    std::size_t textsOnlyIn(const std::string& code) const
    {
        const auto& texts = onlyIn.at(code);
        std::size_t found = 0;
        for (auto* view : launched.window().findChildren<QWidget*>()) {
            const auto* label = dynamic_cast<const ui::Label*>(view);
            if (!label || !label->isVisible())
                continue;
            if (const auto text = label->text(); text && texts.contains(*text))
                ++found;
        }
        for (const auto& item : tabs->tabBar()->items())
            if (item->title() && texts.contains(*item->title()))
                ++found;
        return found;
    }

    // Asks for the change and returns when it has ended, however it ended.
    bool change(const std::string& code)
    {
        bool ended = false;
        bool failed = false;
        auto running = domain::LanguageUseCase(domain::LanguageUseCase::Providers(launched.services()))
                            .changeLanguage(domain::Language(code))
                            .subscribe([&] { ended = true; }, [&](std::exception_ptr) { failed = ended = true; });
        runUntil([&] { return ended; });
        running.dispose();
        return !failed;
    }
};

Languages& languages()
{
    static Languages* app = new Languages;  // lives to the end of the program
    return *app;
}

void BM_LanguageChangeToEveryVisibleTextUpdated(benchmark::State& state)
{
    auto& app = languages();
    if (!app.tabs) {
        state.SkipWithError("the app did not launch");
        return;
    }
    std::string from = "en";
    std::size_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string to = from == "en" ? "de" : "en";
        changed = app.textsOnlyIn(from);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool done = app.change(to);
        const bool updated = runUntil([&] { return app.textsOnlyIn(from) == 0; });
        QCoreApplication::sendPostedEvents();
        app.launched.window().repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        const bool arrived = app.textsOnlyIn(to) > 0;
        LaunchedApp::settle();
        from = to;
        state.ResumeTiming();
        if (!done || !updated || changed == 0 || !arrived) {
            state.SkipWithError("the texts did not follow the language");
            return;
        }
    }
    state.counters["texts_changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_LanguageChangeToEveryVisibleTextUpdated)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);

}  // namespace
