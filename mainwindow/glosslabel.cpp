// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/glosslabel.h"

#include "feedback/glossbook.h"
#include "toolkit/layout.h"

#include <QFontMetrics>
#include <QLabel>

QLabel *ShowGloss(QLabel *label, QWidget *client, const QString &infinitive, const QString &meaning)
{
    if (meaning.isEmpty()) {
        if (label)
            label->hide();
        return label;
    }
    if (!label) {
        // Beside the question's number, right above the infinitive box.
        label = Place(new QLabel(client), "laGloss", 128, 194, 230, 23);
        label->setTextFormat(Qt::PlainText);
    }
    const QString text = GlossText(infinitive, meaning);
    // Too long a meaning shows its first sense, and if that is still too
    // long it is cut with "…"; the tooltip shows it whole, and a screen
    // reader hears it whole with the question.
    const QFontMetrics metrics(label->font());
    QString shown = text;
    if (metrics.horizontalAdvance(shown) > label->width())
        shown = GlossText(infinitive, meaning.section(QStringLiteral(", "), 0, 0));
    shown = metrics.elidedText(shown, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setAccessibleName(text);
    label->show();
    return label;
}
