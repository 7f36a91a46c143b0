#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// The mkvextract of the tests is the one the PATH finds, as for a user. When
// QORVEX_TEST_MKVEXTRACT names another (a program called mkvextract, such as another
// release's in a folder of its own), that folder comes first on the PATH of the test
// program and of everything it starts, before any test runs; a name that is not such
// a program ends the test program at once rather than testing the wrong tool.
inline const bool TestMkvextractChosen = [] {
    const QString chosen = qEnvironmentVariable("QORVEX_TEST_MKVEXTRACT");
    if (chosen.isEmpty())
        return false;
    const QFileInfo tool(chosen);
    if (tool.fileName() != QLatin1String("mkvextract") || !tool.isFile() || !tool.isExecutable())
        qFatal("QORVEX_TEST_MKVEXTRACT=%s is not a program named mkvextract", qPrintable(chosen));
    qputenv("PATH", QFile::encodeName(tool.absolutePath()) + ':' + qgetenv("PATH"));
    return true;
}();
