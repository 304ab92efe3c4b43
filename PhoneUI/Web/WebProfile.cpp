#include "PhoneUI/Web/WebProfile.h"

#include "PhoneUI/Web/BundledSites.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace ui::web {

namespace {

// Bundled files are small pages and their pictures; anything larger is not ours.
constexpr qint64 maximumFileSize = 4 * 1024 * 1024;

QHash<QUrl, int>& statuses()
{
    static QHash<QUrl, int> value;
    return value;
}

QUrl statusKey(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

QByteArray mimeType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    return "application/octet-stream";
}

// Answers the engine's requests for bundled pages from their folders, as a web server would:
// the file, or a page that is not found (remembered as 404).
class BundledSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QByteArray body;
        QByteArray type = "text/html";
        int status = 404;
        if (const auto path = bundled::file(url)) {
            QFile file(*path);
            if (file.size() <= maximumFileSize && file.open(QIODevice::ReadOnly)) {
                body = file.readAll();
                type = mimeType(*path);
                status = 200;
            }
        }
        if (status == 404)
            body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Not found</title></head></html>";
        statuses().insert(statusKey(url), status);
        auto* buffer = new QBuffer(job);
        buffer->setData(body);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
    }
};

void registerBundledScheme()
{
    QWebEngineUrlScheme scheme(bundled::scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace

QWebEngineProfile* profile()
{
    // The scheme must be known before the engine starts, which the first profile does.
    static const bool registered = (registerBundledScheme(), true);
    (void)registered;
    // Owned by the application, and made again for a later one.
    static QPointer<QWebEngineProfile> shared;
    if (!shared) {
        auto* created = new QWebEngineProfile(QCoreApplication::instance());
        created->installUrlSchemeHandler(bundled::scheme, new BundledSchemeHandler(created));
        created->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        created->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        QObject::connect(created, &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
        shared = created;
    }
    return shared;
}

std::optional<int> bundledStatus(const QUrl& engineURL)
{
    const auto found = statuses().constFind(statusKey(engineURL));
    if (found == statuses().constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace ui::web
