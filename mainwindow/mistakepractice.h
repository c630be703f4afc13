// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QMessageBox;

// "Practise mistakes": the verbs missed in the test in progress, and the
// test that practises the misses of the last one, asking each of them once
// in the conjugation test's form.
class MistakePractice {
    Q_DECLARE_TR_FUNCTIONS(MistakePractice)
public:
    // A test was chosen: nothing missed yet, and no practice unless Begin
    // follows.
    void TestChosen();
    void Missed(std::int32_t verb);
    const std::vector<std::int32_t> &Misses() const { return m_missed; }

    // The practice runs over these verbs, in this order.
    void Begin(std::vector<std::int32_t> verbs);
    bool Running() const { return m_running; }
    std::int32_t Questions() const { return static_cast<std::int32_t>(m_verbs.size()); }
    // The verb of question number question, from 1.
    std::int32_t Verb(std::int32_t question) const;

    static QString Title();
    static QString Description();

    // Adds the button that starts the practice to the end-of-test box; OK
    // stays its default and Escape's button.
    static QAbstractButton *AddButton(QMessageBox &box);

private:
    std::vector<std::int32_t> m_missed;
    std::vector<std::int32_t> m_verbs;
    bool m_running = false;
};
