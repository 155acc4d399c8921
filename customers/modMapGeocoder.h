#pragma once
// The optional online geocoder of the map: looks street addresses up at a
// search service (answers as a JSON list of places with "lat" and "lon"),
// in the background, one request at a time and at most one a second, and
// keeps every answer, "not found" too, in a cache file in the data folder,
// so that an address is asked for once. An answer that cannot be read, or
// no answer, is not kept: the address stays at its town.

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class TMapGeocoder : public QObject {
    Q_OBJECT
public:
    // The least time between two requests.
    static int IntervalMs;

    TMapGeocoder(const QUrl &service, const QString &cacheFile, QObject *parent = nullptr);
    ~TMapGeocoder() override;

    static QString DefaultCacheFile();
    // The positions found so far (lat as x, lon as y), by address.
    QHash<QString, QPointF> Known() const;
    bool IsCached(const QString &address) const { return FCache.contains(address); }
    // Queues the addresses that are neither cached nor queued.
    void Lookup(const QStringList &addresses);
    int Pending() const { return FQueue.size() + (FReply ? 1 : 0); }
    // Requests sent since the start.
    int Requests() const { return FRequests; }

Q_SIGNALS:
    void Found(const QString &address, double lat, double lon);
    // The queue is empty and no request is running.
    void Idle();

private:
    void Next();
    void Answered();
    void LoadCache();
    void SaveCache() const;

    QUrl FService;
    QString FCacheFile;
    QNetworkAccessManager *FNet;
    QNetworkReply *FReply = nullptr;
    QString FAsked;
    QTimer FGap;
    QStringList FQueue;
    // Found positions; a null QPointF() marks "not found" (the service
    // never places anything at 0, 0 for a street address of our towns).
    QHash<QString, QPointF> FCache;
    QHash<QString, bool> FFound;
    int FRequests = 0;
};
