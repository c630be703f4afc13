// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not plain files, made where a test expects one: the cases
// that used to hang a read or make it grow without end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace oddfiles {

// kind: "fifo", "device" (a link to /dev/zero), "socket", "loop" (a link
// to a link back to it), or "sparse:N" (a file of N bytes, made without
// writing them). A socket is left bound; the caller's temporary folder
// removes it.
inline bool Make(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "device")
        return QFile::link("/dev/zero", path);
    if (kind == "loop")
        return QFile::link(path + ".other", path) && QFile::link(path, path + ".other");
    if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    if (kind.startsWith("sparse:")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(kind.mid(7).toLongLong());
    }
    return false;
}

} // namespace oddfiles
