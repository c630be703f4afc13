// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// Shows a picture centred at its own size, never stretched.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    // Reads the picture anew from the file; throws when it cannot be read.
    void LoadFromFile(const QString &fileName);
    bool IsEmpty() const;
    // Removes the picture and its verdict's accessible name.
    void ClearVerdict();

signals:
    // Sent with the accessibility event of a verdict, which only reaches
    // a listening screen reader.
    void Announced(const QString &name);
};

// Shows the picture of the file; one that cannot be read goes to the error
// report, and the caller's answer handling goes on after it.
void ShowPicture(Image *image, const QString &fileName);

// Names the picture after the verdict, "Correct" or "Wrong", and tells
// screen readers, which cannot see the picture.
void AnnounceVerdict(Image *image, bool correct);
