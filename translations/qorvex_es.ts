<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourcc : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wFormatTag : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <extracomment>The flags of a chapter edition, in its &quot;Flags&quot; line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files not read past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of a size in kilobytes (1024 bytes), after the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message>
        <source>Cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamTexts</name>
    <message>
        <source> kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of audio channels: &quot;6 ch&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
