// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mistakepractice.h"

#include <QMessageBox>
#include <QPushButton>

void MistakePractice::TestChosen()
{
    m_missed.clear();
}

void MistakePractice::Missed(std::int32_t verb)
{
    m_missed.push_back(verb);
}

QString MistakePractice::Title()
{
    return tr("Practise mistakes");
}

QString MistakePractice::Description()
{
    return tr("Enter the simple past and the past participle of each verb you missed in the last test.");
}

QAbstractButton *MistakePractice::AddButton(QMessageBox &box)
{
    QPushButton *button = box.addButton(tr("&Practise mistakes"), QMessageBox::ActionRole);
    button->setObjectName("btPractise");
    // The learner who only wanted to close the box still does so with Enter.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    return button;
}
