#pragma once
// The detail window of a city: its name and, optionally, its position on
// the map (latitude and longitude in degrees, both or neither), so that
// towns a firm adds can be placed on the user map.
// parentId: the region of a new city; an existing city is opened
// with 0 and keeps its own.

#include "frmDictDetail.h"

class QLabel;
class QLineEdit;
class TLocationManager;

class TFormCityDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();

    TFormCityDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id = 0,
                    const QString &name = QString(), QWidget *parent = nullptr);

    QLineEdit *EditLatitude() const { return FLat; }
    QLineEdit *EditLongitude() const { return FLon; }

protected:
    bool CheckExtraFields() override;
    QVariantList ExtraValues() const override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QLabel *FLabelLat = nullptr;
    QLabel *FLabelLon = nullptr;
    QLineEdit *FLat = nullptr;
    QLineEdit *FLon = nullptr;
};
