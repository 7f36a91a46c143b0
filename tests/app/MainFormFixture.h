#pragma once

#include "InputQueue.h"
#include "StreamListUpdate.h"
#include "MainForm.h"
#include "ScriptedDialogs.h"
#include "Wizard.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// A shown main window over a temporary program folder, with scripted dialogs, and
// ways to reach its controls by their names.
class TMainFormFixture
{
protected:
    void FindMedia()
    {
        MediaDir = qEnvironmentVariable("QORVEX_MEDIA_DIR");
        QVERIFY2(QFile::exists(Media("movie.mkv")), "the media fixture has run");
    }

    void CreateForm()
    {
        Root = std::make_unique<QTemporaryDir>();
        QVERIFY(Root->isValid());
        // Never the real user's configuration.
        qputenv("XDG_CONFIG_HOME", Root->filePath(QStringLiteral("config")).toUtf8());
        Dialogs = TScriptedDialogs();
        Form = std::make_unique<TMainForm>(Dialogs, Root->path());
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void DestroyForm()
    {
        Form.reset();
        Root.reset();
    }

    template <typename T>
    T& Control(const char* name) const
    {
        T* control = Form->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }
    TWizard& Wizard() const { return Control<TWizard>("Wizard"); }
    QPushButton& Button(TWizardButton button) const { return Wizard().Button(button); }
    QTreeView& Tree() const { return Control<QTreeView>("InfoTreeView"); }
    // A file's root in the information tree, by its row.
    QModelIndex TreeRoot(int row) const { return Tree().model()->index(row, 0); }
    int TreeRootCount() const { return Tree().model()->rowCount(); }
    QTreeWidget& Log() const { return Control<QTreeWidget>("ETAListView"); }
    QString LogText(int row) const { return Log().topLevelItem(row)->text(2); }
    QString Media(const char* name) const { return MediaDir + u'/' + QString::fromLatin1(name); }

    // Types into an edit of the settings window and presses its OK, which applies it.
    void TypeSetting(const char* edit, const QString& text) const
    {
        Control<QLineEdit>(edit).setText(text);
        Control<QPushButton>("btOk").click();
    }

    TInputQueue& Queue() const { return Control<TInputQueue>("InputQueue"); }

    TStreamListUpdate& StreamList() const { return Control<TStreamListUpdate>("StreamListUpdate"); }

    // Waits until the queue's files are read and shown, page 2's choices too.
    void WaitForInputs() const { QTRY_VERIFY_WITH_TIMEOUT(!Queue().IsBusy() && !StreamList().IsPending(), 30000); }

    // Chooses the paths in the input file dialog, none cancels it, and waits until
    // they are read.
    void OpenByDialog(const QStringList& paths)
    {
        Dialogs.Files.push_back(paths);
        Control<QToolButton>("ImgInput").click();
        WaitForInputs();
    }
    void OpenByDialog(const QString& path) { OpenByDialog(path.isEmpty() ? QStringList() : QStringList(path)); }

    // Drops local files on a widget, as a file manager does, and waits until they are read.
    void DropAndWait(QWidget& target, const QStringList& paths)
    {
        Drop(target, paths);
        // The window opens them once the drop is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        WaitForInputs();
    }

    // Drops local files on a widget, as a file manager does.
    void Drop(QWidget& target, const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        QVERIFY(drop.isAccepted());
    }

    QString MediaDir;
    std::unique_ptr<QTemporaryDir> Root;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TMainForm> Form;
};
