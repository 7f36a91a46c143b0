/*
 * Reads each translation source file of one folder as XML into a flat list of messages and
 * compares every translation with its source. The _data slot makes one row per file, ReadMessages
 * parses it, and the test collects faults over all messages before it fails, so one run names them
 * all. An unreadable file comes back as an empty list, which the test treats as a failure.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

// Every translation file is complete: no entry unfinished or empty, every plural form
// filled, and each translation holds the placeholders of its source, no more, no less.

namespace
{

// "%1", "%n", ... in their order of number, each as often as it stands.
QStringList Placeholders(const QString& text)
{
    // One digit is taken, so "%12" counts as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|n)"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting lets a translation change the order: "%2 of %1" and "%1: %2" both give %1, %2.
    found.sort();
    return found;
}

// A message's text, the \r of a <byte value="xd"/> included.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    // Starts on the element's start tag and stops on its end tag; the end of a nested byte element
    // must not stop it, or the text after it would be lost.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUShort(nullptr, 16));
    }
    return text;
}

struct TMessage
{
    QString Context;
    QString Source;
    bool Numerus = false;
    bool Unfinished = false;
    QStringList Translations; // the plural forms, or the one translation
};

std::vector<TMessage> ReadMessages(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    std::vector<TMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The message is added before its children are read, so the branches below find it
            // with back().
            messages.push_back({context, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", false, {}});
        } else if (xml.name() == u"source") {
            messages.back().Source = ElementText(xml);
        } else if (xml.name() == u"translation") {
            TMessage& message = messages.back();
            message.Unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            // A plural message has its texts in numerusform children, which the loop meets next;
            // reading text here would swallow the first of them.
            if (!message.Numerus)
                message.Translations.append(ElementText(xml));
        } else if (xml.name() == u"numerusform") {
            messages.back().Translations.append(ElementText(xml));
        }
    }
    // A reported XML error drops the messages read before it, so that a file half read cannot
    // pass.
    return xml.hasError() ? std::vector<TMessage>{} : messages;
}

} // namespace

class TTranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("fileName");
        const QDir folder(QStringLiteral(QORVEX_TRANSLATIONS));
        const QStringList names = folder.entryList({QStringLiteral("qorvex_*.ts")}, QDir::Files, QDir::Name);
        // A wrong or empty folder would give no rows to check; a name known to exist catches that.
        QVERIFY(names.contains(QStringLiteral("qorvex_de.ts")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void everyEntryIsTranslated()
    {
        QFETCH(QString, fileName);
        const std::vector<TMessage> messages = ReadMessages(fileName);
        QVERIFY2(!messages.empty(), "no message read");
        QStringList faults;
        for (const TMessage& message : messages) {
            const QString where = message.Context + QStringLiteral(": ") + message.Source;
            if (message.Unfinished)
                faults.append(QStringLiteral("unfinished: ") + where);
            // Met by a plural message without forms; an empty ordinary translation is still one
            // entry and is reported as empty below.
            if (message.Translations.isEmpty())
                faults.append(QStringLiteral("no translation: ") + where);
            for (qsizetype form = 0; form < message.Translations.size(); ++form) {
                const QString& translation = message.Translations[form];
                // Built anew for each form, because the first may lose its %n: "%n files in %1"
                // then wants %1 alone. A language with a single form must keep %n, as that form
                // serves all numbers.
                QStringList wanted = Placeholders(message.Source);
                // The form for one may say "your input file" without the number.
                if (form == 0 && message.Translations.size() > 1 && !translation.contains(QStringLiteral("%n")))
                    wanted.removeOne(QStringLiteral("%n"));
                // Emptiness is tested first: where the source has no placeholders, an empty
                // translation would match it. Both texts go into one arg call below, since chained
                // calls would fill the placeholders inside them.
                if (translation.isEmpty())
                    faults.append(QStringLiteral("empty: ") + where);
                else if (Placeholders(translation) != wanted)
                    faults.append(QStringLiteral("placeholders of \"%1\" differ: %2").arg(translation, where));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(TTranslationFilesTest)
#include "tst_translationfiles.moc"
