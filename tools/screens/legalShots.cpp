// Developer tool, not a test: renders the legal verification windows with
// data to PNG files for review, in both languages: the legal type list and
// its detail with the expiry example, the verification window for a new
// verification and another author's one (read-only), and the legal tab
// panel of a scale with three verifications, one selected.
// Run it on the offscreen platform or under Xvfb.
//   tremola-screens-legal OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmScaleLegalDetail.h"
#include "frmScaleLegalPanel.h"
#include "frmScaleLegalTypeDetail.h"
#include "frmScaleLegalTypeList.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorClock.h"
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
constexpr qint32 Scale = 11;
// Type and user ids below are rows of that fixture. The users themselves are built in memory by
// User.
constexpr qint32 UserJan = 11;  // a user
constexpr qint32 UserAnna = 12; // a service technician
// Legal type ids from the fixture, used both for saved verifications and for the type windows.
constexpr qint32 LegalFirst = 11;
constexpr qint32 LegalSecond = 12;

// The window with its caption written above it (a grab has no title bar).
void Save(QWidget *w, const QString &path)
{
    // After the grab, a band is drawn above the picture with the window title in bold white on
    // dark blue. The band is the font's line height plus 10 px, e.g. 17 + 10 = 27 px. The text
    // keeps an 8 px margin on each side.
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    QTest::qWait(100);
    const QPixmap body = w->grab();
    const int bar = w->fontMetrics().height() + 10;
    QImage shot(body.width(), body.height() + bar, QImage::Format_RGB32);
    shot.fill(QColor(0x3C, 0x5A, 0x82));
    QPainter p(&shot);
    p.setPen(Qt::white);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(0, bar, body);
    p.end();
    shot.save(path);
    w->hide();
    std::printf("%s\n", qPrintable(path));
}

// Builds an active user in memory only, without reading or writing the database.
TUser User(qint32 id, qint32 type, const char *first, const char *last)
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.FirstName = QString::fromUtf8(first);
    u.LastName = QString::fromUtf8(last);
    u.Active = 1;
    return u;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    // Message windows raised by the forms are answered automatically, so no dialog waits for a
    // person.
    zorMessageSeam::SetAutoAnswer(true);
    // Any TFbError from setup, saves or the drop is printed, and the program exits with 1.
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        // The fixture supplies the scale, the users and the first two legal types.
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        auto connection = db.Connect();
        {
            TModuleScaleManager module(*connection);
            TScaleManager manager(module, &ini);
            TEventManager events(*connection, &ini);
            const TUser jan = User(UserJan, utUser, "Jan", "Kowalski");
            const TUser anna = User(UserAnna, utServiceTechnician, "Anna", "Nowak");
            // An id of 0 creates a new type. Only the id of this first new type is kept, for the
            // third verification.
            const qint32 yearly = manager.SaveLegalType(0, QString::fromUtf8("Sprawdzenie roczne"), 12, 5).Id;
            manager.SaveLegalType(0, QString::fromUtf8("Legalizacja WE"), 24, 4);
            manager.SaveLegalType(0, QString::fromUtf8("Legalizacja po naprawie"), 13, 2);

            TScale scale(module, Scale);
            // Saves a finished verification of the scale and returns its id. The end time goes
            // before the start time because that is SaveLegalisation's argument order.
            const auto legal = [&](qint32 type, const QDateTime &start, const QDateTime &stop, const TUser &author,
                                   const QList<qint32> &people, const char *order, const char *note) {
                return scale
                    .SaveLegalisation(0, type, people, QString::fromUtf8(order), QString::fromUtf8(note), stop, start,
                                      author.Id, zorEventStatus::Finished)
                    .Id;
            };
            legal(LegalFirst, QDateTime(QDate(2021, 4, 12), QTime(9, 0)), QDateTime(QDate(2023, 5, 31), QTime(23, 59)),
                  jan, {UserJan}, "ZL/14/2021", "Legalizacja pierwotna po montażu.");
            // Kept because its author is Anna while the windows open as Jan. The read-only window
            // and the panel selection both use it.
            const qint32 second =
                legal(LegalSecond, QDateTime(QDate(2023, 5, 22), QTime(8, 30)),
                      QDateTime(QDate(2024, 5, 26), QTime(23, 59)), anna, {UserAnna, UserJan}, "ZL/31/2023",
                      "Plomby nałożone, cechy legalizacyjne na tabliczce. Następna legalizacja przed końcem maja.");
            legal(yearly, QDateTime(QDate(2024, 5, 20), QTime(10, 0)), QDateTime(QDate(2025, 12, 31), QTime(23, 59)),
                  anna, {UserAnna}, "ZL/22/2024", "");
            // Loaded after all three saves, so the scale's list holds every one of them.
            scale.LoadLegalisations();

            // Holds the clock fixed until the end of the block, so expiry and due states shown by
            // the windows come out the same on every run.
            const zorClock::TFixedScope clock(QDateTime(QDate(2026, 3, 10), QTime(10, 15)));
            for (int lang : {1, 2}) {
                TModuleDispacher::SetActiveLanguage(lang);
                const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
                {
                    TFormScaleLegalTypeList w(true, LegalSecond, &manager, nullptr);
                    Save(&w, out + QStringLiteral("/legal-type-list-%1.png").arg(suffix));
                }
                {
                    // Existing type 12 with a name and two numbers passed in directly rather than
                    // read from the database.
                    TFormScaleLegalTypeDetail d(&manager, nullptr, LegalSecond, QStringLiteral("Legalizacja ponowna"),
                                                12, 3);
                    Save(&d, out + QStringLiteral("/legal-type-detail-%1.png").arg(suffix));
                }
                {
                    // With no id given, the form is for a new type.
                    TFormScaleLegalTypeDetail d(&manager, nullptr);
                    Save(&d, out + QStringLiteral("/legal-type-detail-new-%1.png").arg(suffix));
                }
                {
                    TFormScaleLegalDetail d(scale, manager, events, jan, nullptr);
                    Save(&d, out + QStringLiteral("/legal-detail-new-%1.png").arg(suffix));
                }
                {
                    // Opening another author's verification as Jan gives the read-only view.
                    TFormScaleLegalDetail d(scale, manager, events, jan, nullptr, second);
                    Save(&d, out + QStringLiteral("/legal-detail-readonly-%1.png").arg(suffix));
                }
                {
                    TScaleLegalPanel panel(scale, manager, events, jan, nullptr);
                    panel.resize(760, 460);
                    panel.SelectLegal(second);
                    Save(&panel, out + QStringLiteral("/legal-panel-%1.png").arg(suffix));
                    // Id 0 leaves no verification selected, for the panel's empty state.
                    panel.SelectLegal(0);
                    Save(&panel, out + QStringLiteral("/legal-panel-none-%1.png").arg(suffix));
                }
            }
        }
        // The connection is released before the test database is dropped.
        connection.reset();
        db.Drop();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
