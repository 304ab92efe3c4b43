#include "PhoneUI/App/Window.h"
#include "PhoneUI/Web/WebView.h"

#include <QApplication>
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

// A loopback HTTP server with three pages.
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

} // namespace
