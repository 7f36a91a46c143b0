#include "OutputPlacement.h"

#include "FilePlacement.h"
#include "OutcomeTexts.h"
#include "PathText.h"
#include "RunFolders.h"
#include "SafeFileName.h"
#include "SameBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <utility>

namespace
{

// How far a numbered name is looked for before the output is given up.
constexpr int MaxNumberedName = 9999;

QString NotWrittenByTool()
{
    return QCoreApplication::translate("OutputPlacement", "mkvextract did not write it.");
}

QString NotAFile()
{
    return QCoreApplication::translate("OutputPlacement", "mkvextract left something other than a file.");
}

QString TargetAppeared()
{
    return QCoreApplication::translate("OutputPlacement",
                                       "Something else appeared at this path during the run and was kept.");
}

QString TargetIsInput()
{
    return QCoreApplication::translate("OutputPlacement", "An input of this run stands at this path and was kept.");
}

QString NoNumberedName()
{
    return QCoreApplication::translate("OutputPlacement", "Every numbered name up to %1 is taken.");
}

QString LeftOutWithMain()
{
    return QCoreApplication::translate("OutputPlacement", "The file it belongs with was not put in place.");
}

template <typename TEntry>
TEntry EntryFor(const TPlannedOutput& output, const QString& path)
{
    TEntry entry;
    entry.Kind = output.Kind;
    entry.Id = output.Id;
    entry.Number = output.Number;
    entry.Path = path;
    return entry;
}

std::optional<struct stat> StatusAt(int folder, const QByteArray& name, bool followLink)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

TPlaceAt PlaceAt(int folder, const QString& path)
{
    return {folder, PathBytes(FileNamePart(path)), path};
}

// A file placed, so that it can be taken back.
struct TPlaced
{
    TPlaceAt Source; // its name in the private folder
    TPlaceAt Target;
    TFileId File;
    bool Exchanged = false; // the file it replaced now stands at Source
};

// One file of an output as the tool left it in the private folder.
struct TFileToPlace
{
    TOutputFile File;
    TPlaceAt Source;
    std::optional<struct stat> Written; // nothing: the tool did not write it

    bool IsFile() const { return Written && S_ISREG(Written->st_mode); }
    TFileId Id() const { return {static_cast<quint64>(Written->st_dev), static_cast<quint64>(Written->st_ino)}; }
};

struct TMove
{
    QString Landed;  // the path it landed at; empty when it did not move
    QString Reason;  // why it did not
    bool Failed = false;
};

class TPlacer
{
public:
    TPlacer(const TInputPlan& input, TConflictPolicy policy, const TRunFolders& folders, const TFolderHandle& privateFolder)
        : Input(input)
        , Policy(policy)
        , Folders(folders)
        , PrivateFolder(privateFolder)
    {
    }

    // Each output's main file first, then the files beside it under the name the main
    // file landed at; they are left out when it is.
    TPlacement Place()
    {
        TPlacement placement;
        for (const TPlannedOutput& output : Input.Outputs) {
            const std::vector<TFileToPlace> files = FilesToPlace(output);
            if (const std::optional<QString> standing = SameBytesInTheWay(output, files)) {
                for (const TOutputFile& file : OutputFiles(output, *standing)) {
                    placement.Unchanged.push_back(EntryFor<TUnwrittenOutput>(output, file.Path));
                    placement.Unchanged.back().Reason = AlreadyInPlaceReason();
                }
                continue;
            }
            const TFileToPlace& main = files.front();
            TMove move;
            if (!main.IsFile())
                move.Reason = main.Written ? NotAFile() : NotWrittenByTool();
            else
                move = MoveMain(output, files);
            if (move.Failed)
                return Failed(std::move(placement), move.Reason);
            Report(placement, output, main, move);
            const std::vector<TOutputFile> targets = OutputFiles(output, move.Landed.isEmpty() ? output.Path : move.Landed);
            for (std::size_t i = 1; i < files.size(); ++i) {
                TMove extra;
                if (!files[i].IsFile())
                    extra.Reason = files[i].Written ? NotAFile() : NotWrittenByTool();
                else if (move.Landed.isEmpty())
                    extra.Reason = LeftOutWithMain();
                else
                    extra = MoveBeside(output, files[i], targets[i].Path);
                if (extra.Failed)
                    return Failed(std::move(placement), extra.Reason);
                Report(placement, output, files[i], extra);
            }
        }
        return placement;
    }

private:
    std::vector<TFileToPlace> FilesToPlace(const TPlannedOutput& output) const
    {
        std::vector<TFileToPlace> files;
        for (const TOutputFile& file : OutputFiles(output)) {
            const TPlaceAt source = PlaceAt(PrivateFolder.Fd(), Input.PrivateFolder + u'/' + file.PrivateName);
            files.push_back({file, source, StatusAt(source.Folder, source.Name, false)});
        }
        return files;
    }

    TPlacement Failed(TPlacement placement, const QString& reason)
    {
        placement.Failure = reason + TakeBack();
        placement.Written.clear();
        placement.Unchanged.clear();
        return placement;
    }

    // The first path in the output's way whose files, every one a regular file and no
    // input, hold the bytes of those the output's writer wrote.
    std::optional<QString> SameBytesInTheWay(const TPlannedOutput& output, const std::vector<TFileToPlace>& files) const
    {
        if (output.InTheWay.isEmpty() || !std::ranges::all_of(files, &TFileToPlace::IsFile))
            return std::nullopt;
        const int folder = TargetFolder(output).first;
        if (folder < 0)
            return std::nullopt;
        for (const QString& path : output.InTheWay) {
            const std::vector<TOutputFile> targets = OutputFiles(output, path);
            bool same = true;
            for (std::size_t i = 0; same && i < files.size(); ++i) {
                const TPlaceAt target = PlaceAt(folder, targets[i].Path);
                const std::optional<struct stat> standing = StatusAt(folder, target.Name, false);
                same = standing && S_ISREG(standing->st_mode)
                    && !Folders.IsInput({static_cast<quint64>(standing->st_dev), static_cast<quint64>(standing->st_ino)})
                    && SameFiles(files[i].Source, target);
            }
            if (same)
                return path;
        }
        return std::nullopt;
    }

    static void Report(TPlacement& placement, const TPlannedOutput& output, const TFileToPlace& file, const TMove& move)
    {
        if (!move.Landed.isEmpty()) {
            placement.Written.push_back(EntryFor<TWrittenFile>(output, move.Landed));
            placement.Written.back().Size = file.Written->st_size;
            placement.Written.back().Writer = output.Writer;
        } else {
            placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, file.File.Path));
            placement.NotWritten.back().Reason = move.Reason;
        }
    }

    // The folder the output's files go to, held open; empty with the reason when it
    // was moved away during the run.
    std::pair<int, QString> TargetFolder(const TPlannedOutput& output) const
    {
        const QString folder = QDir::cleanPath(FolderPart(output.Path));
        if (const QString moved = Folders.CheckInPlace(folder); !moved.isEmpty())
            return {-1, moved};
        return {Folders.Handle(folder).Fd(), {}};
    }

    // Whether something stands where one of the files beside the main one would go.
    static bool ExtraFileTaken(int folder, const std::vector<TFileToPlace>& files, const std::vector<TOutputFile>& targets)
    {
        for (std::size_t i = 1; i < files.size(); ++i)
            if (files[i].IsFile() && StatusAt(folder, PlaceAt(folder, targets[i].Path).Name, false))
                return true;
        return false;
    }

    TMove MoveMain(const TPlannedOutput& output, const std::vector<TFileToPlace>& files)
    {
        const auto [target, moved] = TargetFolder(output);
        if (target < 0)
            return {{}, moved, true};
        const TFileToPlace& main = files.front();
        if (output.MayReplace)
            return Replace(main.Source, PlaceAt(target, output.Path), main.Id());
        // Under the rename policy the numbered names in turn, free for every file of the
        // output.
        const int lastNumber = Policy == TConflictPolicy::Rename ? MaxNumberedName : 1;
        for (int number = 1; number <= lastNumber; ++number) {
            const std::vector<TOutputFile> targets =
                OutputFiles(output, number == 1 ? output.Path : NumberedPath(output.Path, number));
            if (Policy == TConflictPolicy::Rename && ExtraFileTaken(target, files, targets))
                continue;
            const TPlaceAt to = PlaceAt(target, targets.front().Path);
            const TMoveOutcome outcome = MoveWithoutReplacing(main.Source, to);
            if (outcome.Result == TMoveResult::Moved)
                return Keep(main.Source, to, main.Id(), false);
            if (outcome.Result != TMoveResult::TargetExists)
                return {{}, outcome.Error, true};
        }
        return {{}, Policy == TConflictPolicy::Rename ? NoNumberedName().arg(MaxNumberedName) : TargetAppeared()};
    }

    TMove MoveBeside(const TPlannedOutput& output, const TFileToPlace& file, const QString& path)
    {
        const auto [target, moved] = TargetFolder(output);
        if (target < 0)
            return {{}, moved, true};
        const TPlaceAt to = PlaceAt(target, path);
        if (output.MayReplace)
            return Replace(file.Source, to, file.Id());
        const TMoveOutcome outcome = MoveWithoutReplacing(file.Source, to);
        if (outcome.Result == TMoveResult::Moved)
            return Keep(file.Source, to, file.Id(), false);
        if (outcome.Result == TMoveResult::TargetExists)
            return {{}, TargetAppeared()};
        return {{}, outcome.Error, true};
    }

    TMove Keep(const TPlaceAt& source, const TPlaceAt& target, const TFileId& file, bool exchanged)
    {
        Placed.push_back({source, target, file, exchanged});
        return {target.Path, {}};
    }

    // What stands at the target is swapped into the private folder, so that it can be
    // put back; what came back is checked once more, as it may have changed meanwhile.
    TMove Replace(const TPlaceAt& source, const TPlaceAt& target, const TFileId& file)
    {
        if (const std::optional<TMove> refused = Refusal(target, target.Path))
            return *refused;
        const TMoveOutcome exchanged = ExchangeFiles(source, target);
        switch (exchanged.Result) {
        case TMoveResult::Moved:
            if (const std::optional<TMove> refused = Refusal(source, target.Path)) {
                ExchangeFiles(source, target);
                return *refused;
            }
            return Keep(source, target, file, true);
        case TMoveResult::Unsupported:
            if (const QString error = MoveReplacing(source, target); !error.isEmpty())
                return {{}, error, true};
            return Keep(source, target, file, false);
        case TMoveResult::TargetExists:
        case TMoveResult::Failed:
            break;
        }
        if (StatusAt(target.Folder, target.Name, false))
            return {{}, exchanged.Error, true};
        // Gone meanwhile: nothing to replace.
        const TMoveOutcome moved = MoveWithoutReplacing(source, target);
        if (moved.Result == TMoveResult::Moved)
            return Keep(source, target, file, false);
        if (moved.Result == TMoveResult::TargetExists)
            return {{}, TargetAppeared()};
        return {{}, moved.Error, true};
    }

    // Why what stands at the place is not replaced: it is a folder, or an input.
    std::optional<TMove> Refusal(const TPlaceAt& place, const QString& shown) const
    {
        const std::optional<struct stat> standing = StatusAt(place.Folder, place.Name, false);
        if (standing && S_ISDIR(standing->st_mode))
            return TMove{{},
                         QCoreApplication::translate("OutputPlacement", "Can't replace \"%1\": a folder stands there.")
                             .arg(QDir::toNativeSeparators(shown)),
                         true};
        const std::optional<struct stat> file = StatusAt(place.Folder, place.Name, true);
        if (file && Folders.IsInput({static_cast<quint64>(file->st_dev), static_cast<quint64>(file->st_ino)}))
            return TMove{{}, TargetIsInput()};
        return std::nullopt;
    }

    // Puts the files placed so far back into the private folder, latest first, and
    // what they replaced back where it stood; what could not be taken back, said.
    QString TakeBack()
    {
        QStringList kept;
        for (auto placed = Placed.crbegin(); placed != Placed.crend(); ++placed) {
            const TMoveOutcome outcome = FileIdAt(placed->Target.Folder, placed->Target.Name) != placed->File
                                             ? TMoveOutcome{TMoveResult::Failed, {}}
                                         : placed->Exchanged ? ExchangeFiles(placed->Source, placed->Target)
                                                             : MoveWithoutReplacing(placed->Target, placed->Source);
            if (outcome.Result != TMoveResult::Moved)
                kept.append(QDir::toNativeSeparators(placed->Target.Path));
        }
        Placed.clear();
        if (kept.isEmpty())
            return {};
        return //: Added after the message of an input that failed while its outputs were put in place.
            QCoreApplication::translate("OutputPlacement", " These outputs placed before could not be taken back: %1.")
                .arg(kept.join(QStringLiteral(", ")));
    }

    const TInputPlan& Input;
    const TConflictPolicy Policy;
    const TRunFolders& Folders;
    const TFolderHandle& PrivateFolder;
    std::vector<TPlaced> Placed;
};

} // namespace

TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy, const TRunFolders& folders,
                        const TFolderHandle& privateFolder)
{
    return TPlacer(input, policy, folders, privateFolder).Place();
}

bool EveryOutputWritten(const TInputPlan& input, const TFolderHandle& privateFolder)
{
    for (const TPlannedOutput& output : input.Outputs)
        for (const TOutputFile& file : OutputFiles(output)) {
            const std::optional<struct stat> written = StatusAt(privateFolder.Fd(), PathBytes(file.PrivateName), false);
            if (!written || !S_ISREG(written->st_mode))
                return false;
        }
    return true;
}

QString NumberedPath(const QString& path, int number)
{
    // The number the plan may have given it already goes first.
    static const QRegularExpression numbered(QStringLiteral(R"( \((\d+)\)(?=\.[^.]*$|$))"));
    QString name = FileNamePart(path);
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch())
        name.remove(match.capturedStart(), match.capturedLength());
    return FolderPart(path) + NumberedFileName(name, number);
}
