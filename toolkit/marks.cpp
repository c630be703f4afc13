// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/marks.h"

#include <QCoreApplication>
#include <QListWidgetItem>

namespace {

// The translator's context of this file's texts.
class MarksText {
    Q_DECLARE_TR_FUNCTIONS(Marks)
};

} // namespace
#include <QWidget>

TColor MarkColor(Mark mark, TColor wrongColor)
{
    return mark == Mark::Repeated ? clFuchsia : mark == Mark::Wrong ? wrongColor : clDefault;
}

QString MarkDescription(TColor color)
{
    switch (color) {
    case clRed:
        return MarksText::tr("Marked red: wrong");
    case clYellow:
        return MarksText::tr("Marked yellow: this form is wrong");
    case clFuchsia:
        return MarksText::tr("Marked fuchsia: the same form given twice");
    default:
        return {};
    }
}

QString ListMarkDescription(bool leftBehind)
{
    return leftBehind ? MarksText::tr("Upper-cased: should have been moved")
                      : MarksText::tr("Upper-cased: moved by mistake");
}

void SetMark(QWidget *box, TColor color)
{
    SetColor(box, color);
    box->setAccessibleDescription(MarkDescription(color));
}

QString WithReason(const QString &markDescription, const QString &reason)
{
    if (markDescription.isEmpty() || reason.isEmpty())
        return markDescription + reason;
    return markDescription + ". " + reason;
}

void DescribeListMark(QListWidgetItem *entry, bool leftBehind)
{
    const QString reason = entry->toolTip();
    entry->setData(Qt::AccessibleDescriptionRole, WithReason(ListMarkDescription(leftBehind), reason));
}
