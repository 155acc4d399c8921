/*
 * Builds the firm page, which shows a hint above a form of five line edits, each with a length
 * limit. SetValues copies a TFirmSettings into the edits, and Values reads them back trimmed. The
 * form's row labels are created without text and get it by row index in Retranslate, both at start
 * and on each language change.
 */
#include "frmConfigFirm.h"

#include "zorResources.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The field limits follow the columns the program keeps such details in.
constexpr int NameLength = 255;
constexpr int AddressLength = 255;
constexpr int PhoneLength = 30;
constexpr int EmailLength = 100;
constexpr int TaxIdLength = 30;
} // namespace

TFrameConfigFirm::TFrameConfigFirm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageFirm"));
    // Each edit gets an object name for lookup and a maximum length; QLineEdit also truncates
    // longer text set through SetValues.
    auto edit = [this](const char *name, int length) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(length);
        return e;
    };
    FName = edit("edtFirmName", NameLength);
    FAddress = edit("edtFirmAddress", AddressLength);
    FPhone = edit("edtFirmPhone", PhoneLength);
    FEmail = edit("edtFirmEmail", EmailLength);
    FTaxId = edit("edtFirmTaxId", TaxIdLength);
    FHint = new QLabel(this);
    FHint->setWordWrap(true);
    FForm = new QFormLayout;
    // Rows are added in the same order as the keys in Retranslate, so adding, removing or
    // reordering an edit here needs the same change there.
    for (QLineEdit *e : {FName, FAddress, FPhone, FEmail, FTaxId})
        FForm->addRow(new QLabel(this), e);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FHint);
    layout->addLayout(FForm);
    layout->addStretch(1);
    Retranslate();
}

void TFrameConfigFirm::SetValues(const TFirmSettings &s)
{
    FName->setText(s.NAME);
    FAddress->setText(s.ADDRESS);
    FPhone->setText(s.PHONE);
    FEmail->setText(s.EMAIL);
    FTaxId->setText(s.TAX_ID);
}

TFirmSettings TFrameConfigFirm::Values() const
{
    TFirmSettings s;
    s.NAME = FName->text().trimmed();
    s.ADDRESS = FAddress->text().trimmed();
    s.PHONE = FPhone->text().trimmed();
    s.EMAIL = FEmail->text().trimmed();
    s.TAX_ID = FTaxId->text().trimmed();
    return s;
}

void TFrameConfigFirm::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFrameConfigFirm::Retranslate()
{
    FHint->setText(zorTr("TFormConfigFirm.Hint"));
    const char *const keys[] = {"TFormConfigFirm.Name", "TFormConfigFirm.Address", "TFormConfigFirm.Phone",
                                "TFormConfigFirm.Email", "TFormConfigFirm.TaxId"};
    // Row i takes keys[i], so the form must not have more rows than the five keys.
    for (int i = 0; i < FForm->rowCount(); ++i)
        if (auto *label = qobject_cast<QLabel *>(FForm->itemAt(i, QFormLayout::LabelRole)->widget()))
            label->setText(zorTr(keys[i]));
}
