#pragma once

#include "Selection.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

struct TMatroskaInfo;

// The plan of a run: before anything runs, for each input the outputs it will write
// (their final paths and the names the tool writes them under in the input's private
// folder) and so the exact mkvextract argument list. Made from the inputs' typed
// records, the selection and the naming; nothing on disk changes while planning.

// Output-name patterns, with the placeholders of OutputNames.h. A "/" in a pattern
// makes subfolders of the output folder.

// The tracks' names when none is given: "movie_Track2.ac3".
inline const QString DefaultTrackNamePattern = QStringLiteral("{file}_Track{number}.{ext}");

struct TOutputNames
{
    QString Track = DefaultTrackNamePattern;
    // For tracks of one input that Track gives the same name: see PatternNames.
    // Empty: they keep it (and meet as conflicts).
    QString TrackTellApart;
    QString Subfolder; // per input, e.g. "{file}"; empty: none
    QString Chapters = QStringLiteral("{file}_Chapters.{ext}"); // {ext}: "xml", or "txt" for the simple format
    QString Tags = QStringLiteral("{file}_Tags.xml");
    QString Cuesheet = QStringLiteral("{file}.cue");
    QString Timestamps = QStringLiteral("{file}_Track{number}_timestamps.txt");
    QString Cues = QStringLiteral("{file}_Track{number}_cues.txt");
};

// Who may write the outputs: Auto, our own writers where they can and mkvextract for
// the rest; Native, our own writers only (what needs mkvextract is not written);
// Tool, mkvextract for everything.
enum class TWriterChoice
{
    Auto,
    Native,
    Tool,
};

struct TPlanSettings
{
    QString Tool;         // the mkvextract program; may be empty when no output needs it
    QString OutputFolder; // empty: each input's own folder
    TOutputNames Names;
    TWriterChoice Writers = TWriterChoice::Auto;
};

// In the order of mkvextract's modes, which the plan and the tool's call keep.
enum class TOutputKind
{
    Track,
    Attachment,
    Chapters,
    Tags,
    Cuesheet,
    Timestamps,
    Cues,
};
inline constexpr TOutputKind OutputKinds[] = {TOutputKind::Track,    TOutputKind::Attachment, TOutputKind::Chapters,
                                              TOutputKind::Tags,     TOutputKind::Cuesheet,   TOutputKind::Timestamps,
                                              TOutputKind::Cues};

// Who writes one output: the input's mkvextract call, or our own writer reading the
// file straight (NativeWriter.h); the writer table (WriterTable.h) says who can.
enum class TWriter
{
    Tool,
    Native,
};

// What an output is read from, whoever writes it.
struct TNativeSource
{
    // An attachment's data: file offset and size; so its bytes are known before the run.
    qint64 DataPosition = -1;
    qint64 DataSize = 0;
    quint32 TrackNumber = 0;    // a track: the file's TrackNumber and codec ID
    QString CodecId;
};

struct TPlannedOutput
{
    TOutputKind Kind = TOutputKind::Track;
    int Id = -1;          // mkvextract's track or attachment ID; -1 for the others
    int Number = 0;       // the track or attachment as the list shows it; 0 for the others
    QString Path;         // where it lands, absolute; its folders below the output folder may not exist yet
    QString PrivateName;  // the file its writer writes inside the input's private folder (WriterTable.h)
    bool MayReplace = false; // the overwrite policy: existing files (or symbolic links) at its paths are replaced
    TChapterFormat ChapterFormat = TChapterFormat::Xml; // of a Chapters output
    TWriter Writer = TWriter::Tool;
    TNativeSource Source; // of a native output
    // The files the tool writes beside the one at PrivateName, under the same name with
    // these extensions: "sub" beside a VobSub track's "idx" (see OutputFiles).
    QStringList ExtraExtensions;
    // Of an output whose bytes are known only once written: the paths in its folder
    // where a regular file stood when the conflicts were resolved and that it may
    // replace or was renamed away from, in order. Where one of them holds its very
    // bytes, in every one of its files, it is unchanged there rather than placed.
    QStringList InTheWay;
};

// One file of an output: each is placed, checked for conflicts and reported on its own.
struct TOutputFile
{
    QString Path;
    QString PrivateName;
};

// The output's main file, then the files beside it: each with the main file's path
// and private name, its extension replaced. So a renamed output keeps its files
// together.
std::vector<TOutputFile> OutputFiles(const TPlannedOutput& output);
std::vector<TOutputFile> OutputFiles(const TPlannedOutput& output, const QString& path);

// An output the plan sets aside, and why.
struct TOutputAside
{
    TPlannedOutput Output;
    QString Reason;
};

// Why an input runs nothing.
enum class TSkipReason
{
    None,               // it runs
    NotOpened,          // the file could not be opened
    NotMatroska,        // the reader refused it
    ReadFailed,         // the reader stopped with an error; detail: its message
    NothingSelected,    // nothing in it matches the selection
    AllLeftOut,         // every selected output is one the tool cannot write (each named in LeftOut)
    EveryOutputSkipped, // the skip policy left nothing
    AllUnchanged,       // every output is in place already, unchanged; detail: how many files
    ToolRefused,        // of a run: the tool was refused, so nothing ran; detail: why
};

// True for the reasons that refuse an input: it could not be opened or read.
bool IsRefusal(TSkipReason reason);

struct TInputPlan
{
    QString InputPath;
    QString OutputFolder;  // absolute: the chosen folder or the input's own
    QString PrivateFolder; // inside OutputFolder; made by the run, removed after it
    std::vector<TPlannedOutput> Outputs; // in the order of the tool's modes
    // Why the input runs nothing; None when it has outputs. The words: SkipText.
    TSkipReason Skip = TSkipReason::None;
    QString SkipDetail;
    std::vector<TOutputAside> Skipped; // outputs the skip policy left out, with why ("skipped: ...")
    // Outputs whose very bytes stand at their path already, or will once an earlier
    // output of the run with the same bytes is written there: never written twice.
    std::vector<TOutputAside> Unchanged;
    // Selected outputs that the tool cannot write, with why: the run reports them as
    // not written. One without a path stands for the selected tracks or attachments
    // that the reader passed over at its limits.
    std::vector<TOutputAside> LeftOut;
    // What the selection asks for that the file does not have: "no chapters in it",
    // "no tags in it", "no cue points in track 2".
    QStringList Absent;

    bool Runs() const { return Skip == TSkipReason::None; }
};

struct TPlan
{
    QString Tool;
    std::vector<TInputPlan> Inputs;
    TWriterChoice Writers = TWriterChoice::Auto; // under Native a native writer that gives way has no fallback

    // Whether some output is planned for mkvextract.
    bool NeedsTool() const;
};

// Whether the input's plan has an output for mkvextract.
bool NeedsTool(const TInputPlan& input);

enum class TConflictKind
{
    Exists,   // a file, folder or symbolic link (even a dangling one) already stands at the path
    SamePath, // an earlier output of the same plan has the path, or another output needs it as a folder
    Blocked,  // a folder on the way (Path) is a file or a symbolic link
    Input,    // the path is an input of the run, a second name of one, or a link to one
};

struct TConflict
{
    int Input = 0;  // index into TPlan::Inputs
    int Output = 0; // index into that input's Outputs
    TConflictKind Kind = TConflictKind::Exists;
    QString Path; // the output's file in conflict, or (Blocked) the folder in the way
};

enum class TConflictPolicy
{
    Refuse,    // a plan with conflicts does not run
    Skip,      // a conflicting output is not written
    Rename,    // a conflicting output gets " (2)", " (3)", ... before its extension
    Overwrite, // an existing file is replaced; outputs of one run never replace each other (renamed)
};

// An input whose info is not Read is skipped: NotOpened when the info has no size
// (give an info with only its Path for a file the pass could not open), NotMatroska
// (Refused), ReadFailed with the reader's message. Chapters are planned only
// when the file has editions, tags only when it has tags, a cue sheet only when it
// has both (mkvextract writes none otherwise), cues only of tracks with cue points
// (HasCues), attachments only when mkvextract can extract them (ExtractId above 0) or
// a native writer may copy them. Each output names its writer by the writer table
// (WriterTable.h) and the settings' choice: a native writer where one can write it,
// unless the choice is Tool; under Native an output only mkvextract can write is left
// out ("needs mkvextract").
TPlan MakePlan(const std::vector<TMatroskaInfo>& inputs, const TSelection& selection, const TPlanSettings& settings);
TPlan MakePlan(const TInfoRefs& inputs, const TSelection& selection, const TPlanSettings& settings);

// Sets aside the outputs whose bytes are known before the run (attachments) and stand
// at their paths already: in the file there (compared by size, then bytes), or in an
// earlier output of the plan with the same path and bytes, which writes them. They
// are no conflicts and are never written twice; an input left with none runs nothing
// (AllUnchanged). MakePlan does this as its last step.
void SetAsideUnchanged(TPlan& plan);

// The conflicts of a plan as the disk stands now.
std::vector<TConflict> FindConflicts(const TPlan& plan);

// Applies the policy to every conflict; afterwards FindConflicts finds none unless the
// disk changed (Refuse leaves the plan as it is). Skip sets the output aside with the
// conflict's reason; Rename gives an output of known bytes the first numbered name
// that is free or holds those bytes already (then it is unchanged there). Rename and
// Overwrite never replace a folder: a folder at an output's path, or a file or link in
// the way of one of its folders, is renamed away from; nor an input of the run, which
// both rename away from. An output of bytes not yet known keeps the files it met in
// InTheWay, for placement to compare.
void ResolveConflicts(TPlan& plan, TConflictPolicy policy);

// The arguments of the input's one mkvextract call: source first, then every mode
// with its outputs for the tool in the private folder, with "--gui-mode" and
// "--ui-language en_US".
QStringList ToolArguments(const TInputPlan& input);

// The environment mkvextract runs in: the user's, with a locale that every machine
// has (C.UTF-8, or C without it) in place of the user's. mkvextract ends at start-up
// in a locale that is named but not installed, and its words and names must read
// the same in every language.
QProcessEnvironment ToolEnvironment();

// The input path as an argument: a relative path that could be read as an option
// ("-x", "@file") gets a leading "./".
QString InputArgument(const QString& inputPath);
