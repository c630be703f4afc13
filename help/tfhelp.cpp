// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tfhelp.h"

#include "help/helptext.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/keyforwarder.h"
#include "toolkit/screenfit.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>

#include <stdexcept>

TfHelp *fHelp = nullptr;

namespace {

constexpr int kMemoFontHeight = 15;
constexpr QSize kLaidOutSize(1044, 595);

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

std::runtime_error UnableToOpen(const QString &fileName)
{
    return std::runtime_error(QString("Unable to open file \"%1\"").arg(fileName).toStdString());
}

} // namespace

TfHelp::TfHelp()
{
    fHelp = this;
    setObjectName("fHelp");
    setWindowTitle("Orvelle: English verbs");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont(17));
    // Resizable, so it fits small screens; the text wraps to any width.
    setMinimumSize(400, 200);
    resize(kLaidOutSize);
    move(249, 143);

    memoHelp = new QPlainTextEdit(this);
    memoHelp->setObjectName("memoHelp");
    memoHelp->setGeometry(11, 10, 1022, 542);
    memoHelp->setFont(HelpFont());
    memoHelp->setReadOnly(true);
    memoHelp->setFocusPolicy(Qt::ClickFocus);
    // A line too long for the box wraps rather than hides its end.
    memoHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memoHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    btClose = new Button("Close", this);
    btClose->setObjectName("btClose");
    btClose->setGeometry(939, 560, 94, 31);
    connect(btClose, &Button::clicked, this, &TfHelp::btCloseClick);

    // The text scrolls from the keyboard whatever has the focus; Escape and
    // F1 (which opened it) close the window.
    memoHelp->setAccessibleName("Help text");
    new KeyForwarder(btClose, memoHelp, ScrollKeys());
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

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw UnableToOpen(fileName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UnableToOpen(fileName);

    memoHelp->setPlainText(WithLineFeeds(DecodeHelpText(bytes)));
}

// Only hides: the window lives until the program ends.
void TfHelp::btCloseClick()
{
    close();
}
