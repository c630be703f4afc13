// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Button;
class QPlainTextEdit;

// The help window: the help text in a read-only box with a caret. Closing
// it only hides it; the text stays until the next load replaces it.
class TfHelp : public QWidget {
    Q_OBJECT
public:
    TfHelp();
    ~TfHelp() override;

    // Empties memoHelp, then fills it from the file fileName (relative to the
    // current directory), one memo line per file line; UTF-8 or, failing
    // that, Latin-1. Throws std::runtime_error "Unable to open file
    // "fileName"" when the file cannot be read, leaving memoHelp empty.
    void LoadHelp(const QString &fileName);

    QPlainTextEdit *memoHelp;
    Button *btClose;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void btCloseClick();
};

// The one help window; valid from its creation until the program ends.
extern TfHelp *fHelp;
