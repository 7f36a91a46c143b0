// The desktop entry offers the wizard in the file manager's "Open with" for every kind of
// Matroska file, as the system's MIME database names it, and the metainfo says the same;
// the metainfo names every translation the program carries.

#include "TestFiles.h"
#include "Translations.h"

#include <QMimeDatabase>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

class TDesktopEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matroskaFilesOpenWithTheWizard_data();
    void matroskaFilesOpenWithTheWizard();
    void metainfoListsTheSameTypes();
    void metainfoListsEveryTranslation();

private:
    QStringList EntryTypes;
};

void TDesktopEntryTest::initTestCase()
{
    const QString entry = QString::fromUtf8(ReadFile(QStringLiteral(QORVEX_RESOURCES "/qorvex-wizard.desktop")));
    for (const QString& line : entry.split(u'\n')) {
        if (line.startsWith(QStringLiteral("MimeType=")))
            EntryTypes = line.mid(9).split(u';', Qt::SkipEmptyParts);
    }
    QVERIFY(!EntryTypes.isEmpty());
}

void TDesktopEntryTest::matroskaFilesOpenWithTheWizard_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("video") << QStringLiteral("movie.mkv");
    QTest::newRow("audio") << QStringLiteral("audio.mka");
    // No glob names .mks files: the database knows them by their content.
    QTest::newRow("subtitles") << QStringLiteral("subtitles.mks");
    QTest::newRow("WebM") << QStringLiteral("ffmpeg.webm");
}

// A file manager offers an application for a file's type and for the types it derives from.
void TDesktopEntryTest::matroskaFilesOpenWithTheWizard()
{
    QFETCH(QString, file);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(MediaPath(file));
    QVERIFY2(std::any_of(EntryTypes.cbegin(), EntryTypes.cend(), [&](const QString& listed) { return type.inherits(listed); }),
             qPrintable(type.name() + " is not offered"));
}

void TDesktopEntryTest::metainfoListsTheSameTypes()
{
    QXmlStreamReader metainfo(ReadFile(QStringLiteral(QORVEX_RESOURCES "/io.github.qorvex.wizard.metainfo.xml")));
    QSet<QString> mediaTypes;
    while (!metainfo.atEnd()) {
        if (metainfo.readNext() == QXmlStreamReader::StartElement && metainfo.name() == QStringLiteral("mediatype"))
            mediaTypes.insert(metainfo.readElementText());
    }
    QVERIFY2(!metainfo.hasError(), qPrintable(metainfo.errorString()));
    QCOMPARE(mediaTypes, QSet<QString>(EntryTypes.cbegin(), EntryTypes.cend()));
}

void TDesktopEntryTest::metainfoListsEveryTranslation()
{
    QXmlStreamReader metainfo(ReadFile(QStringLiteral(QORVEX_RESOURCES "/io.github.qorvex.wizard.metainfo.xml")));
    QStringList languages;
    while (!metainfo.atEnd()) {
        if (metainfo.readNext() == QXmlStreamReader::StartElement && metainfo.name() == QStringLiteral("lang"))
            languages.append(metainfo.readElementText());
    }
    QVERIFY2(!metainfo.hasError(), qPrintable(metainfo.errorString()));
    QStringList carried;
    for (const TTranslationRow& row : TranslationRows())
        carried.append(QLatin1String(row.Code));
    QCOMPARE(languages, carried);
}

QTEST_GUILESS_MAIN(TDesktopEntryTest)
#include "tst_desktopentry.moc"
