<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n track</numerusform>
            <numerusform>%n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n attachment</numerusform>
            <numerusform>%n attachments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n chapter file</numerusform>
            <numerusform>%n chapter files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n tag file</numerusform>
            <numerusform>%n tag files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n cue sheet</numerusform>
            <numerusform>%n cue sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n timestamp file</numerusform>
            <numerusform>%n timestamp files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n cue file</numerusform>
            <numerusform>%n cue files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n output of this extraction exists already or has the name of another</numerusform>
            <numerusform>%n outputs of this extraction exist already or have the name of another</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2, in %n file.</numerusform>
            <numerusform>%1: %2, in %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n conflict</numerusform>
            <numerusform>%1 — %n conflicts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n output the same as another of this run</numerusform>
            <numerusform>%n outputs the same as another of this run</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>nothing was written: %n output is in the way; choose --on-conflict skip, rename or overwrite:</numerusform>
            <numerusform>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Total Track : %n</numerusform>
            <numerusform>Total Tracks : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Total Attached File : %n</numerusform>
            <numerusform>Total Attached Files : %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n tracks</numerusform>
            <numerusform>%n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n content encodings</numerusform>
            <numerusform>%n content encodings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n seek entries</numerusform>
            <numerusform>%n seek entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n attached files</numerusform>
            <numerusform>%n attached files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n chapter editions</numerusform>
            <numerusform>%n chapter editions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n chapters</numerusform>
            <numerusform>%n chapters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n chapter names</numerusform>
            <numerusform>%n chapter names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n tags</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n simple tags</numerusform>
            <numerusform>%n simple tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n tracks were not read (past the reader&apos;s limits)</numerusform>
            <numerusform>%n tracks were not read (past the reader&apos;s limits)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n attachments were not read (past the reader&apos;s limits)</numerusform>
            <numerusform>%n attachments were not read (past the reader&apos;s limits)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n output already in place</numerusform>
            <numerusform>%n outputs already in place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... and %1 more error</numerusform>
            <numerusform>... and %1 more errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... and %1 more warning</numerusform>
            <numerusform>... and %1 more warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n input</numerusform>
            <numerusform>%n inputs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n done</numerusform>
            <numerusform>%n done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n with warnings</numerusform>
            <numerusform>%n with warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n unchanged</numerusform>
            <numerusform>; %n unchanged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n left out</numerusform>
            <numerusform>%n left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Information (%n file)</numerusform>
            <numerusform>Information (%n files)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n file cannot be read: %1</numerusform>
            <numerusform>%n files cannot be read: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n file is damaged: %1</numerusform>
            <numerusform>%n files are damaged: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %1 of %n file</numerusform>
            <numerusform> — %1 of %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n bytes</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Select tracks, chapters and attached streams from your %n input file...</numerusform>
            <numerusform>Select tracks, chapters and attached streams from your %n input files...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StreamTexts</name>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n chapter</numerusform>
            <numerusform>%n chapters</numerusform>
        </translation>
    </message>
</context>
</TS>
