// Developer tool, not a test: renders the scale dictionary windows with
// data to PNG files for review, in both languages: the scale type list
// with its three grids, the capacity list and the capacity detail (a new
// set and one with three ranges), the lists of sensor types, indicator
// types, statuses, service types and colours, and the attribute list with
// two attributes checked.
// Run it on the offscreen platform or under Xvfb.
//   tremola-screens-scale-dicts OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmScaleAttributeList.h"
#include "frmScaleColorList.h"
#include "frmScaleMeasTypeList.h"
#include "frmScaleSensorTypeList.h"
#include "frmScaleServiceTypeList.h"
#include "frmScaleStatusList.h"
#include "frmScaleTypeList.h"
#include "frmScaleWeightDetail.h"
#include "frmScaleWeightList.h"
#include "modCustomerManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Rows of the scale tests' fixture.
constexpr qint32 ProducerWag = 13;
// These ids are the ones used as the scale type, the kind and the producer when the dictionaries
// are filled below.
constexpr qint32 TypeWpt = 11;
constexpr qint32 KindPlatform = 12;

// The window with its caption written above it (a grab has no title bar).
void Save(QWidget *w, const QString &path)
{
    // Unlike the plain grab, this picture gets a title bar drawn above it, and the window is
    // hidden afterwards.
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    QTest::qWait(100);
    const QPixmap body = w->grab();
    // The bar is one line of the window's font plus 10 px. For example, a 17 px font gives a 27 px
    // bar.
    const int bar = w->fontMetrics().height() + 10;
    // The image is the window's height plus the bar. The window is painted below the bar.
    QImage shot(body.width(), body.height() + bar, QImage::Format_RGB32);
    shot.fill(QColor(0x3C, 0x5A, 0x82));
    QPainter p(&shot);
    p.setPen(Qt::white);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    // The title is inset 8 px on each side, so a long title is clipped 8 px from the right edge.
    p.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(0, bar, body);
    p.end();
    shot.save(path);
    w->hide();
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The default "shots" is relative to the working directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    // Message boxes answer themselves, so no window stops the run waiting for a click.
    zorMessageSeam::SetAutoAnswer(true);
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        auto connection = db.Connect();
        {
            TModuleScaleManager module(*connection);
            TScaleManager manager(module, &ini);
            TModuleCustomerManager customerModule(*connection);
            TCustomerManager producers(TCustomerManager::KindProducers, customerModule);
            // Three kinds are saved under TypeWpt, each passing 0 as its first argument.
            for (const char *name : {"Jednozakresowa", "Dwuzakresowa", "Wielodziałkowa"})
                manager.SaveScaleKind(0, TypeWpt, QString::fromUtf8(name));
            manager.SaveScaleType(0, ProducerWag, QStringLiteral("WPT/H"));
            // The Id of the saved set is kept in three. It is reused for the capacity list and for
            // the second detail window.
            const qint32 three = manager.SaveScaleWeight(0, 1500, 3000, 6000.5).Id;
            // A second set is saved with 0 as its third value, so the list shows one set with
            // three values and one with two.
            manager.SaveScaleWeight(0, 60, 150, 0);
            manager.SaveSensorType(0, QString::fromUtf8("Belka zginana H8C"));
            manager.SaveSensorType(0, QString::fromUtf8("Czujnik kolumnowy ZS"));
            manager.SaveMeasType(0, QString::fromUtf8("Miernik PUE 5"));
            manager.SaveScaleStatus(0, QString::fromUtf8("Wycofana z użytku"));
            manager.SaveServiceType(0, QString::fromUtf8("Naprawa gwarancyjna"));
            manager.SaveServiceType(0, QString::fromUtf8("Wzorcowanie"));
            manager.SaveScaleColour(0, QString::fromUtf8("RAL 7035 jasnoszary"));
            // Language 1 gets the Polish locale and the "pl" suffix, and language 2 gets the UK
            // English locale and "en".
            for (int lang : {1, 2}) {
                TModuleDispacher::SetActiveLanguage(lang);
                // The default locale is set before any window of the pass is built, so numbers and
                // dates in that pass follow it.
                QLocale::setDefault(lang == 1 ? QLocale(QLocale::Polish, QLocale::Poland)
                                              : QLocale(QLocale::English, QLocale::UnitedKingdom));
                const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
                {
                    // Each window lives in its own block. It is destroyed before the next one is
                    // made, and later windows see the rows as they stand.
                    TFormScaleTypeList w(false, ProducerWag, TypeWpt, KindPlatform, &manager, &producers, nullptr);
                    Save(&w, out + QStringLiteral("/scale-type-list-%1.png").arg(suffix));
                }
                {
                    TFormScaleWeightList w(true, three, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/capacity-list-%1.png").arg(suffix));
                }
                {
                    // This detail is opened with no set, giving the "new" picture.
                    TFormScaleWeightDetail d(&manager, nullptr);
                    Save(&d, out + QStringLiteral("/capacity-detail-new-%1.png").arg(suffix));
                }
                {
                    // This detail is opened on the stored set with its three values, 1500, 3000
                    // and 6000.5.
                    TFormScaleWeightDetail d(&manager, nullptr, three, 1500, 3000, 6000.5);
                    Save(&d, out + QStringLiteral("/capacity-detail-%1.png").arg(suffix));
                }
                {
                    TFormScaleSensorTypeList w(false, 11, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/sensor-type-list-%1.png").arg(suffix));
                }
                {
                    TFormScaleMeasTypeList w(false, 11, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/indicator-type-list-%1.png").arg(suffix));
                }
                {
                    TFormScaleStatusList w(true, 11, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/status-list-%1.png").arg(suffix));
                }
                {
                    TFormScaleServiceTypeList w(false, 0, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/service-type-list-%1.png").arg(suffix));
                }
                {
                    TFormScaleColorList w(false, 11, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/colour-list-%1.png").arg(suffix));
                }
                {
                    // The attributes with ids 11 and 13 are passed in as the checked ones.
                    TFormScaleAttributeList w(&manager, {11, 13}, nullptr);
                    Save(&w, out + QStringLiteral("/attribute-list-%1.png").arg(suffix));
                }
            }
        }
        // The connection is released before the database is dropped.
        connection.reset();
        db.Drop();
    } catch (const TFbError &e) {
        // Only TFbError is caught. It ends the run with exit code 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
