/*
 * Builds the remote-support page from one group box per kind in Kinds, TeamViewer then AnyDesk,
 * followed by a wrapping note. The widgets of each group live in a TPart in FParts, and both
 * BuildPart and Part index it 0 for TeamViewer and 1 for AnyDesk, so those two must stay in step
 * with Kinds. Editing the program path, or picking a file with Browse, reruns UpdateState, which
 * asks zorRemoteSupport::StateOf for the status line under the path. SetValues and Values copy
 * between TRemoteSupportSettings and the widgets, with arguments shown one per line.
 */
#include "frmConfigSupport.h"

#include "zorResources.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The order of this array sets the order of the groups on the page and the order in which
// SetValues, Values and Retranslate visit them.
constexpr TRemoteSupportKind Kinds[] = {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk};

const char *KindName(TRemoteSupportKind kind)
{
    // Used in object names; any kind other than TeamViewer is named AnyDesk.
    return kind == TRemoteSupportKind::TeamViewer ? "TeamViewer" : "AnyDesk";
}
} // namespace

TFrameConfigSupport::TFrameConfigSupport(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageSupport"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (TRemoteSupportKind kind : Kinds)
        l->addWidget(BuildPart(kind));
    FNote = new QLabel(this);
    FNote->setWordWrap(true);
    l->addWidget(FNote);
    l->addStretch(1);
    // Sets the texts and, through UpdateState, the first state line of each part.
    Retranslate();
}

QGroupBox *TFrameConfigSupport::BuildPart(TRemoteSupportKind kind)
{
    // A bool index: false gives 0 for TeamViewer and true gives 1 for AnyDesk, the same mapping
    // Part uses.
    TPart &p = FParts[kind == TRemoteSupportKind::AnyDesk];
    const QString name = QLatin1String(KindName(kind));
    p.Group = new QGroupBox(this);
    p.Group->setObjectName(QStringLiteral("Group%1").arg(name));
    p.LabelProgram = new QLabel(p.Group);
    p.Program = new QLineEdit(p.Group);
    p.Program->setObjectName(QStringLiteral("EditProgram%1").arg(name));
    p.LabelProgram->setBuddy(p.Program);
    p.Browse = new QToolButton(p.Group);
    p.Browse->setObjectName(QStringLiteral("ButtonBrowse%1").arg(name));
    p.Browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    p.State = new QLabel(p.Group);
    p.State->setObjectName(QStringLiteral("LabelState%1").arg(name));
    p.LabelArguments = new QLabel(p.Group);
    p.Arguments = new QPlainTextEdit(p.Group);
    p.Arguments->setObjectName(QStringLiteral("EditArguments%1").arg(name));
    // Tab moves on to the caption instead of inserting a tab character into an argument.
    p.Arguments->setTabChangesFocus(true);
    // Three text lines plus 12 pixels; e.g. a line spacing of 16 gives 16 * 3 + 12 = 60 pixels.
    p.Arguments->setFixedHeight(p.Arguments->fontMetrics().lineSpacing() * 3 + 12);
    p.LabelArguments->setBuddy(p.Arguments);
    p.LabelCaption = new QLabel(p.Group);
    p.Caption = new QLineEdit(p.Group);
    p.Caption->setObjectName(QStringLiteral("EditCaption%1").arg(name));
    p.LabelCaption->setBuddy(p.Caption);

    auto *g = new QGridLayout(p.Group);
    g->addWidget(p.LabelProgram, 0, 0);
    g->addWidget(p.Program, 0, 1);
    g->addWidget(p.Browse, 0, 2);
    // The state line sits under the program and spans both the edit column and the browse button
    // column.
    g->addWidget(p.State, 1, 1, 1, 2);
    g->addWidget(p.LabelArguments, 2, 0, Qt::AlignTop);
    g->addWidget(p.Arguments, 2, 1, 1, 2);
    g->addWidget(p.LabelCaption, 3, 0);
    g->addWidget(p.Caption, 3, 1, 1, 2);
    // Only the edit column grows with the window.
    g->setColumnStretch(1, 1);

    connect(p.Browse, &QToolButton::clicked, this, [this, kind] { Browse(kind); });
    // Each change to the program field rechecks it, so the state line follows what is typed.
    connect(p.Program, &QLineEdit::textChanged, this, [this, kind] { UpdateState(kind); });
    return p.Group;
}

void TFrameConfigSupport::Browse(TRemoteSupportKind kind)
{
    const TPart &p = Part(kind);
    // The dialog opens in the folder of the current program, or in the home folder when the field
    // is empty; e.g. C:/Tools/run.exe opens in C:/Tools.
    const QString start = p.Program->text().isEmpty() ? QDir::homePath() : QFileInfo(p.Program->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, p.Group->title(), start);
    // A cancelled dialog returns an empty name and leaves the field unchanged; setting the text
    // fires textChanged, which updates the state line.
    if (!file.isEmpty())
        p.Program->setText(QDir::toNativeSeparators(file));
}

void TFrameConfigSupport::UpdateState(TRemoteSupportKind kind)
{
    const TPart &p = Part(kind);
    // A scratch entry carrying only the program path is handed to StateOf.
    TRemoteSupportEntry entry;
    entry.Program = p.Program->text();
    switch (zorRemoteSupport::StateOf(entry)) {
    case zorRemoteSupport::TState::Ready: p.State->setText(zorTr("TFrameConfigSupport.StateReady")); break;
    case zorRemoteSupport::TState::NotSet: p.State->setText(zorTr("TFrameConfigSupport.StateNotSet")); break;
    case zorRemoteSupport::TState::Missing: p.State->setText(zorTr("TFrameConfigSupport.StateMissing")); break;
    // A state not listed in this switch leaves the previous text in place.
    case zorRemoteSupport::TState::NotRunnable: p.State->setText(zorTr("TFrameConfigSupport.StateNotRunnable")); break;
    }
}

QStringList TFrameConfigSupport::ArgumentsOfText(const QString &text)
{
    QStringList result;
    // Splitting on LF alone leaves the CR of CRLF text on each line, so one trailing CR is
    // chopped; e.g. "-a\r\n\r\n-b" gives "-a" and "-b", with the empty middle line dropped. Spaces
    // are not trimmed, so a line of only spaces stays an argument.
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            result.append(line);
    }
    return result;
}

void TFrameConfigSupport::SetValues(const TRemoteSupportSettings &settings)
{
    for (TRemoteSupportKind kind : Kinds) {
        const TPart &p = Part(kind);
        const TRemoteSupportEntry &e = settings.Entry(kind);
        p.Program->setText(e.Program);
        // One argument per line, the reverse of ArgumentsOfText; empty arguments do not survive
        // the round trip.
        p.Arguments->setPlainText(e.Arguments.join(u'\n'));
        p.Caption->setText(e.Caption);
        // setText triggers UpdateState through textChanged only when the text differs; this
        // explicit call covers an unchanged text.
        UpdateState(kind);
    }
}

TRemoteSupportSettings TFrameConfigSupport::Values() const
{
    TRemoteSupportSettings s;
    for (TRemoteSupportKind kind : Kinds) {
        const TPart &p = Part(kind);
        TRemoteSupportEntry &e = s.Entry(kind);
        // Stored trimmed and with forward slashes, while Browse displays native separators.
        e.Program = QDir::fromNativeSeparators(p.Program->text().trimmed());
        // Unlike the program and the caption, arguments are not trimmed.
        e.Arguments = ArgumentsOfText(p.Arguments->toPlainText());
        e.Caption = p.Caption->text().trimmed();
    }
    return s;
}

void TFrameConfigSupport::Retranslate()
{
    for (TRemoteSupportKind kind : Kinds) {
        const TPart &p = Part(kind);
        p.Group->setTitle(kind == TRemoteSupportKind::TeamViewer ? zorTr("TFrameConfigSupport.GroupTeamViewer")
                                                                 : zorTr("TFrameConfigSupport.GroupAnyDesk"));
        p.LabelProgram->setText(zorTr("TFrameConfigSupport.Program"));
        p.Browse->setToolTip(zorTr("TFrameConfigSupport.Browse"));
        p.LabelArguments->setText(zorTr("TFrameConfigSupport.Arguments"));
        p.Arguments->setToolTip(zorTr("TFrameConfigSupport.ArgumentsHint"));
        p.LabelCaption->setText(zorTr("TFrameConfigSupport.Caption"));
        p.Caption->setPlaceholderText(zorTr("TFrameConfigSupport.CaptionHint"));
        // Rewrites the state line in the new language.
        UpdateState(kind);
    }
    FNote->setText(zorTr("TFrameConfigSupport.Note"));
}

void TFrameConfigSupport::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}
