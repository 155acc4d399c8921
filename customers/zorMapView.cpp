/*
 * Every map view uses one shared web profile. Its interceptor blocks what IsAllowed refuses and
 * sets the settings' User-Agent on everything else. A view writes its tile pattern into the
 * interceptor when it is built and the page folder on each Load; until Load runs, the empty folder
 * refuses every file request. Run turns the asynchronous runJavaScript into a blocking call by
 * using a nested event loop with a timeout.
 */
#include "zorMapView.h"

#include "zorMapSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <memory>

int TMapView::ScriptTimeoutMs = 30000;

namespace {

class TMapInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    QString PageFolder;
    QString TileUrl;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // A blocked request never leaves the profile, and every request that passes carries the
        // User-Agent header as well.
        if (!TMapView::IsAllowed(info.requestUrl(), PageFolder, TileUrl)) {
            info.block(true);
            return;
        }
        info.setHttpHeader(QByteArrayLiteral("User-Agent"), zorMapSettings::UserAgent());
    }
};

// One profile for every map view of the run, kept apart from any other
// web content: its own cache, its User-Agent and the interceptor.
QWebEngineProfile *MapProfile(TMapInterceptor **interceptor)
{
    // The profile is created once, on first use, and parented to the application, so it outlives
    // every view. Later calls only hand back the same interceptor.
    static QWebEngineProfile *profile = nullptr;
    static TMapInterceptor *filter = nullptr;
    if (!profile) {
        profile = new QWebEngineProfile(QStringLiteral("TremolaMap"), qApp);
        profile->setHttpUserAgent(QString::fromLatin1(zorMapSettings::UserAgent()));
        // Cookies are kept for the run only and are never stored.
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        filter = new TMapInterceptor(profile);
        profile->setUrlRequestInterceptor(filter);
    }
    *interceptor = filter;
    return profile;
}

// The authority ("host" or "host:port") of a tile pattern as a pattern.
QRegularExpression TileHostPattern(const QString &tileUrl)
{
    static const QRegularExpression authority(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*://([^/?#]+)"));
    const QRegularExpressionMatch m = authority.match(tileUrl);
    // A pattern without a scheme gives a pattern that never matches, so no web request passes.
    if (!m.hasMatch())
        return QRegularExpression(QStringLiteral("(?!)"));
    // Escaping turns "{s}" into "\{s\}", and that form is then replaced by a single label pattern
    // without dots. So "{s}.host" accepts "a.host" but not "a.b.host", and the anchors forbid
    // anything around it.
    QString host = QRegularExpression::escape(m.captured(1).toLower());
    host.replace(QLatin1String("\\{s\\}"), QLatin1String("[a-z0-9-]+"));
    return QRegularExpression(QLatin1Char('^') + host + QLatin1Char('$'));
}

} // namespace

bool TMapView::IsAllowed(const QUrl &request, const QString &pageFolder, const QString &tileUrl)
{
    const QString scheme = request.scheme().toLower();
    // A file URL passes only inside the page's folder. The trailing slash keeps a sibling folder
    // such as "/maps2" from matching "/maps".
    if (scheme == QLatin1String("file")) {
        if (pageFolder.isEmpty())
            return false;
        const QString path = QDir::cleanPath(request.toLocalFile());
        const QString folder = QDir::cleanPath(pageFolder) + QLatin1Char('/');
        return path.startsWith(folder);
    }
    // Data URLs carry their content inline and are let through.
    if (scheme == QLatin1String("data"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // The scheme must equal the tile pattern's, so an https tile server admits no plain http
    // request to the same host.
    const QString tileScheme = tileUrl.section(QLatin1String("://"), 0, 0).toLower();
    if (tileScheme != scheme)
        return false;
    // The port is added only when the request names it, so an explicit port must also appear in
    // the pattern's authority.
    QString authority = request.host().toLower();
    if (request.port() != -1)
        authority += QLatin1Char(':') + QString::number(request.port());
    return TileHostPattern(tileUrl).match(authority).hasMatch();
}

TMapView::TMapView(const QString &tileUrl, QWidget *parent) : QWebEngineView(parent)
{
    TMapInterceptor *interceptor = nullptr;
    QWebEngineProfile *profile = MapProfile(&interceptor);
    // The tile pattern is written into the interceptor that all views share.
    interceptor->TileUrl = tileUrl;
    // The page is made on the shared profile, not the default one, so the interceptor sees its
    // requests.
    auto *page = new QWebEnginePage(profile, this);
    // Local pages may fetch remote tiles and other local files; each of these requests still goes
    // through the interceptor.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    setPage(page);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TMapView::~TMapView()
{
    // The page goes before the shared profile could.
    delete page();
}

void TMapView::Load(const QUrl &url)
{
    TMapInterceptor *interceptor = nullptr;
    MapProfile(&interceptor);
    // The folder of the loaded local file becomes the only folder the page may read files from.
    interceptor->PageFolder = QFileInfo(url.toLocalFile()).absolutePath();
    load(url);
}

QVariant TMapView::Run(const QString &script)
{
    // The answer may come after a timeout gave up waiting: it then lands
    // in the shared state, never in a finished frame.
    struct TState {
        QVariant Result;
        bool Answered = false;
        QEventLoop *Loop = nullptr;
    };
    // Shared ownership keeps the state alive for a callback that comes after Run has returned.
    auto state = std::make_shared<TState>();
    // The guard shows whether the view was destroyed while the nested loop was running.
    QPointer<TMapView> self(this);
    page()->runJavaScript(script, [state](const QVariant &value) {
        state->Result = value;
        state->Answered = true;
        if (state->Loop)
            state->Loop->quit();
    });
    // The loop starts only if the callback has not answered yet.
    if (!state->Answered) {
        QEventLoop loop;
        state->Loop = &loop;
        // The timer is tied to this loop, so it cannot quit any other loop after this one ends.
        QTimer::singleShot(ScriptTimeoutMs, &loop, &QEventLoop::quit);
        // User input is held back while waiting, but timers, repaints and other queued events
        // still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The pointer is cleared so that a callback arriving after the timeout finds no loop to
        // quit.
        state->Loop = nullptr;
    }
    if (!state->Answered || !self)
        return QVariant();
    // A script that returns nothing answers an invalid value too: callers
    // that need to know get true back.
    return state->Result.isValid() ? state->Result : QVariant(true);
}

bool TMapView::IsComplete()
{
    // A timeout or a destroyed view gives an invalid value, and that value converts to false.
    return Run(QStringLiteral("document.readyState === 'complete' && typeof addNewMarkerByAddress === 'function'"))
        .toBool();
}
