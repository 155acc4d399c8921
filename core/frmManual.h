#pragma once
// The help window: the user manual shipped with the program as HTML pages,
// one folder per language ("pl", "en") in the program's "manual" folder.
// A contents list read from the index page, links between chapters,
// back and forward, and a button that opens the current page with the
// desktop's own handler. Works offline and without a web browser.

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAction;
class QListWidget;
class QToolBar;

// The text view of the manual: a page that does not exist is answered by a
// page naming the missing file, never by an empty view.
class TManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
    // The page shown for a missing file.
    static QString MissingPageHtml(const QString &filePath);
};

class TFormManual : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "FormManual";
    static constexpr const char *IndexPage = "index.html";

    // `language` 1 Polish, 2 English.
    explicit TFormManual(int language, QWidget *parent = nullptr);

    // The program's "manual" folder (empty when there is none); tests
    // point it elsewhere with FolderOverride.
    static QString ManualFolder();
    static QString FolderOverride;
    // The folder of one language's manual, whether or not it exists.
    static QString LanguageFolder(int language);
    static QString LanguageCode(int language);
    // True when that language's index page exists.
    static bool IsAvailable(int language);
    // How the "open outside" button hands a page to the desktop; tests
    // replace it.
    static std::function<bool(const QUrl &)> OpenExternally;

    int Language() const { return FLanguage; }
    // Shows a page of the manual by its file name ("index.html").
    void ShowPage(const QString &fileName);
    QUrl CurrentPage() const;

    TManualBrowser *Browser() const { return FBrowser; }
    QListWidget *Contents() const { return FContents; }
    QAction *ActionBack() const { return FBack; }
    QAction *ActionForward() const { return FForward; }
    QAction *ActionHome() const { return FHome; }
    QAction *ActionOpenOutside() const { return FOpenOutside; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void ReadContents();
    void MarkCurrentChapter();
    void Retranslate();

    int FLanguage;
    QString FFolder;
    TManualBrowser *FBrowser = nullptr;
    QListWidget *FContents = nullptr;
    QToolBar *FBar = nullptr;
    QAction *FBack = nullptr;
    QAction *FForward = nullptr;
    QAction *FHome = nullptr;
    QAction *FOpenOutside = nullptr;
};
