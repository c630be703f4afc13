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
    void Clear();
    bool IsEmpty() const;
};
