#pragma once
// The map page of the settings window: where the map tiles come from and
// their attribution, and the optional online lookup of street addresses
// (off unless the user switches it on; the page says that the addresses
// are then sent to that service).

#include "zorMapSettings.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrameConfigMap : public QWidget {
    Q_OBJECT
public:
    explicit TFrameConfigMap(QWidget *parent = nullptr);

    void SetValues(const TMapSettings &settings);
    TMapSettings Values() const;

    QLineEdit *EditTileUrl() const { return FTileUrl; }
    QLineEdit *EditAttribution() const { return FAttribution; }
    QCheckBox *CheckGeocoder() const { return FGeocoderOn; }
    QLineEdit *EditGeocoderUrl() const { return FGeocoderUrl; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QGroupBox *FGroupTiles = nullptr;
    QGroupBox *FGroupGeocoder = nullptr;
    QLabel *FLabelTileUrl = nullptr;
    QLabel *FLabelAttribution = nullptr;
    QLabel *FLabelGeocoderUrl = nullptr;
    QLabel *FNote = nullptr;
    QLineEdit *FTileUrl = nullptr;
    QLineEdit *FAttribution = nullptr;
    QCheckBox *FGeocoderOn = nullptr;
    QLineEdit *FGeocoderUrl = nullptr;
    QPushButton *FDefaults = nullptr;
};
