// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt Widgets window with the same kinds of controls as Vokaro's
// main window, laid out and captioned alike (a menu bar of three menus, a
// frame, labels, line edits, a check box, buttons, a tool button, a text
// box): the floor Vokaro's start-up is held against. It reads no file and
// keeps no state, so what Vokaro takes beyond it is its own.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

template <typename Control>
Control *At(Control *control, int x, int y, int width, int height)
{
    control->setGeometry(x, y, width, height);
    return control;
}

void AddMenus(QMenuBar *bar)
{
    QMenu *test = bar->addMenu("&Test");
    for (const char *item : {"&Regular/Irregular test", "Tenses &yes/no test", "Tenses &conjugation test",
                             "Tenses &alternate forms test", "&Speak", "Review &mistakes", "&Progress", "E&xit"})
        test->addAction(item);
    QMenu *settings = bar->addMenu("&Settings");
    settings->addAction("Number of &questions ...");
    QMenu *items = settings->addMenu("Number of &list items");
    for (const char *item : {"&5", "1&0", "&15"})
        items->addAction(item)->setCheckable(true);
    settings->addMenu("&Verbs")->addAction("&All verbs");
    settings->addMenu("&Language")->addAction("&English");
    QMenu *help = bar->addMenu("&Help");
    help->addAction("&Help");
    help->addAction("&About");
}

void AddControls(QWidget *client)
{
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    client->setFont(font);
    auto *frame = At(new QFrame(client), 640, 8, 161, 209);
    frame->setFrameShape(QFrame::Box);
    At(new QLabel("Tenses conjugation test.", client), 8, 8, 600, 38);
    auto *details = At(new QPlainTextEdit(client), 8, 56, 600, 57);
    details->setPlainText("Find the conjugated form of the simple past (preterite) and the past participle of "
                          "randomly selected verbs.");
    At(new QCheckBox(" Irregular verbs only", client), 8, 144, 176, 27);
    At(new QLabel("Question", client), 8, 194, 69, 23);
    const char *rows[] = {"Infinitive", "Simple past", "Past participle"};
    for (int row = 0; row < 3; ++row) {
        At(new QLabel(rows[row], client), 8, 244 + 48 * row, 110, 23);
        At(new QLineEdit(client), 128, 240 + 48 * row, 230, 31);
    }
    At(new QLineEdit(client), 378, 288, 230, 31)->hide();
    At(new QLineEdit(client), 378, 336, 230, 31)->hide();
    const char *scores[] = {"Questions", "Correct", "False", "Success"};
    At(new QLabel("Evaluation:", client), 648, 16, 88, 23);
    for (int row = 0; row < 4; ++row) {
        At(new QLabel(scores[row], client), 648, 60 + 40 * row, 80, 23);
        At(new QLineEdit(client), 735, 56 + 40 * row, 57, 31)->setReadOnly(true);
    }
    At(new QPushButton("Start", client), 707, 336, 94, 31);
    At(new QPushButton("Correct", client), 707, 240, 94, 31)->hide();
    At(new QPushButton("False", client), 707, 288, 94, 31)->hide();
    At(new QToolButton(client), 664, 288, 31, 31);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Orvelle: English verbs");
    auto *client = new QWidget(&window);
    client->setMinimumSize(810, 375);
    window.setCentralWidget(client);
    AddControls(client);
    AddMenus(window.menuBar());
    window.move(34, 19);
    window.show();
    return app.exec();
}
