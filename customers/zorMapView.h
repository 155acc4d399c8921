#pragma once
// The web view of the map window: the map page in Qt WebEngine, driven by
// the map manager through TMapPage. Its profile lets the page load only
// the files of its own folder and the tiles of the configured tile
// server, and names the program and its version in every request.

#include "modMapManager.h"

#include <QWebEngineView>

class TMapView : public QWebEngineView, public TMapPage {
    Q_OBJECT
public:
    // tileUrl: the tile address pattern of the settings ("{s}", "{z}", ...).
    explicit TMapView(const QString &tileUrl, QWidget *parent = nullptr);
    ~TMapView() override;

    void Load(const QUrl &url) override;
    QVariant Run(const QString &script) override;
    bool IsComplete() override;
    QSize ClientSize() const override { return size(); }

    // The longest a script may take before Run gives up (tests shorten it).
    static int ScriptTimeoutMs;
    // Whether a request may leave the view: files of the page's folder and
    // the tile host of the pattern (host and port, "{s}" standing for any
    // sub-domain label); nothing else.
    static bool IsAllowed(const QUrl &request, const QString &pageFolder, const QString &tileUrl);
};
