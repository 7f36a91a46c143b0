// The wizard's command-line options without a display: --help and --version answer
// before the window system starts.
#include <QProcess>
#include <QtTest>

// Runs the built wizard as a child process, once per option spelling, and checks its exit and its
// standard output.
class TWizardOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
};

void TWizardOptionsTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start"); // of standard output
    QTest::newRow("--version") << "--version" << "qorvex-wizard " QORVEX_VERSION "\n";
    QTest::newRow("-V") << "-V" << "qorvex-wizard " QORVEX_VERSION "\n";
    QTest::newRow("--help") << "--help" << "Usage: ";
    QTest::newRow("-h") << "-h" << "Usage: ";
}

void TWizardOptionsTest::answersWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, start);
    QProcess wizard;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the child has no display to find and no platform plugin preselected,
    // so a setting inherited from the test run cannot hide a window system start.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    wizard.setProcessEnvironment(environment);
    wizard.start(QStringLiteral(QORVEX_WIZARD_PATH), {option});
    // Also false if the program could not be started.
    QVERIFY(wizard.waitForFinished(30000));
    QCOMPARE(wizard.exitStatus(), QProcess::NormalExit);
    QCOMPARE(wizard.exitCode(), 0);
    const QString output = QString::fromUtf8(wizard.readAllStandardOutput());
    QVERIFY2(output.startsWith(start), qPrintable(output));
    // Only "--help" and "-h" contain a lowercase h, so the version rows skip this check.
    if (option.contains(u'h'))
        QVERIFY(output.contains(QStringLiteral("[FILE|FOLDER...]")));
}

// The test itself needs no display either, as this main creates no GUI application.
QTEST_GUILESS_MAIN(TWizardOptionsTest)
#include "tst_wizardoptions.moc"
