#pragma once

#include "UserDialogs.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// What the program asked of the user, in order.
struct TAskedDialog
{
    enum TWhat { Message, OpenFile, SaveFile, Folder, Conflicts } What;
    TMessageKind Kind = TMessageKind::Information;
    TMessageButtons Buttons = TMessageButtons::Ok;
    QString Text;        // the message, the default name, or the start folder
    QStringList Filters; // file types of a file dialog; the conflicts listed: each input, then its lines
};

// Answers every dialog from a script and records what was asked. A dialog without a
// scripted answer is cancelled (No for a question).
class TScriptedDialogs : public TUserDialogs
{
public:
    std::deque<TMessageAnswer> Answers;
    std::deque<QString> Paths;      // for save and folder dialogs
    std::deque<QStringList> Files;  // for open dialogs; none cancels
    std::deque<std::optional<TConflictPolicy>> Policies; // for conflict dialogs; none cancels
    std::vector<TAskedDialog> Asked;

    TMessageAnswer ShowMessage(QWidget*, TMessageKind kind, const QString& text, TMessageButtons buttons) override
    {
        Asked.push_back({TAskedDialog::Message, kind, buttons, text, {}});
        if (!Answers.empty())
            return Take(Answers);
        switch (buttons) {
        case TMessageButtons::Ok: return TMessageAnswer::Ok;
        case TMessageButtons::Yes: return TMessageAnswer::Yes;
        case TMessageButtons::YesNo: return TMessageAnswer::No;
        }
        return TMessageAnswer::No;
    }

    QStringList OpenFileNames(QWidget*, const QString& folder, const QStringList& filters) override
    {
        Asked.push_back({TAskedDialog::OpenFile, {}, {}, folder, filters});
        return Files.empty() ? QStringList() : Take(Files);
    }

    QString SaveFileName(QWidget*, const QString& defaultName, const QString& filter) override
    {
        Asked.push_back({TAskedDialog::SaveFile, {}, {}, defaultName, {filter}});
        return TakePath();
    }

    QString ExistingFolder(QWidget*, const QString& folder) override
    {
        Asked.push_back({TAskedDialog::Folder, {}, {}, folder, {}});
        return TakePath();
    }

    std::optional<TConflictPolicy> AskConflicts(QWidget*, const TConflictList& conflicts, QSize& size) override
    {
        QStringList listed;
        for (const TConflictGroup& group : conflicts.Groups)
            listed << group.Input << group.Lines;
        Asked.push_back({TAskedDialog::Conflicts, {}, {}, conflicts.Summary, listed});
        // What a person does who makes the dialog larger.
        size = size.isValid() ? size + QSize(10, 10) : QSize(700, 450);
        return Policies.empty() ? std::nullopt : Take(Policies);
    }

    // The messages asked, as "kind:text" lines, for short comparisons.
    QStringList Messages() const
    {
        static const char* const KKinds[] = {"information", "warning", "error", "confirmation"};
        QStringList lines;
        for (const TAskedDialog& asked : Asked)
            if (asked.What == TAskedDialog::Message)
                lines.append(QString::fromLatin1(KKinds[int(asked.Kind)]) + u':' + asked.Text);
        return lines;
    }

private:
    template <typename T>
    static T Take(std::deque<T>& queue)
    {
        T value = queue.front();
        queue.pop_front();
        return value;
    }

    QString TakePath() { return Paths.empty() ? QString() : Take(Paths); }
};
