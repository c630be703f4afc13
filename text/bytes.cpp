// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/bytes.h"

QString FromBytes(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QStringList FromBytes(const std::vector<std::string> &bytes)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(bytes.size()));
    for (const std::string &b : bytes)
        texts << FromBytes(b);
    return texts;
}
