// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/tooloutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The first failed write to standard output, as errno gave it.
int gOutError = 0;

} // namespace

void Out(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && gOutError == 0)
        gOutError = errno;
}

void Err(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int CannotRun(const QString &message)
{
    Err("vokaro-verbs: " + message.toStdString() + "\n");
    return kCannotRun;
}

int Finish(int status)
{
    if (std::fflush(stdout) != 0 && gOutError == 0)
        gOutError = errno;
    if (gOutError == 0 && !std::ferror(stdout))
        return status;
    Err(std::string("vokaro-verbs: cannot write to standard output: ") +
        (gOutError != 0 ? std::strerror(gOutError) : "write error") + '\n');
    return kCannotRun;
}
