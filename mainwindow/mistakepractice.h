// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QMessageBox;

// "Practise mistakes": the verbs missed in the test in progress, which a
// practice asks once each in the conjugation test's form, and its texts.
class MistakePractice {
    Q_DECLARE_TR_FUNCTIONS(MistakePractice)
public:
    // A test was chosen: nothing missed yet.
    void TestChosen();
    void Missed(std::int32_t verb);
    const std::vector<std::int32_t> &Misses() const { return m_missed; }

    static QString Title();
    static QString Description();

    // Adds the button that starts the practice to the end-of-test box; OK
    // stays its default and Escape's button.
    static QAbstractButton *AddButton(QMessageBox &box);

private:
    std::vector<std::int32_t> m_missed;
};
