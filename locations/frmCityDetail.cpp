/*
 * The city detail window is TFormDictDetail with latitude and longitude edits added below the
 * name. TCitySource passes every save to the location manager together with the region id fixed at
 * construction. SaveEntry turns the two extra values into an optional position. CheckExtraFields
 * rejects a position that is half-filled or out of range, and ExtraValues turns the edits into the
 * two-value list that SaveEntry reads.
 */
#include "frmCityDetail.h"

#include "frmAppMessages.h"
#include "modLocationManager.h"
#include "zorDictSource.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {
class TCitySource : public TDictSource {
public:
    // parentId goes to SaveCity on every save. It is a region for a new city and 0 for an existing
    // one.
    TCitySource(TLocationManager *manager, qint32 parentId) : FManager(manager), FParentId(parentId) {}
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveCity(id, FParentId, name);
    }
    // extra: latitude and longitude, or two invalid values for none.
    TOutcome SaveEntry(qint32 id, const QString &name, const QString &, const QVariantList &extra) override
    {
        std::optional<QPointF> position;
        // A position is saved only when both values are present and valid. The two empty variants
        // from ExtraValues give nullopt, so the city is saved without a position.
        if (extra.size() == 2 && extra.at(0).isValid() && extra.at(1).isValid())
            position = QPointF(extra.at(0).toDouble(), extra.at(1).toDouble());
        return FManager->SaveCity(id, FParentId, name, position);
    }
    qint32 LastId() const override { return FManager->LastCityId; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TLocationManager *FManager;
    qint32 FParentId;
};
} // namespace

const TDictKind &TFormCityDetail::Kind()
{
    static const TDictKind kind{
        .DetailWindow = "TFormCityDetail",
        .EntityCode = enCity,
        .NameMaxLength = TLocationManager::CityNameLength,
        .AddTitle = &strtxtCustomerAddress_014,
        .EditTitle = &strtxtCustomerAddress_015,
        .NameMissing = &strtxtCustomerAddress_013,
        .NameExists = &strtxtCustomerAddress_012,
        .ExistsOnAnyFailure = false,
    };
    return kind;
}

TFormCityDetail::TFormCityDetail(TLocationManager *manager, QObject *receiver, qint32 parentId, qint32 id,
                                 const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), std::make_shared<TCitySource>(manager, parentId), receiver, id, name, QString(), parent)
{
    FLat = new QLineEdit(this);
    FLat->setObjectName(QStringLiteral("edtLatitude"));
    FLon = new QLineEdit(this);
    FLon->setObjectName(QStringLiteral("edtLongitude"));
    // Twelve characters are enough for "-180.000000", which has 11.
    for (QLineEdit *e : {FLat, FLon})
        e->setMaxLength(12);
    FLabelLat = new QLabel(this);
    FLabelLon = new QLabel(this);
    Form()->addRow(FLabelLat, FLat);
    Form()->addRow(FLabelLon, FLon);
    // Only an existing city can have a stored position. It is shown with six decimals, so 52.2297
    // appears as "52.229700".
    if (id > 0)
        if (const std::optional<QPointF> p = manager->CityPosition(id)) {
            FLat->setText(QString::number(p->x(), 'f', 6));
            FLon->setText(QString::number(p->y(), 'f', 6));
        }
    Input()->SetNext(EditName(), nullptr);
    Input()->AddField(FLat);
    // The coordinate edits join the form's input chain after the name edit.
    Input()->AddField(FLon);
    Retranslate();
}

namespace {
// A coordinate typed with a point or a comma; none for an empty text.
std::optional<double> Coordinate(const QString &text, double limit, bool *ok)
{
    // A comma counts as a decimal point, so " 52,5 " becomes "52.5". An empty text sets ok to
    // true, so an empty field is not an error by itself.
    const QString t = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    *ok = true;
    if (t.isEmpty())
        return std::nullopt;
    const double v = t.toDouble(ok);
    *ok = *ok && qAbs(v) <= limit;
    return v;
}
} // namespace

bool TFormCityDetail::CheckExtraFields()
{
    bool okLat = false, okLon = false;
    const std::optional<double> lat = Coordinate(FLat->text(), 90, &okLat);
    const std::optional<double> lon = Coordinate(FLon->text(), 180, &okLon);
    // The input passes when both texts parse within their limits and are either both filled or
    // both empty. Latitude "52.1" with an empty longitude fails.
    if (okLat && okLon && lat.has_value() == lon.has_value())
        return true;
    ShowWarningMessage(zorTr("TFormCityDetail.BadPosition"));
    // Focus goes to latitude when it is bad, or when it is empty while longitude is filled.
    // Otherwise it goes to longitude: a good latitude with longitude "abc" focuses longitude.
    SafeSetFocus(!okLat || (!lat && lon) ? FLat : FLon);
    return false;
}

QVariantList TFormCityDetail::ExtraValues() const
{
    // The ok flag is not checked here, so the values are only as good as CheckExtraFields made
    // them.
    bool ok = false;
    const std::optional<double> lat = Coordinate(FLat->text(), 90, &ok);
    const std::optional<double> lon = Coordinate(FLon->text(), 180, &ok);
    // If either coordinate is missing, two empty variants are returned, which SaveEntry reads as
    // no position.
    if (!lat || !lon)
        return {QVariant(), QVariant()};
    return {*lat, *lon};
}

void TFormCityDetail::changeEvent(QEvent *e)
{
    TFormDictDetail::changeEvent(e);
    // Retranslation is skipped until the edits and labels exist.
    if (e->type() == QEvent::LanguageChange && FLat)
        Retranslate();
}

void TFormCityDetail::Retranslate()
{
    FLabelLat->setText(zorTr("TFormCityDetail.Latitude"));
    FLabelLon->setText(zorTr("TFormCityDetail.Longitude"));
    for (QLineEdit *e : {FLat, FLon})
        e->setToolTip(zorTr("TFormCityDetail.PositionHint"));
}
