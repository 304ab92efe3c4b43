#include "PhoneUI/App/Window.h"
#include "PhoneUI/Web/BundledSites.h"
#include "PhoneUI/Web/WebView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "QtApp.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the addresses that would have been handed to the desktop.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    int handed = 0;
public Q_SLOTS:
    void open(const QUrl&) { ++handed; }
};

// A loopback HTTP server with three pages; "/slow" ends a second after it begins.
class PageServer {
public:
    PageServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QByteArray path = request.split(' ').value(1);
                    if (path != "/favicon.ico")
                        requested.push_back(path.toStdString());
                    if (path == "/slow") {
                        // The page begins at once and ends a second later.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                      "Content-Length: 32\r\n\r\n<html><title>Slow</title>");
                        socket->flush();
                        QTimer::singleShot(1000, socket, [socket] {
                            socket->write("</html>");
                            socket->disconnectFromHost();
                        });
                        return;
                    }
                    const bool missing = path == "/missing";
                    const QByteArray body = missing
                        ? "<html><title>Gone</title>nothing</html>"
                        : "<html><head><title>Terms of use</title></head><body>terms</body></html>";
                    socket->write((missing ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n")
                        + QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ")
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path)));
    }
    std::vector<std::string> requested;

private:
    QTcpServer server_;
};

struct Recorder : ui::WebViewNavigationDelegate {
    ui::NavigationPolicy decidePolicy(ui::WebView&, const ui::NavigationAction& action) override
    {
        events.push_back("action " + action.url.path().toStdString());
        return action.url.path() == cutOffPath ? ui::NavigationPolicy::cancel : ui::NavigationPolicy::allow;
    }
    ui::NavigationPolicy decidePolicy(ui::WebView&, const ui::NavigationResponse& response) override
    {
        events.push_back("response " + std::to_string(response.statusCode));
        return response.isHTTP && response.statusCode < 400 ? ui::NavigationPolicy::allow
                                                            : ui::NavigationPolicy::cancel;
    }
    void didStartProvisionalNavigation(ui::WebView&) override { events.push_back("start"); }
    void didFinishNavigation(ui::WebView& view) override { events.push_back("finish " + view.title().toStdString()); }
    void didFailNavigation(ui::WebView&, const ui::WebError&) override { events.push_back("fail"); }
    void didFailProvisionalNavigation(ui::WebView&, const ui::WebError&) override
    {
        events.push_back("fail provisional");
    }

    bool ended() const
    {
        return !events.empty() && (events.back().rfind("finish", 0) == 0 || events.back().rfind("fail", 0) == 0);
    }
    QString cutOffPath = QStringLiteral("/done");
    std::vector<std::string> events;
};

class WebViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureQtApplication(); }
    void SetUp() override
    {
        view = std::make_unique<ui::WebView>();
        view->resize(390, 700);
        view->setNavigationDelegate(recorder);
    }
    bool loadAndWait(const QUrl& url)
    {
        recorder->events.clear();
        return loadAndWaitKeepingEvents(url);
    }
    bool loadAndWaitKeepingEvents(const QUrl& url)
    {
        view->load(url);
        return QTest::qWaitFor([this] { return recorder->ended(); }, 30000);
    }
    PageServer server;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<ui::WebView> view;
};

TEST_F(WebViewTest, EngineStartsOnFirstShowAndEachNavigationIsDecided)
{
    auto screen = std::make_shared<ui::WebViewController>(server.url("/terms"));
    ui::WebView* page = screen->webView();
    page->setNavigationDelegate(recorder);
    EXPECT_FALSE(page->isEngineCreated());
    ui::Window window;
    window.setRootViewController(screen);
    EXPECT_FALSE(page->isEngineCreated());
    window.makeKeyAndVisible();
    ASSERT_TRUE(page->isEngineCreated());
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder->ended(); }, 30000));
    EXPECT_EQ(
        recorder->events, (std::vector<std::string> {"action /terms", "start", "response 200", "finish Terms of use"}));

    // A navigation the delegate cancels never reaches the server.
    recorder->events.clear();
    page->engineView()->page()->runJavaScript(QStringLiteral("location.href = '/done?ok=1';"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recorder->events.empty(); }, 30000));
    QTest::qWait(200);
    EXPECT_EQ(recorder->events, std::vector<std::string> {"action /done"});
    EXPECT_EQ(server.requested, std::vector<std::string> {"/terms"});
}

TEST_F(WebViewTest, RefusedResponsesAndUnreachablePagesFail)
{
    view->show();
    ASSERT_TRUE(loadAndWait(server.url("/missing"))) << testing::PrintToString(recorder->events);
    EXPECT_EQ(
        recorder->events, (std::vector<std::string> {"action /missing", "start", "response 404", "fail provisional"}));

    ASSERT_TRUE(loadAndWait(QUrl("http://127.0.0.1:1/closed"))) << testing::PrintToString(recorder->events);
    EXPECT_EQ(recorder->events.back(), "fail provisional");
}

// A bundled site in a temporary folder: the public site and a registration site under a path.
class BundledSiteTest : public WebViewTest {
protected:
    void SetUp() override
    {
        WebViewTest::SetUp();
        const QString root = folder.path();
        write(root + "/site/en/terms-of-use/index.html",
              "<html><head><title>Terms of use</title></head><body>"
              "<a id='dashboard' href='https://www.site.test/en/account/dashboard'>account</a>"
              "<a id='mail' href='mailto:help@site.test'>mail</a><a id='file' href='file:///etc/hostname'>f</a>"
              "</body></html>");
        write(root + "/site/en/account/dashboard/index.html", "<html><title>Dashboard</title></html>");
        write(root + "/registration/en/join/index.html", "<html><title>Join</title></html>");
        write(root + "/secret.html", "<html><title>Secret</title></html>");
        QFile::link(root + "/secret.html", root + "/site/en/leak.html");
        ui::setBundledSites({{QUrl("https://www.site.test"), root + "/site"},
                             {QUrl("https://join.site.test/base"), root + "/registration"}});
    }
    void TearDown() override { ui::setBundledSites({}); }
    static void write(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void click(const char* id)
    {
        recorder->events.clear();
        view->engineView()->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click();").arg(id));
    }
    QTemporaryDir folder;
};

TEST_F(BundledSiteTest, PublicAddressesMapToTheEngineAndFilesStayInsideTheirFolder)
{
    const std::vector<std::pair<QString, QString>> toEngine {
        {"https://www.site.test/en/terms-of-use?x=1#top", "veltora-bundled://site0/en/terms-of-use?x=1#top"},
        {"https://WWW.Site.Test/en", "veltora-bundled://site0/en"},
        {"https://join.site.test/base/en/join", "veltora-bundled://site1/en/join"},
        {"https://join.site.test/base", "veltora-bundled://site1/"},
        {"https://join.site.test/basement", ""},
        {"http://www.site.test/en", ""},
        {"https://www.site.test:8443/en", ""},
        {"https://other.test/en", ""},
        {"file:///etc/hostname", ""},
    };
    for (const auto& [address, expected] : toEngine) {
        const auto engine = ui::bundled::engineURL(QUrl(address));
        EXPECT_EQ(engine ? engine->toString() : QString(), expected) << address.toStdString();
        if (engine && address.contains("/en")) {
            EXPECT_EQ(ui::bundled::publicURL(*engine), QUrl(address).adjusted(QUrl::NormalizePathSegments));
        }
    }
    EXPECT_EQ(ui::bundled::publicURL(QUrl("veltora-bundled://site9/x")), QUrl("veltora-bundled://site9/x"));

    const QString site = QFileInfo(folder.path() + "/site").canonicalFilePath();
    const std::vector<std::pair<QString, QString>> files {
        {"veltora-bundled://site0/en/terms-of-use", site + "/en/terms-of-use/index.html"},
        {"veltora-bundled://site0/en/terms-of-use/index.html", site + "/en/terms-of-use/index.html"},
        {"veltora-bundled://site0/en/nowhere", ""},
        {"veltora-bundled://site0/en/../../secret.html", ""},
        {"veltora-bundled://site0/en/leak.html", ""},
        {"veltora-bundled://site7/en/terms-of-use", ""},
        {"https://www.site.test/en/terms-of-use", ""},
    };
    for (const auto& [address, expected] : files)
        EXPECT_EQ(ui::bundled::file(QUrl(address)).value_or(QString()), expected) << address.toStdString();
}

TEST_F(BundledSiteTest, BundledPagesAreServedByTheEngineUnderTheirPublicAddress)
{
    view->show();
    const QUrl terms("https://www.site.test/en/terms-of-use");
    ASSERT_TRUE(loadAndWait(terms)) << testing::PrintToString(recorder->events);
    EXPECT_EQ(recorder->events,
        (std::vector<std::string> {"action /en/terms-of-use", "start", "response 200", "finish Terms of use"}));
    EXPECT_EQ(view->url(), terms);

    // A link to another bundled page by its public address is decided once, then served.
    click("dashboard");
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder->ended(); }, 30000));
    EXPECT_EQ(recorder->events,
        (std::vector<std::string> {"action /en/account/dashboard", "start", "response 200", "finish Dashboard"}));

    // The cut-off page is never loaded.
    ASSERT_TRUE(loadAndWait(terms));
    recorder->cutOffPath = QStringLiteral("/en/account/dashboard");
    click("dashboard");
    QTest::qWait(500);
    EXPECT_EQ(recorder->events, std::vector<std::string> {"action /en/account/dashboard"});
    EXPECT_EQ(view->url(), terms);

    ASSERT_TRUE(loadAndWait(QUrl("https://www.site.test/en/nowhere")));
    EXPECT_EQ(recorder->events,
        (std::vector<std::string> {"action /en/nowhere", "start", "response 404", "fail provisional"}));
}

TEST_F(BundledSiteTest, OtherSchemesAreNeitherFollowedNorHandedToTheDesktop)
{
    DesktopRecorder desktop;
    QDesktopServices::setUrlHandler("mailto", &desktop, "open");
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    view->show();
    ASSERT_TRUE(loadAndWait(QUrl("https://www.site.test/en/terms-of-use")));
    for (const char* link : {"mail", "file"}) {
        click(link);
        QTest::qWait(500);
        EXPECT_TRUE(recorder->events.empty()) << link << testing::PrintToString(recorder->events);
    }
    view->engineView()->page()->runJavaScript(QStringLiteral("location.href = 'mailto:help@site.test';"));
    QTest::qWait(500);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(desktop.handed, 0);
    EXPECT_EQ(view->title(), QStringLiteral("Terms of use"));

    // An address of another scheme is not loaded at all: the load fails.
    ASSERT_TRUE(loadAndWait(QUrl("file:///etc/hostname")));
    EXPECT_EQ(recorder->events, std::vector<std::string> {"fail provisional"});
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(WebViewTest, ALoadThatANewerOneReplacesIsNoFailure)
{
    view->show();
    recorder->events.clear();
    view->load(server.url("/slow"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requested == std::vector<std::string> {"/slow"}; }, 30000));
    QTest::qWait(100);
    ASSERT_TRUE(loadAndWaitKeepingEvents(server.url("/terms"))) << testing::PrintToString(recorder->events);
    QTest::qWait(1500);
    EXPECT_EQ(recorder->events,
        (std::vector<std::string> {"action /slow", "start", "action /terms", "response 200", "finish Terms of use"}));
    EXPECT_EQ(view->title(), QStringLiteral("Terms of use"));
}

} // namespace

#include "WebViewTests.moc"
