// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tfhelp.h"

#include "help/helptext.h"
#include "toolkit/accessrole.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/keyforwarder.h"
#include "toolkit/screenfit.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>

#include <new>
#include <stdexcept>

TfHelp *fHelp = nullptr;

namespace {

constexpr int kMemoFontHeight = 15;
constexpr QSize kLaidOutSize(1044, 595);
// Far wider than the box. A longer word is laid out again for every line
// it fills when lines break at words, which grows with the square of its
// length (a 1 MB word froze the window for minutes); such a text is broken
// anywhere instead.
constexpr qsizetype kLongestWrappedWord = 1000;

// Consolas where it is installed, else the system's own monospace face:
// the help text lines up tables with blanks.
QFont HelpFont()
{
    QFont font("Consolas");
    if (!QFontDatabase::families().contains("Consolas"))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(kMemoFontHeight);
    return font;
}

std::runtime_error UnableToOpen(const QString &fileName, const QString &cause = {})
{
    QString message = TfHelp::tr("Unable to open file \"%1\"").arg(fileName);
    if (!cause.isEmpty())
        //: An error, then its cause.
        message = TfHelp::tr("%1: %2").arg(message, cause);
    return std::runtime_error(message.toStdString());
}

// A missing file or a folder says no more than before; a FIFO, device,
// link loop or oversized file says what it is.
std::string ReadHelpFile(const QString &fileName)
{
    try {
        return ReadRegularFile(fileName.toStdString(), kMaxHelpFileBytes);
    } catch (const FileReadError &e) {
        const bool plain =
            e.FailureKind() == FileReadError::Kind::Missing || e.FailureKind() == FileReadError::Kind::Folder;
        throw UnableToOpen(fileName, plain ? QString() : QString::fromStdString(e.Cause()));
    }
}

} // namespace

TfHelp::TfHelp()
{
    fHelp = this;
    setObjectName("fHelp");
    setWindowTitle(tr("Orvelle: English verbs"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // A top-level QWidget is told to screen readers as a filler.
    SetAccessibleRole(this, QAccessible::Window);
    setFont(WindowFont(17));
    // Resizable, so it fits small screens; the text wraps to any width.
    setMinimumSize(400, 200);
    resize(kLaidOutSize);
    move(249, 143);

    memoHelp = new QPlainTextEdit(this);
    memoHelp->setObjectName("memoHelp");
    memoHelp->setGeometry(11, 10, 1022, 542);
    memoHelp->setFont(HelpFont());
    // Read-only with a caret that Tab reaches: a screen reader reads the line
    // the arrow keys move it to.
    memoHelp->setReadOnly(true);
    memoHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    memoHelp->setFocusPolicy(Qt::StrongFocus);
    // A line too long for the box wraps rather than hides its end.
    memoHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memoHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    btClose = new Button(tr("Close"), this);
    btClose->setObjectName("btClose");
    btClose->setGeometry(939, 560, 94, 31);
    connect(btClose, &Button::clicked, this, &TfHelp::btCloseClick);

    // Shown on its own the window starts on Close; the Help command gives the
    // text the focus.
    btClose->setFocus();

    // On Close the scroll keys scroll the text: they go to its scroll bars,
    // as in the text they move the caret. Escape and F1 (which opened it)
    // close the window.
    memoHelp->setAccessibleName(tr("Help text"));
    new KeyForwarder(btClose, memoHelp->verticalScrollBar(),
                     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown});
    new KeyForwarder(btClose, memoHelp->horizontalScrollBar(), {Qt::Key_Left, Qt::Key_Right});
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F1)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &TfHelp::btCloseClick);
}

// Each opening finds all of the window on the screen, at the size the
// learner left it where the screen holds it.
void TfHelp::showEvent(QShowEvent *)
{
    MoveOnScreen(this, QRect(pos(), size()));
}

// The laid-out margins are kept at any size: the text fills the window,
// Close stays in its lower right corner.
void TfHelp::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    memoHelp->setGeometry(11, 10, size.width() - 22, size.height() - 53);
    btClose->setGeometry(size.width() - 105, size.height() - 35, 94, 31);
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::LoadHelp(const QString &fileName)
{
    memoHelp->clear();

    const std::string bytes = ReadHelpFile(fileName);
    try {
        const QString text = WithLineFeeds(DecodeHelpText(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
        memoHelp->setWordWrapMode(LongestWord(text) > kLongestWrappedWord ? QTextOption::WrapAnywhere
                                                                          : QTextOption::WrapAtWordBoundaryOrAnywhere);
        memoHelp->setPlainText(text);
    } catch (const std::bad_alloc &) {
        memoHelp->clear();
        throw std::runtime_error(tr("Not enough memory to show \"%1\"").arg(fileName).toStdString());
    }
}

// Only hides: the window lives until the program ends.
void TfHelp::btCloseClick()
{
    close();
}
