/*
 * Resolves street addresses to positions through an online search service, one request at a time.
 * Lookup queues new addresses and calls Next, which sends the first queued address and starts the
 * single-shot gap timer. Both the reply's Answered and the gap's timeout call Next, and Next
 * returns while the other is still pending, so the next request leaves only when both are done. A
 * place or an empty list is cached and the file rewritten at once. Idle is emitted when Next finds
 * the queue empty.
 */
#include "modMapGeocoder.h"

#include "zorLog.h"
#include "zorMapSettings.h"
#include "zorPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrlQuery>

int TMapGeocoder::IntervalMs = 1000;

TMapGeocoder::TMapGeocoder(const QUrl &service, const QString &cacheFile, QObject *parent)
    : QObject(parent), FService(service), FCacheFile(cacheFile), FNet(new QNetworkAccessManager(this))
{
    FGap.setSingleShot(true);
    connect(&FGap, &QTimer::timeout, this, &TMapGeocoder::Next);
    LoadCache();
}

TMapGeocoder::~TMapGeocoder()
{
    if (FReply) {
        // Disconnecting first keeps abort, which finishes the reply, from calling Answered on an
        // object being destroyed.
        FReply->disconnect(this);
        FReply->abort();
    }
}

QString TMapGeocoder::DefaultCacheFile()
{
    return zorPaths::DataFolder() + QStringLiteral("/geocoder_cache.json");
}

QHash<QString, QPointF> TMapGeocoder::Known() const
{
    QHash<QString, QPointF> known;
    // Entries kept as "not found" are left out, so only real positions are returned.
    for (auto it = FCache.cbegin(); it != FCache.cend(); ++it)
        if (FFound.value(it.key()))
            known.insert(it.key(), it.value());
    return known;
}

void TMapGeocoder::Lookup(const QStringList &addresses)
{
    for (const QString &a : addresses)
        if (!a.isEmpty() && !FCache.contains(a) && !FQueue.contains(a) && a != FAsked)
            FQueue.append(a);
    if (!FReply && !FGap.isActive())
        Next();
}

void TMapGeocoder::Next()
{
    if (FReply || FGap.isActive())
        return;
    if (FQueue.isEmpty()) {
        Q_EMIT Idle();
        return;
    }
    FAsked = FQueue.takeFirst();
    QUrl url = FService;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("q"), FAsked);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, zorMapSettings::UserAgent());
    request.setTransferTimeout(15000);
    ++FRequests;
    FReply = FNet->get(request);
    connect(FReply, &QNetworkReply::finished, this, &TMapGeocoder::Answered);
    // The gap starts together with the request, so two requests begin at least IntervalMs apart
    // however fast the answers come.
    FGap.start(IntervalMs);
}

void TMapGeocoder::Answered()
{
    QNetworkReply *reply = FReply;
    // FReply is cleared before Next can run again, because Next sends nothing while it is set.
    FReply = nullptr;
    reply->deleteLater();
    const QString address = FAsked;
    FAsked.clear();
    if (reply->error() == QNetworkReply::NoError) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
        if (error.error == QJsonParseError::NoError && doc.isArray()) {
            const QJsonArray places = doc.array();
            bool okLat = false, okLon = false;
            double lat = 0, lon = 0;
            if (!places.isEmpty() && places.first().isObject()) {
                const QJsonObject p = places.first().toObject();
                // Going through a variant and text accepts the coordinate both as a JSON string
                // and as a number; anything else leaves the ok flag false.
                lat = p.value(QLatin1String("lat")).toVariant().toString().toDouble(&okLat);
                lon = p.value(QLatin1String("lon")).toVariant().toString().toDouble(&okLon);
            }
            // Example: lat "95.1" parses but fails the range check, so found is false; with a
            // non-empty list that answer is dropped and a later Lookup may ask the address again.
            const bool found = okLat && okLon && qAbs(lat) <= 90 && qAbs(lon) <= 180;
            // An empty list is the service's "not found"; a list whose
            // first place has no readable position is garbage: not kept.
            if (found || places.isEmpty()) {
                FCache.insert(address, found ? QPointF(lat, lon) : QPointF());
                FFound.insert(address, found);
                SaveCache();
                if (found)
                    Q_EMIT Found(address, lat, lon);
            }
        }
    } else {
        zorLog::Write(QStringLiteral("Geocoder"), reply->errorString());
    }
    // While the gap still runs, its timeout calls Next instead.
    if (!FGap.isActive())
        Next();
}

void TMapGeocoder::LoadCache()
{
    QFile f(FCacheFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Unreadable JSON gives an empty object and so adds nothing to the cache.
    const QJsonObject all = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonArray pos = it.value().toArray();
        // A two-number array is a position; null or anything else is kept as "not found" with a
        // null point.
        const bool found = pos.size() == 2;
        FCache.insert(it.key(), found ? QPointF(pos.at(0).toDouble(), pos.at(1).toDouble()) : QPointF());
        FFound.insert(it.key(), found);
    }
}

void TMapGeocoder::SaveCache() const
{
    QJsonObject all;
    for (auto it = FCache.cbegin(); it != FCache.cend(); ++it)
        all.insert(it.key(), FFound.value(it.key()) ? QJsonValue(QJsonArray{it.value().x(), it.value().y()})
                                                    : QJsonValue(QJsonValue::Null));
    // QSaveFile writes to a temporary file and replaces the cache file only on commit, so a failed
    // write leaves the old file in place.
    QDir().mkpath(QFileInfo(FCacheFile).absolutePath());
    QSaveFile f(FCacheFile);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
        f.commit();
    }
}
