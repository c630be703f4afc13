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
};

// Shows the picture of the file; one that cannot be read goes to the error
// report, and the caller's answer handling goes on after it.
void ShowPicture(Image *image, const QString &fileName);
