// A program that links nothing of the web engine, as the app: the engine's module, and the shared
// OpenGL context it draws through, come with the first web view that is shown, not before; the
// engine then serves pages, as root too, with nothing about its sandbox in the environment.
#include "PhoneUI/Web/BundledSites.h"
#include "PhoneUI/Web/WebView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

bool engineLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libQt6WebEngineCore") != std::string::npos)
            return true;
    return false;
}

struct Recorder : ui::WebViewNavigationDelegate {
    void didFinishNavigation(ui::WebView& view) override { events.push_back("finish " + view.title().toStdString()); }
    void didFailProvisionalNavigation(ui::WebView&, const ui::WebError& error) override
    {
        events.push_back("fail " + error.description.toStdString());
    }
    std::vector<std::string> events;
};

TEST(WebEngineModuleTests, TheFirstWebViewShownLoadsTheEngineWhichThenServesPages)
{
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    static int argc = 1;
    static char name[] = "phoneui-web-module-tests";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    QTemporaryDir folder;
    QDir().mkpath(folder.path() + "/en/terms");
    QFile page(folder.path() + "/en/terms/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><title>Terms</title>terms</html>");
    page.close();
    ui::setBundledSites({{QUrl("https://www.site.test"), folder.path()}});

    auto recorder = std::make_shared<Recorder>();
    {
        ui::WebView view;
        view.resize(390, 700);
        view.setNavigationDelegate(recorder);
        view.load(QUrl("https://www.site.test/en/terms"));
        QTest::qWait(100);
        EXPECT_FALSE(engineLoaded()) << "nothing of the engine before a page is shown";
        EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr) << "raster only until then";

        testing::internal::CaptureStderr();
        view.show();
        const bool ended = QTest::qWaitFor([&] { return !recorder->events.empty(); }, 60000);
        // A second page, in a second view, on the engine already running.
        ui::WebView second;
        second.resize(390, 700);
        second.setNavigationDelegate(recorder);
        second.load(QUrl("https://www.site.test/en/terms"));
        second.show();
        const bool secondEnded = QTest::qWaitFor([&] { return recorder->events.size() > 1; }, 60000);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(ended && secondEnded) << said;
        EXPECT_TRUE(engineLoaded());
        ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr);
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"finish Terms", "finish Terms"}));
        // As root the engine runs without its sandbox, and the program says so once.
        const std::string notice = "web pages are shown without the web engine's sandbox";
        std::size_t told = 0;
        for (auto at = said.find(notice); at != std::string::npos; at = said.find(notice, at + 1))
            ++told;
        EXPECT_EQ(told, ::geteuid() == 0 ? 1u : 0u) << said;
    }
    ui::setBundledSites({});
}

}  // namespace
