/*
 * Shows the user manual, a set of local HTML pages in one language's folder, in a window with a
 * chapter list beside a text browser. The folder is fixed at construction from ManualFolder and
 * the language code. The chapter list is built by scanning the index page for links. Every page
 * change, whether from the list, a link, the buttons or history, goes through the browser's
 * source, and its sourceChanged signal then marks the matching chapter and sets the window title.
 */
#include "frmManual.h"

#include "zorPaths.h"
#include "zorResources.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

QString TFormManual::FolderOverride;
// The default hands the URL to the desktop's handler. As a plain static std::function it can be
// replaced or emptied, which is why the button checks it before calling.
std::function<bool(const QUrl &)> TFormManual::OpenExternally = [](const QUrl &url) {
    return QDesktopServices::openUrl(url);
};

QString TManualBrowser::MissingPageHtml(const QString &filePath)
{
    // Both the translated heading and the path are HTML-escaped, so a path holding characters such
    // as < or & shows as text instead of becoming markup.
    return QStringLiteral("<html><body><h2>%1</h2><p><tt>%2</tt></p></body></html>")
        .arg(zorTr("TFormManual.MissingPage").toHtmlEscaped(), QDir::toNativeSeparators(filePath).toHtmlEscaped());
}

QVariant TManualBrowser::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::HtmlResource && (name.isLocalFile() || name.isRelative())) {
        const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
        const QString path = resolved.toLocalFile();
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            return MissingPageHtml(path);
    }
    return QTextBrowser::loadResource(type, name);
}

QString TFormManual::ManualFolder()
{
    return FolderOverride.isEmpty() ? zorPaths::ProgramFolder(QStringLiteral("manual")) : FolderOverride;
}

QString TFormManual::LanguageCode(int language)
{
    // Only the English value maps to "en"; every other value, unknown ones included, falls back to
    // "pl".
    return language == TModuleDispacher::English ? QStringLiteral("en") : QStringLiteral("pl");
}

QString TFormManual::LanguageFolder(int language)
{
    const QString folder = ManualFolder();
    // With no manual folder the result is empty, and IsAvailable then reports false. Otherwise
    // English gives <manual folder>/en.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(LanguageCode(language));
}

bool TFormManual::IsAvailable(int language)
{
    const QString folder = LanguageFolder(language);
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QLatin1String(IndexPage))).isFile();
}

TFormManual::TFormManual(int language, QWidget *parent)
    : QWidget(parent, Qt::Window), FLanguage(language), FFolder(LanguageFolder(language))
{
    setObjectName(QLatin1String(WindowName));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 700);

    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("ToolBarManual"));
    FBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBack = FBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    FForward = FBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    FHome = FBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString());
    FBar->addSeparator();
    FOpenOutside = FBar->addAction(style()->standardIcon(QStyle::SP_DesktopIcon), QString());
    FBack->setObjectName(QStringLiteral("ActionBack"));
    FForward->setObjectName(QStringLiteral("ActionForward"));
    FHome->setObjectName(QStringLiteral("ActionHome"));
    FOpenOutside->setObjectName(QStringLiteral("ActionOpenOutside"));
    FBack->setShortcut(QKeySequence::Back);
    FForward->setShortcut(QKeySequence::Forward);
    FBack->setEnabled(false);
    FForward->setEnabled(false);

    FContents = new QListWidget(this);
    FContents->setObjectName(QStringLiteral("ListContents"));
    FBrowser = new TManualBrowser(this);
    FBrowser->setObjectName(QStringLiteral("BrowserManual"));
    // Links to other sites go to the desktop's browser; pages of the manual
    // open here.
    FBrowser->setOpenExternalLinks(true);
    // The search paths let the browser resolve bare file names against the language folder.
    if (!FFolder.isEmpty())
        FBrowser->setSearchPaths({FFolder});

    auto *split = new QSplitter(this);
    split->addWidget(FContents);
    split->addWidget(FBrowser);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 720});
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(FBar);
    l->addWidget(split, 1);

    connect(FBack, &QAction::triggered, FBrowser, &QTextBrowser::backward);
    connect(FForward, &QAction::triggered, FBrowser, &QTextBrowser::forward);
    connect(FHome, &QAction::triggered, this, [this] { ShowPage(QLatin1String(IndexPage)); });
    connect(FOpenOutside, &QAction::triggered, this, [this] {
        if (OpenExternally && CurrentPage().isValid())
            OpenExternally(CurrentPage());
    });
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] {
        MarkCurrentChapter();
        const QString title = FBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? zorTr("TFormManual.Caption")
                                       : QStringLiteral("%1 - %2").arg(zorTr("TFormManual.Caption"), title));
    });
    // Activation by Enter or double click and a plain single click both open the chapter whose
    // file name is stored in the item's UserRole data.
    connect(FContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(FContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ShowPage(item->data(Qt::UserRole).toString()); });

    // Texts are set before the contents are read, and the index page is shown last, so its
    // sourceChanged marks the first row and sets the title.
    Retranslate();
    ReadContents();
    ShowPage(QLatin1String(IndexPage));
}

void TFormManual::ReadContents()
{
    // The chapters are the links of the index page, in its order.
    FContents->clear();
    // The first row always leads back to the index page, even when the index cannot be read and
    // the list ends here.
    auto *home = new QListWidgetItem(zorTr("TFormManual.Contents"), FContents);
    home->setData(Qt::UserRole, QLatin1String(IndexPage));
    QFile index(QDir(FFolder).filePath(QLatin1String(IndexPage)));
    if (FFolder.isEmpty() || !index.open(QIODevice::ReadOnly))
        return;
    const QString html = QString::fromUtf8(index.readAll());
    // Only double-quoted links to .html files with no colon, quote or # in the target count as
    // chapters, so external addresses and anchors are left out. For <a href="setup.html">Setting
    // <b>up</b></a>, the file is setup.html. Once tags are stripped and entities are decoded by
    // QTextDocument, the label is "Setting up". A file linked twice keeps its first position.
    static const QRegularExpression link(QStringLiteral(R"re(<a\s+href="([^":#]+\.html)"[^>]*>(.*?)</a>)re"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList seen;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString file = m.captured(1);
        if (seen.contains(file))
            continue;
        seen.append(file);
        QTextDocument text;
        text.setHtml(m.captured(2).remove(tag));
        auto *item = new QListWidgetItem(text.toPlainText().simplified(), FContents);
        item->setData(Qt::UserRole, file);
    }
}

void TFormManual::ShowPage(const QString &fileName)
{
    // Without a manual folder the name is resolved against the current directory. A file that is
    // not found there gets the missing-page answer from TManualBrowser.
    const QString folder = FFolder.isEmpty() ? QDir::currentPath() : FFolder;
    FBrowser->setSource(QUrl::fromLocalFile(QDir(folder).filePath(fileName)));
}

QUrl TFormManual::CurrentPage() const
{
    return FBrowser->source();
}

void TFormManual::MarkCurrentChapter()
{
    // Matching is by bare file name against each item's UserRole data. The signal blocker keeps
    // this row change made by code from emitting the list's signals. A page that is not in the
    // list clears the selection.
    const QString file = QFileInfo(FBrowser->source().toLocalFile()).fileName();
    for (int i = 0; i < FContents->count(); ++i) {
        if (FContents->item(i)->data(Qt::UserRole).toString() == file) {
            const QSignalBlocker block(FContents);
            FContents->setCurrentRow(i);
            return;
        }
    }
    FContents->clearSelection();
}

void TFormManual::Retranslate()
{
    setWindowTitle(zorTr("TFormManual.Caption"));
    FBack->setText(zorTr("TFormManual.Back"));
    FForward->setText(zorTr("TFormManual.Forward"));
    FHome->setText(zorTr("TFormManual.Contents"));
    FOpenOutside->setText(zorTr("TFormManual.OpenOutside"));
    FOpenOutside->setToolTip(zorTr("TFormManual.OpenOutsideHint"));
    // Chapter titles come from the index page and keep its language; only the fixed first row is
    // retitled. The title set above drops the page title until the next page change.
    if (FContents->count() > 0)
        FContents->item(0)->setText(zorTr("TFormManual.Contents"));
}

void TFormManual::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}
