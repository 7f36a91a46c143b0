#pragma once

#include "TestFiles.h"

#include <QDir>
#include <QStandardPaths>

// A stand-in for mkvextract in a folder of its own: the real tool, except for inputs
// whose path holds `blocked`, of which it writes part of the last output, reports
// 10 % and waits to be killed.
inline bool WriteBlockingTool(const QString& folder, const QString& blocked)
{
    const QString real = QStandardPaths::findExecutable("mkvextract");
    return QDir().mkpath(folder)
           && WriteScript(folder + "/mkvextract",
                          QStringLiteral("case \"$1\" in *%1*) ;; *) exec '%2' \"$@\";; esac\n"
                                         "for argument; do last=$argument; done\n"
                                         "head -c 100000 /dev/zero > \"${last#*:}\"\n"
                                         "echo '#GUI#progress 10%'\n"
                                         "exec sleep 60\n")
                              .arg(blocked, real)
                              .toUtf8());
}
