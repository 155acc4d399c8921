/*
 * Builds the backups page, which holds a folder edit with a browse button, spin boxes for the
 * number of kept backups and the auto-backup age, a note and a defaults button. SetValues and
 * Values convert between these controls and a TBackupSettings: the folder is shown with native
 * separators and read back with forward ones. A default-constructed TBackupSettings fills the page
 * at start and again whenever the defaults button is pressed. All texts come from zorTr and are
 * set again on each language change.
 */
#include "frmConfigBackup.h"

#include "zorResources.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFrameConfigBackup::TFrameConfigBackup(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageBackup"));
    FGroup = new QGroupBox(this);
    FFolder = new QLineEdit(FGroup);
    FFolder->setObjectName(QStringLiteral("edtBackupFolder"));
    // The placeholder shows only while the edit is empty, which is how an empty folder, meaning
    // the default, appears on screen.
    FFolder->setPlaceholderText(QDir::toNativeSeparators(zorBackupSettings::DefaultFolder()));
    FBrowse = new QPushButton(FGroup);
    connect(FBrowse, &QPushButton::clicked, this, [this] {
        const QString start =
            FFolder->text().trimmed().isEmpty() ? zorBackupSettings::DefaultFolder() : FFolder->text();
        const QString chosen = QFileDialog::getExistingDirectory(this, FLabelFolder->text(), start);
        // A cancelled chooser returns an empty string, so the edit keeps its current text.
        if (!chosen.isEmpty())
            FFolder->setText(QDir::toNativeSeparators(chosen));
    });
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(FFolder, 1);
    folderRow->addWidget(FBrowse);
    FKeepCount = new QSpinBox(FGroup);
    FKeepCount->setObjectName(QStringLiteral("spnBackupKeep"));
    // QSpinBox clamps any value outside these zorBackup limits, including values passed in through
    // SetValues.
    FKeepCount->setRange(zorBackup::MinKeepCount, zorBackup::MaxKeepCount);
    FAutoAge = new QSpinBox(FGroup);
    FAutoAge->setObjectName(QStringLiteral("spnBackupAge"));
    FAutoAge->setRange(zorBackup::MinAutoAgeDays, zorBackup::MaxAutoAgeDays);
    FLabelFolder = new QLabel(FGroup);
    FLabelKeepCount = new QLabel(FGroup);
    FLabelAutoAge = new QLabel(FGroup);
    FLabelAutoAge->setWordWrap(true);
    FNote = new QLabel(FGroup);
    FNote->setWordWrap(true);
    auto *form = new QFormLayout(FGroup);
    form->addRow(FLabelFolder, folderRow);
    form->addRow(FLabelKeepCount, FKeepCount);
    form->addRow(FLabelAutoAge, FAutoAge);
    form->addRow(FNote);

    FDefaults = new QPushButton(this);
    connect(FDefaults, &QPushButton::clicked, this, [this] { SetValues(TBackupSettings()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FGroup);
    layout->addWidget(FDefaults, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The page starts from defaults, so Values returns default settings until the owner calls
    // SetValues.
    SetValues(TBackupSettings());
    Retranslate();
}

void TFrameConfigBackup::SetValues(const TBackupSettings &settings)
{
    FFolder->setText(QDir::toNativeSeparators(settings.FOLDER));
    FKeepCount->setValue(settings.KEEP_COUNT);
    FAutoAge->setValue(settings.AUTO_AGE_DAYS);
}

TBackupSettings TFrameConfigBackup::Values() const
{
    TBackupSettings s;
    // The text is trimmed and converted to forward slashes; a blank edit gives an empty FOLDER,
    // which stands for the default folder.
    s.FOLDER = QDir::fromNativeSeparators(FFolder->text().trimmed());
    s.KEEP_COUNT = FKeepCount->value();
    s.AUTO_AGE_DAYS = FAutoAge->value();
    return s;
}

void TFrameConfigBackup::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFrameConfigBackup::Retranslate()
{
    FGroup->setTitle(zorTr("TFormConfigBackup.Group"));
    FLabelFolder->setText(zorTr("TFormConfigBackup.Folder"));
    FBrowse->setText(zorTr("TFormConfigBackup.Browse"));
    FLabelKeepCount->setText(zorTr("TFormConfigBackup.KeepCount"));
    FLabelAutoAge->setText(zorTr("TFormConfigBackup.AutoAge"));
    FNote->setText(zorTr("TFormConfigBackup.Note"));
    FDefaults->setText(zorTr("TFormConfigBackup.Defaults"));
}
