/*
 * Builds the map settings page as two group boxes, one for tiles and one for the geocoder, plus a
 * button that refills the fields from a default-constructed TMapSettings. SetValues copies a
 * settings value into the widgets, and Values reads them back into a fresh TMapSettings. Labels
 * and titles are set only in Retranslate, which runs at the end of the constructor and again on
 * each language change, so every widget must exist before it is first called.
 */
#include "frmConfigMap.h"

#include "zorResources.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrameConfigMap::TFrameConfigMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageMap"));
    FGroupTiles = new QGroupBox(this);
    FTileUrl = new QLineEdit(FGroupTiles);
    FTileUrl->setObjectName(QStringLiteral("edtTileUrl"));
    FAttribution = new QLineEdit(FGroupTiles);
    FAttribution->setObjectName(QStringLiteral("edtTileAttribution"));
    FLabelTileUrl = new QLabel(FGroupTiles);
    FLabelAttribution = new QLabel(FGroupTiles);
    auto *tiles = new QFormLayout(FGroupTiles);
    tiles->addRow(FLabelTileUrl, FTileUrl);
    tiles->addRow(FLabelAttribution, FAttribution);

    FGroupGeocoder = new QGroupBox(this);
    FGeocoderOn = new QCheckBox(FGroupGeocoder);
    FGeocoderOn->setObjectName(QStringLiteral("chkGeocoderOn"));
    FGeocoderUrl = new QLineEdit(FGroupGeocoder);
    FGeocoderUrl->setObjectName(QStringLiteral("edtGeocoderUrl"));
    FLabelGeocoderUrl = new QLabel(FGroupGeocoder);
    FNote = new QLabel(FGroupGeocoder);
    FNote->setWordWrap(true);
    auto *geocoder = new QFormLayout(FGroupGeocoder);
    geocoder->addRow(FGeocoderOn);
    geocoder->addRow(FLabelGeocoderUrl, FGeocoderUrl);
    geocoder->addRow(FNote);
    connect(FGeocoderOn, &QCheckBox::toggled, FGeocoderUrl, &QWidget::setEnabled);

    FDefaults = new QPushButton(this);
    // Resets the edits only; nothing is stored until a caller reads Values().
    connect(FDefaults, &QPushButton::clicked, this, [this] { SetValues(TMapSettings()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FGroupTiles);
    layout->addWidget(FGroupGeocoder);
    layout->addWidget(FDefaults, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // Starts from the defaults so the page is filled before a caller supplies saved settings.
    SetValues(TMapSettings());
    Retranslate();
}

void TFrameConfigMap::SetValues(const TMapSettings &settings)
{
    FTileUrl->setText(settings.TILE_URL);
    FAttribution->setText(settings.TILE_ATTRIBUTION);
    FGeocoderOn->setChecked(settings.GEOCODER_ON);
    FGeocoderUrl->setText(settings.GEOCODER_URL);
    // Needed because setChecked emits toggled only when the state changes, so the connection in
    // the constructor would not run if the box already had this state.
    FGeocoderUrl->setEnabled(settings.GEOCODER_ON);
}

TMapSettings TFrameConfigMap::Values() const
{
    // Starts from defaults; e.g. an attribution field holding only spaces trims to empty, so s
    // keeps the default attribution rather than a blank one.
    TMapSettings s;
    // An emptied field goes back to its default.
    if (!FTileUrl->text().trimmed().isEmpty())
        s.TILE_URL = FTileUrl->text().trimmed();
    if (!FAttribution->text().trimmed().isEmpty())
        s.TILE_ATTRIBUTION = FAttribution->text().trimmed();
    // The checkbox has no empty state, so it is always taken as shown.
    s.GEOCODER_ON = FGeocoderOn->isChecked();
    if (!FGeocoderUrl->text().trimmed().isEmpty())
        s.GEOCODER_URL = FGeocoderUrl->text().trimmed();
    return s;
}

void TFrameConfigMap::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    // The base handler still runs for every event type, language change included.
    QWidget::changeEvent(e);
}

void TFrameConfigMap::Retranslate()
{
    FGroupTiles->setTitle(zorTr("TFormConfigMap.Tiles"));
    FLabelTileUrl->setText(zorTr("TFormConfigMap.TileUrl"));
    FLabelAttribution->setText(zorTr("TFormConfigMap.TileAttribution"));
    FGroupGeocoder->setTitle(zorTr("TFormConfigMap.Geocoder"));
    FGeocoderOn->setText(zorTr("TFormConfigMap.GeocoderOn"));
    FLabelGeocoderUrl->setText(zorTr("TFormConfigMap.GeocoderUrl"));
    FNote->setText(zorTr("TFormConfigMap.GeocoderNote"));
    FDefaults->setText(zorTr("TFormConfigMap.Defaults"));
}
