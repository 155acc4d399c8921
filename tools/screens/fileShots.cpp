// Developer tool, not a test: renders the stored-file windows with data to
// PNG files for review, in both languages: the file type list opened by
// Ctrl+F and its detail, the file detail for a new and a stored file, the
// path window, the files panel of a scale holding three files (a PDF, a
// photo and a text protocol), and the two questions about an edited file
// (before another is opened, and the leftover offered at the next start).
// Run it on the offscreen platform or under Xvfb.
//   tremola-screens-files OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmFileDetail.h"
#include "frmFilePathDetail.h"
#include "frmFileTypeDetail.h"
#include "frmFileTypeList.h"
#include "frmFilesPanel.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modScale.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorFileDictActions.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
// Builds a local database from the schema and a scale fixture script, then stores five file types
// and three documents for one scale. Then, in each of two languages, it opens a series of windows
// and saves a PNG of each to the output folder. They are the file type list reached through its
// shortcut, the type and file detail windows, the path window, the files panel and two question
// boxes. The settings file and XDG_DATA_HOME both point into a temporary folder created for the
// run. Save shows, settles, grabs and hides each widget. Scale is the id of the fixture scale that
// owns every stored file.
constexpr qint32 Scale = 11;

void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    QTest::qWait(100);
    w->grab().save(path);
    w->hide();
}

// A one-page PDF saying the text.
QByteArray Pdf(const QByteArray &text)
{
    // The content stream draws the text in font F1 at size 18, starting 72 points right of and 720
    // points up from the page's lower-left corner.
    const QByteArray stream = "BT /F1 18 Tf 72 720 Td (" + text + ") Tj ET";
    // Object n in the file is objects[n - 1], so the references 2 0 R, 3 0 R, 4 0 R and 5 0 R
    // depend on this order.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is taken before the object is appended, because that offset is
        // what its cross-reference entry records.
        offsets.append(int(pdf.size()));
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    // The table starts at object 0, the free list head, so its count is objects.size() + 1, which
    // is 6 here. Each entry is a 10-digit offset, a 5-digit generation and a letter.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // startxref holds the byte offset of the xref keyword, recorded before the table was appended.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tremola-screens-files OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir tmp;
    // The update folder and settings of this run only.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("data"))));
    zorPaths::EnsureDataFolders();
    const QString settings = tmp.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    try {
        TFbConnection::PrepareEmbeddedEngine();
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        auto c = db.Connect();
        {
            TModuleFileManager module(*c);
            TFileManager files(module, &ini);
            // FileOpener is replaced with a stub that accepts any path and returns true.
            files.FileOpener = [](const QString &) { return true; };
            TModuleScaleManager scaleModule(*c);
            TScale scale(scaleModule, Scale);

            qint32 certificate = 0;
            qint32 photo = 0;
            qint32 protocol = 0;
            // The ids of three types are picked out by name for the documents below. The other two
            // types are saved only so the list has more rows.
            for (const char *t : {"Instrukcja obsługi", "Protokół", "Rysunek techniczny", "Świadectwo", "Zdjęcie"}) {
                const TOutcome o = files.SaveFileType(0, QString::fromUtf8(t));
                const QString name = QString::fromUtf8(t);
                if (name == QStringLiteral("Świadectwo"))
                    certificate = o.Id;
                else if (name == QStringLiteral("Zdjęcie"))
                    photo = o.Id;
                else if (name == QStringLiteral("Protokół"))
                    protocol = o.Id;
            }
            // Three documents of the scale, as a firm keeps them.
            QDir docs(tmp.filePath(QStringLiteral("Dokumenty")));
            // mkpath(".") creates the Dokumenty folder itself, with any missing parents.
            docs.mkpath(QStringLiteral("."));
            const QString pdf = docs.filePath(QStringLiteral("Świadectwo legalizacji 2024.pdf"));
            Write(pdf, Pdf("Swiadectwo legalizacji wagi SN-001"));
            const QString jpg = docs.filePath(QStringLiteral("Zdjęcie wagi na placu.jpg"));
            // A 640 by 480 picture with a blue fill, a grey band and centred white text, saved as
            // JPEG at quality 85.
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(QColor(0x4a, 0x7a, 0x9c));
            {
                QPainter p(&image);
                p.fillRect(80, 300, 480, 60, QColor(0x9a, 0x9a, 0x9a));
                p.setPen(Qt::white);
                p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Waga samochodowa WPT"));
            }
            image.save(jpg, "JPG", 85);
            const QString txt = docs.filePath(QStringLiteral("Protokół z przeglądu.txt"));
            Write(txt, QStringLiteral("Protokół z przeglądu okresowego wagi SN-001.\nStan: sprawna.\n").toUtf8());
            // Each entry points at one of the path strings above, which all live to the end of
            // this block.
            const struct {
                const QString *Path;
                qint32 Type;
                const char *Note;
            } documents[] = {
                {&pdf, certificate, "Ważne do końca 2026 roku"},
                {&jpg, photo, "Waga po montażu, widok od bramy"},
                {&txt, protocol, "Przegląd okresowy, bez uwag"},
            };
            qint32 pdfId = 0;
            for (const auto &d : documents) {
                TFileRecord r;
                r.Path = *d.Path;
                r.FileTypeId = d.Type;
                r.Description = QString::fromUtf8(d.Note);
                const qint32 id = files.SaveScaleFile(r, Scale).Id;
                // Only the first saved id, the PDF's, is kept. It is given to the path window and
                // passed to the panel's Reload.
                if (!pdfId)
                    pdfId = id;
            }
            // LoadFiles fills scale.Files, which the edit detail below reads through first(). That
            // call requires the list not to be empty.
            scale.LoadFiles();

            for (int lang : {TModuleDispacher::Polish, TModuleDispacher::English}) {
                TModuleDispacher::SetActiveLanguage(lang);
                const QString suffix = lang == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en");
                auto shot = [&](QWidget *w, const char *name) {
                    Save(w, out + QStringLiteral("/%1-%2.png").arg(QLatin1String(name), suffix));
                };
                {
                    // Ctrl+F in the main window opens the list.
                    QWidget main;
                    main.resize(300, 200);
                    CreateAkcTabFileTypes(&main, &files);
                    main.show();
                    (void)QTest::qWaitForWindowExposed(&main);
                    main.activateWindow();
                    // The timer is queued before the key click, so it still fires if the shortcut
                    // opens the list with its own event loop. After 200 ms it grabs the current
                    // Instance and rejects it.
                    QTimer::singleShot(200, [&] {
                        if (TFormFileTypeList *w = TFormFileTypeList::Instance()) {
                            w->grab().save(out + QStringLiteral("/file-type-list-%1.png").arg(suffix));
                            w->reject();
                        }
                    });
                    QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier);
                }
                {
                    TFormFileTypeDetail d(&files, nullptr);
                    shot(&d, "file-type-detail-new");
                    TFormFileTypeDetail e(&files, nullptr, photo, QStringLiteral("Zdjęcie"));
                    shot(&e, "file-type-detail-edit");
                }
                {
                    TFormFileDetail d(files, TFileOwner::Scale, Scale, nullptr, nullptr);
                    d.resize(520, 340);
                    shot(&d, "file-detail-new");
                    // The edit window gets a pointer to the first loaded file of the scale.
                    TFormFileDetail e(files, TFileOwner::Scale, Scale, &scale.Files.first(), nullptr);
                    e.resize(520, 340);
                    shot(&e, "file-detail-edit");
                }
                {
                    TFormFilePathDetail d(files, pdfId, pdf, nullptr);
                    shot(&d, "file-path");
                }
                {
                    TFilesPanel p(files, TFileOwner::Scale, Scale, nullptr);
                    // ReadFiles is how the panel gets its rows. Here it reloads the scale's files
                    // into the list and returns whether that read succeeded.
                    p.ReadFiles = [&](QList<TZorFile> &list) {
                        const bool read = scale.LoadFiles();
                        list = scale.Files;
                        return read;
                    };
                    p.Reload(pdfId);
                    p.resize(900, 260);
                    // The file is opened before the shot so that the panel shows the state that
                    // follows an open.
                    p.ActOpen()->trigger(); // "Update" follows an open
                    shot(&p, "files-panel");
                    // Drops the file opened for the shot before the next language pass.
                    files.DiscardOpenedFile();
                }
                {
                    // Both questions are built directly from the file detail texts and a file
                    // name. Only the leftover question gets a third answer; the other one gets an
                    // empty third text.
                    TFormAppMessages q(
                        TMessageFace::Question,
                        zorFormat(strtxtFileDetail_026, QStringLiteral("Świadectwo legalizacji 2024.pdf")));
                    q.SetThreeAnswers(strtxtFileDetail_028, strtxtFileDetail_029, QString());
                    shot(&q, "edited-file-question");
                    TFormAppMessages l(TMessageFace::Question,
                                       zorFormat(strtxtFileDetail_027, QStringLiteral("Protokół z przeglądu.txt")));
                    l.SetThreeAnswers(strtxtFileDetail_028, strtxtFileDetail_029, strtxtFileDetail_030);
                    shot(&l, "leftover-file-question");
                }
            }
        }
        // The connection is released inside the try block, before db goes out of scope.
        c.reset();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
