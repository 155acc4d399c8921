#pragma once
// The backups page of the settings window: the backup folder (empty: the
// default one in the data folder), how many backups are kept, and the age
// after which closing the program backs up a local database.

#include "zorBackupSettings.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFrameConfigBackup : public QWidget {
    Q_OBJECT
public:
    explicit TFrameConfigBackup(QWidget *parent = nullptr);

    void SetValues(const TBackupSettings &settings);
    TBackupSettings Values() const;

    QLineEdit *EditFolder() const { return FFolder; }
    QSpinBox *SpinKeepCount() const { return FKeepCount; }
    QSpinBox *SpinAutoAge() const { return FAutoAge; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QGroupBox *FGroup = nullptr;
    QLabel *FLabelFolder = nullptr;
    QLabel *FLabelKeepCount = nullptr;
    QLabel *FLabelAutoAge = nullptr;
    QLabel *FNote = nullptr;
    QLineEdit *FFolder = nullptr;
    QPushButton *FBrowse = nullptr;
    QSpinBox *FKeepCount = nullptr;
    QSpinBox *FAutoAge = nullptr;
    QPushButton *FDefaults = nullptr;
};
