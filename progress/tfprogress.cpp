// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/tfprogress.h"

#include "progress/successchart.h"
#include "record/reviewplan.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/errorreport.h"
#include "toolkit/screenfit.h"
#include "verbs/answercheck.h"
#include "verbs/testkind.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonValue>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int kProgressWidth = 780;
constexpr int kProgressHeight = 640;

QTableWidget *Table(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *table = new QTableWidget(0, int(columns.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(name);
    return table;
}

QLabel *Caption(QWidget *parent, const char *name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString LocalTime(const QString &when)
{
    const QDateTime time = QDateTime::fromString(when, Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString("yyyy-MM-dd HH:mm") : when;
}

// DueCount over the verbs of a ReviewSchedule, which are all in review.
qsizetype DueAmong(const QList<std::pair<QString, QDateTime>> &schedule, const QDateTime &by)
{
    const QDateTime utc = by.toUTC(); // as the due times are, converted once
    return std::count_if(schedule.begin(), schedule.end(), [&](const auto &verb) { return DueBy(verb.second, utc); });
}

} // namespace

QString TestName(std::int32_t test)
{
    if (const TestKind *kind = FindTestKind(test))
        return QCoreApplication::translate("TestKind", kind->name.data()); // a literal: ends in a NUL
    // A kind a later Vokaro added, by its number.
    return QCoreApplication::translate("TfProgress", "Test %1").arg(test);
}

TfProgress::TfProgress(const TVerbs &verbs, std::function<LearnerRecord()> clear, QWidget *parent)
    : QDialog(parent), m_verbs(verbs), m_clear(std::move(clear))
{
    setObjectName("fProgress");
    setWindowTitle(tr("Progress"));
    setAccessibleName(tr("Progress"));

    tbHistory =
        Table(this, "tbHistory",
              {tr("Date and time"), tr("Test"), tr("Questions"), tr("Right"), tr("Success"), tr("Verb folder")});
    tbHistory->setAccessibleName(tr("Finished tests, newest first"));
    laHistory = Caption(this, "laHistory", tr("&Finished tests, newest first:"), tbHistory);
    chSuccess = new SuccessChart(this);
    chSuccess->setObjectName("chSuccess");
    laChart = Caption(this, "laChart", tr("Success of the last %1 tests, oldest on the left:").arg(SuccessChart::kBars),
                      chSuccess);
    tbMissed =
        Table(this, "tbMissed", {tr("Verb"), tr("Missed"), tr("Asked"), tr("Simple past"), tr("Past participle")});
    tbMissed->setAccessibleName(tr("The ten verbs missed most"));
    laMissed = Caption(this, "laMissed", tr("The ten verbs &missed most:"), tbMissed);
    tbSchedule = Table(this, "tbSchedule", {tr("Verb"), tr("Next review")});
    tbSchedule->setAccessibleName(tr("Verbs in review, next due first"));
    // Reached by its key, out of the Tab chain, which runs as it always has.
    tbSchedule->setFocusPolicy(Qt::ClickFocus);
    laSchedule = Caption(this, "laSchedule", tr("Verbs in review, &next due first:"), tbSchedule);
    laReview = new QLabel(this);
    laReview->setObjectName("laReview");
    laDue = new QLabel(this);
    laDue->setObjectName("laDue");
    btClear = new Button(tr("C&lear progress"), this);
    btClear->setObjectName("btClear");
    btClear->setAccessibleName(tr("Clear progress"));
    btClose = new Button(tr("Close"), this);
    btClose->setObjectName("btClose");
    btClose->setAccessibleName(tr("Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(laReview);
    buttons->addSpacing(laReview->fontMetrics().horizontalAdvance(QString(4, u' ')));
    buttons->addWidget(laDue, 1);
    buttons->addWidget(btClear);
    buttons->addWidget(btClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(laHistory);
    layout->addWidget(tbHistory, 3);
    layout->addWidget(laChart);
    layout->addWidget(chSuccess, 2);
    auto *lists = new QGridLayout;
    lists->addWidget(laMissed, 0, 0);
    lists->addWidget(tbMissed, 1, 0);
    lists->addWidget(laSchedule, 0, 1);
    lists->addWidget(tbSchedule, 1, 1);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 2);
    layout->addLayout(lists, 3);
    layout->addLayout(buttons);

    setTabOrder(tbHistory, tbMissed);
    setTabOrder(tbMissed, btClear);
    setTabOrder(btClear, btClose);
    ConnectGuarded(btClear, &QPushButton::clicked, this, &TfProgress::ClearProgress);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    FitToScreen(parent);
}

// Where the laid-out size fits, Qt centres the window on its parent as it
// shows it. On a smaller screen the window is cut to it, placed by hand
// (Qt would guess the frame) and its tables take what is left.
void TfProgress::FitToScreen(const QWidget *parent)
{
    QRect laidOut({}, QSize(kProgressWidth, kProgressHeight));
    if (parent)
        laidOut.moveCenter(parent->window()->geometry().center());
    const QRect fitted = FitOnScreen(this, laidOut);
    resize(fitted.size());
    if (fitted.size() != laidOut.size())
        move(fitted.topLeft());
}

void TfProgress::Fill(const LearnerRecord &record, const QDateTime &now, bool unread)
{
    m_now = now;
    FillHistory(record);
    FillMissed(record);
    const auto schedule = ReviewSchedule(record);
    FillSchedule(schedule);
    laReview->setText(tr("Verbs in review: %1").arg(schedule.size()));
    laReview->setAccessibleName(laReview->text());
    // By the end of today and of the sixth day after it, here.
    const QDateTime today(now.toLocalTime().date().addDays(1), QTime(0, 0));
    laDue->setText(tr("Due today: %1, this week: %2")
                       .arg(DueAmong(schedule, today.addSecs(-1)))
                       .arg(DueAmong(schedule, today.addDays(6).addSecs(-1))));
    laDue->setAccessibleName(laDue->text());
    btClear->setEnabled(unread || !record.history.isEmpty() || !record.summaries.isEmpty() || !record.verbs.empty());
    tbHistory->setFocus();
}

void TfProgress::FillHistory(const LearnerRecord &record)
{
    const qsizetype tests = record.history.size();
    const qsizetype rows = std::min<qsizetype>(tests, kTableRows);
    tbHistory->setRowCount(int(rows));
    QList<int> percents;
    for (qsizetype row = 0; row < rows; ++row) {
        const TestEntry &entry = record.history[tests - 1 - row];
        const int r = int(row);
        tbHistory->setItem(r, 0, Cell(LocalTime(entry.when)));
        // A kind a later Vokaro added is shown by the record's name for it.
        const QString later = entry.other.value("test").toVariant().toString();
        tbHistory->setItem(r, 1, Cell(entry.test == 0 && !later.isEmpty() ? later : TestName(entry.test)));
        tbHistory->setItem(r, 2, Cell(QString::number(entry.questions), Qt::AlignRight));
        tbHistory->setItem(r, 3, Cell(QString::number(entry.correct), Qt::AlignRight));
        tbHistory->setItem(r, 4, Cell(QString::number(entry.percent) + '%', Qt::AlignRight));
        tbHistory->setItem(r, 5, Cell(QDir::toNativeSeparators(entry.folder)));
    }
    for (qsizetype i = std::max<qsizetype>(0, tests - SuccessChart::kBars); i < tests; ++i)
        percents << record.history[i].percent;
    chSuccess->SetPercents(percents);
    tbHistory->resizeColumnsToContents();
    if (tests > 0)
        tbHistory->setCurrentCell(0, 0);
}

void TfProgress::FillMissed(const LearnerRecord &record)
{
    const QList<QString> missed = MostMissed(record, kMostMissed);
    tbMissed->setRowCount(int(missed.size()));
    for (int row = 0; row < int(missed.size()); ++row) {
        const QString &infinitive = missed[row];
        const VerbStats &stats = record.verbs.at(infinitive);
        tbMissed->setItem(row, 0, Cell(infinitive));
        tbMissed->setItem(row, 1, Cell(QString::number(TotalMissed(stats)), Qt::AlignRight));
        tbMissed->setItem(row, 2, Cell(QString::number(TotalAsked(stats)), Qt::AlignRight));
        if (const auto index = FindVerb(m_verbs, infinitive)) {
            const TVerb &verb = m_verbs[static_cast<std::size_t>(*index)];
            tbMissed->setItem(row, 3, Cell(FromBytes(AcceptedForms(verb, &TTenses::Past)).join(", ")));
            tbMissed->setItem(row, 4, Cell(FromBytes(AcceptedForms(verb, &TTenses::Participle)).join(", ")));
        } else {
            tbMissed->setItem(row, 3, Cell(tr("(not in the verb files)")));
            tbMissed->setItem(row, 4, Cell(""));
        }
    }
    tbMissed->resizeColumnsToContents();
    if (!missed.isEmpty())
        tbMissed->setCurrentCell(0, 0);
}

void TfProgress::FillSchedule(const QList<std::pair<QString, QDateTime>> &schedule)
{
    const int rows = int(std::min<qsizetype>(schedule.size(), kTableRows));
    tbSchedule->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto &[infinitive, due] = schedule[row];
        tbSchedule->setItem(row, 0, Cell(infinitive));
        tbSchedule->setItem(row, 1, Cell(!due.isValid() || due <= m_now ? tr("now") : LocalTime(RecordTime(due))));
    }
    tbSchedule->resizeColumnsToContents();
    if (!schedule.isEmpty())
        tbSchedule->setCurrentCell(0, 0);
}

void TfProgress::ClearProgress()
{
    QMessageBox ask(QMessageBox::Question, tr("Clear progress"),
                    tr("Forget every finished test and every verb to review?\n\nThis cannot be undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName("clearProgress");
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    Fill(m_clear(), m_now);
}
