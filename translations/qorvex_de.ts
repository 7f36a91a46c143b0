<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>Nicht begonnen.</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>der Anhang hat kein Datenelement</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>Nach „%1“ kann nicht kopiert werden (%2).</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>die Datei endet innerhalb der Daten des Anhangs</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>Die Datei der Codec-Namen „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n Spur</numerusform>
            <numerusform>%n Spuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n Anhang</numerusform>
            <numerusform>%n Anhänge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n Kapiteldatei</numerusform>
            <numerusform>%n Kapiteldateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n Tag-Datei</numerusform>
            <numerusform>%n Tag-Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n Cue-Sheet</numerusform>
            <numerusform>%n Cue-Sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n Zeitstempeldatei</numerusform>
            <numerusform>%n Zeitstempeldateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n Cue-Datei</numerusform>
            <numerusform>%n Cue-Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>Spur %1 „%2“</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>Anhang %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>Zeitstempel von %1</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>Cues von %1</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n Ausgabe dieser Extraktion ist schon vorhanden oder trägt den Namen einer anderen</numerusform>
            <numerusform>%n Ausgaben dieser Extraktion sind schon vorhanden oder tragen den Namen einer anderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2, in %n Datei.</numerusform>
            <numerusform>%1: %2, in %n Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> Unverändert belassen: %1.</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>Eine Ausgabe dieser Extraktion ist schon vorhanden oder trägt den Namen einer anderen</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n Konflikt</numerusform>
            <numerusform>%1 — %n Konflikte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n Ausgabe gleich einer anderen dieser Extraktion</numerusform>
            <numerusform>%n Ausgaben gleich einer anderen dieser Extraktion</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>versteckt</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>geordnet</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>der Ordner des Berichts %1 existiert nicht</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>der Bericht %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Ordner %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Keine Matroska-Datei gefunden</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1; diese Ausgaben brauchen es:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>nichts zu extrahieren: keine Eingabe enthält, was die Auswahl verlangt</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>nichts wurde geschrieben: %n Ausgabe steht im Weg; wählen Sie --on-conflict skip, rename oder overwrite:</numerusform>
            <numerusform>nichts wurde geschrieben: %n Ausgaben stehen im Weg; wählen Sie --on-conflict skip, rename oder overwrite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>Extrahiert Spuren, Anhänge, Kapitel, Tags und mehr aus Matroska-Dateien nach Regeln: Anhänge und Text-Untertitel (SRT, ASS/SSA, WebVTT) mit eigenen Schreibern, die nur lesen, was sie brauchen, alles andere mit mkvextract aus MKVToolNix (ein Aufruf je Eingabe). Ausgaben entstehen in einem privaten Ordner im Ausgabeordner und werden dann an ihren Platz verschoben; nichts wird überschrieben oder halb geschrieben zurückgelassen.</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT: Matroska-Dateien (.mkv .mka .mks .webm; eine ausdrücklich genannte Datei wird mit jeder Endung versucht) oder Ordner, die rekursiv nach diesen vier Endungen durchsucht werden, in fester (sortierter) Reihenfolge.</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>Auswahl (mindestens eine von -t, -a, -c, -g, --cuesheet muss etwas auswählen):</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>welche Spuren: „all“; Spurnummern, wie der Baum sie zeigt, „1,3“ (in jeder Eingabedatei; eine Datei ohne diese Nummer wird gemeldet); oder Regeln TYPE[:LANGS], verbunden durch „,“, TYPE = %1 (auch sub, subs, subtitle), LANGS = Sprachcodes, verbunden durch „+“: „audio:jpn,subtitles:eng+und“. Ein Code „pt“ oder „por“ passt zu ISO 639-2 „por“ und BCP 47 „pt“, „pt-BR“, „pt-PT“; „pt-BR“ passt nur zu diesem; „und“ passt zu Spuren, die als unbestimmt markiert sind (eine Spur ohne Sprachelement zählt als „eng“, der Vorgabe von Matroska)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>nur Spuren, deren Codec-ID zu GLOB passt („S_TEXT/*“, „A_AAC*“)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>nur Spuren, deren Name TEXT enthält (ohne Unterschied von Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>nur Spuren, bei denen jedes dieser Flags gesetzt ist</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>nur Spuren, bei denen keines dieser Flags gesetzt ist. FLAGS: durch Kommas getrennt, aus %1. Ohne -t filtern --codec, --track-name, --with und --without alle Spuren</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>Anhänge: allein alle; mit GLOBS (durch Kommas getrennt) nur die, deren gespeicherter Name oder MIME-Typ zu einem davon passt („*.ttf,*.otf“, „font/*“), angegeben als „--attachments=GLOBS“ oder „-aGLOBS“</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>die Kapitel, FORMAT xml oder simple, oder beide: „xml,simple“ (oder -c zweimal)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>die Tags (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>ein Cue-Sheet</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>die Zeitstempel (v2) jeder ausgewählten Spur</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>die Cues jeder ausgewählten Spur, die Cue-Punkte hat (mkvmerge schreibt sie für Videospuren und für Audio in Dateien ohne Video)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>Ausgabeordner, angelegt, wenn er fehlt (Vorgabe: der Ordner jeder Eingabe); eine Datei dort oder auf dem Weg dorthin wird abgelehnt</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>Namen der Spurausgaben (Vorgabe „{file}_Track{number}.{ext}“); Platzhalter %1; ein „/“ legt Unterordner an; Trennzeichen vor einem Platzhalter, der nichts ergibt, entfallen</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>Namen der Spurausgaben, die ein Medienserver neben dem Video liest: %1; Spuren einer Eingabe, die denselben Namen bekämen, erhalten ihren Spurnamen (oder „Track N“) nach {file}; nicht mit -n</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>ein Unterordner je Eingabe für alle ihre Ausgaben, z. B. „{file}“ (andere Ausgaben: „{file}_Chapters.xml“ / „{file}_Chapters.txt“, „{file}_Tags.xml“, „{file}.cue“, „{file}_Track{number}_timestamps.txt“, „{file}_Track{number}_cues.txt“; Anhänge behalten ihre gespeicherten Namen)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite; ohne diese Option halten Ausgaben, die schon vorhanden sind oder kollidieren, den Lauf an, bevor etwas geschrieben wird, und werden aufgelistet (Status 4). Ein Anhang, dessen Bytes genau so schon an seinem Pfad stehen oder von einer anderen Eingabe dorthin geschrieben werden, bleibt unverändert: kein Konflikt, nicht doppelt geschrieben. Bei rename und overwrite bleibt auch jede andere Ausgabe unverändert, deren Bytes sich schon an ihrem Zielort finden, sodass ein wiederholter Lauf nichts doppelt schreibt</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>gleichzeitig extrahierte Eingaben (Vorgabe 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>den Plan ausgeben (jeden Ausgabepfad, jede ausgelassene ausgewählte Spur, die Befehlszeile); nichts schreiben außer dem Bericht</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>einen JSON-Bericht des Laufs nach FILE schreiben („-“ = Standardausgabe; seine Schlüssel: REPORT FORMAT in der Handbuchseite); mit --dry-run den Plan in dieser Form (outcome „planned“)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>das auszuführende mkvextract (Vorgabe: die Einstellungen des Wizards, dann PATH); nicht nötig, wenn nur eigene Schreiber laufen</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (Vorgabe auto: die eigenen Schreiber, wo sie können, mkvextract für den Rest und wo sie aufgeben); native: nur die eigenen Schreiber, was mkvextract braucht, wird nicht geschrieben; mkvextract: das Werkzeug für alles</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>kein Fortschritt und keine Zeilen je Datei; nur Fehler</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>jedes Argument danach ist eine Eingabe</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>Ergebnisse (jede geschriebene Datei, das Ergebnis jeder Eingabe, jede ausgewählte Spur, die ausgelassen wird, weil mkvextract ihren Codec nicht schreiben kann) auf der Standardausgabe; Meldungen auf der Standardfehlerausgabe. Fortschritt auf der Standardfehlerausgabe: in einem Terminal, solange das Programm im Vordergrund läuft und sobald der Lauf eine Sekunde gedauert hat, eine an Ort und Stelle neu gezeichnete Zeile mit einem Balken für den ganzen Lauf, der aktuellen Datei und einer Schätzung der Restzeit; sonst eine einfache Zeile je begonnener Eingabe. Strg+C bricht sauber ab (das Werkzeug wird beendet, Teildateien und private Ordner werden entfernt).</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>alles erledigt oder nichts zu tun: jede Ausgabe schon an ihrem Platz, unverändert</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>erledigt, mit Warnungen, oder eine ausgewählte Spur ausgelassen (eine Eingabe, deren ausgewählte Spuren alle ausgelassen werden, wird übersprungen; ebenso eine Spur, an der mkvextract scheiterte, wobei die anderen ohne sie geschrieben wurden, und eine Spurnummer, die eine Datei nicht hat), oder ausgewählte Spuren oder Anhänge jenseits der Grenzen des Lesers nicht gelesen, oder Kapitel, Tags oder Cues von einer Datei verlangt, die keine hat und nichts anderes ergab</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>eine Eingabe abgelehnt oder fehlgeschlagen (die anderen trotzdem extrahiert), ein Ordner konnte nicht durchsucht oder der Bericht nicht geschrieben werden</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>falsche Argumente oder nichts ausgewählt (auch: mkvextract fehlt, wenn eine Ausgabe es braucht, ist älter als Version 17 oder antwortet nicht binnen 10 Sekunden auf --version)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>Ausgaben im Weg ohne --on-conflict: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>mit Strg+C abgebrochen (SIGTERM und SIGHUP brechen ebenso sauber ab: 143, 129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>ungültiger Schreiber „%1“ (auto, native oder mkvextract verwenden)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>ungültige Anzahl gleichzeitiger Eingaben „%1“ (1 bis %2 verwenden)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>der Ausgabeordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>der Ausgabeordner %1 kann nicht angelegt werden: %2 ist kein Ordner</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>„qorvex-extract --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset und --names können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>leerer Ausgabeordner</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>leerer Dateiname des Berichts</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>leerer Pfad zu mkvextract</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>keine Eingabedatei und kein Ordner angegeben</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>keine Datei %1; war -a%2 gemeint?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  Fehler: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  Warnung: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>Der Bericht kann nicht auf die Standardausgabe geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>Abbruch: mkvextract wird angehalten und seine Teildateien werden entfernt...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Nichts wurde extrahiert.</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>„qorvex-info --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml und --json können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>keine Datei und kein Ordner angegeben</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>Auf die Standardausgabe kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Ordner %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Keine Matroska-Datei gefunden</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>Gibt die Informationen jeder Matroska-Datei (.mkv, .mka, .mks, .webm) aus: ohne Option ihren Informationsbaum, wie der Wizard ihn zeigt, eine Zeile je Knoten, mit Tabulatoren eingerückt, in UTF-8. Eine ausdrücklich genannte Datei wird mit jeder Endung gelesen; ein Ordner wird rekursiv nach diesen vier Endungen durchsucht, in sortierter Reihenfolge.</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>stattdessen den XML-Export ausgeben: ein tree2xml-Dokument mit einem item je Datei</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>stattdessen den typisierten Datensatz ausgeben: ein JSON-Array mit einem Objekt je Datei, auch für eine Datei, die nicht geöffnet werden konnte (seine Schlüssel: JSON KEYS in der Handbuchseite)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>jedes Argument danach ist eine Datei oder ein Ordner</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>jede Datei wurde gelesen</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>eine Datei konnte nicht geöffnet oder ein Ordner nicht durchsucht werden („Ordner ... kann nicht gelesen werden“ auf der Standardfehlerausgabe; die anderen Dateien werden trotzdem gelesen), oder die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>eine Datei ist kein Matroska oder ihr Lesen schlug fehl; ihr Baum wird ausgegeben, soweit das Lesen kam (der Dateiname und ihre Größe)</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>falsche Argumente</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>Treten 1 und 2 beide ein, ist der Status 1. Jede nicht gelesene Datei wird auf der Standardfehlerausgabe mit dem Grund genannt („qorvex-info: notes.mkv: keine Matroska-Datei“).</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>keine Matroska-Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>Größe : %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>Bildrate : %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>Breite in Pixeln : %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>Höhe in Pixeln : %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>Anzeigebreite : %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>Anzeigehöhe : %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>Abtastrate : %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>Ausgabe-Abtastrate : %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>Kanäle : %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>Bittiefe : %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>Spur %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>Codec : %1</translation>
    </message>
    <message>
        <source>Fourcc : %1</source>
        <translation>FourCC : %1</translation>
    </message>
    <message>
        <source>wFormatTag : %1</source>
        <translation>wFormatTag : %1</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <translation>Name : %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>Sprache : %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>Sprache BCP 47 : %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>Flags : %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>Spur %1 : %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>Dauer : %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>Titel : %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>Schreibendes Programm : %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>Muxendes Programm : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Datum : %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>Angehängte Datei %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>Name : %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID : %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>Anhang %1 : %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (versteckt)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (deaktiviert)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>Kapiteleintrag : %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Spuren insgesamt : %n</numerusform>
            <numerusform>Spuren insgesamt : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Angehängte Dateien insgesamt : %n</numerusform>
            <numerusform>Angehängte Dateien insgesamt : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>Nicht gelesen, jenseits der Grenzen des Lesers : %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Beschädigter Spureintrag : ohne %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>Die Eingabe hat sich geändert, während sie gelesen wurde.</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>Auf „%1“ kann nicht verwiesen werden (%2).</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>braucht mkvextract: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>Die Eingabe hat sich geändert, während %1 sie las.</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 meldete einen Fehler und schrieb nicht jede Ausgabe.</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> Ihre Teildateien wurden entfernt.</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>Datei %1 kann nicht geöffnet werden (keine reguläre Datei)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n Spur</numerusform>
            <numerusform>%n Spuren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n Inhaltskodierung</numerusform>
            <numerusform>%n Inhaltskodierungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n Sprungeintrag</numerusform>
            <numerusform>%n Sprungeinträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n angehängte Datei</numerusform>
            <numerusform>%n angehängte Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n Kapitelausgabe</numerusform>
            <numerusform>%n Kapitelausgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n Kapitelname</numerusform>
            <numerusform>%n Kapitelnamen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n einfaches Tag</numerusform>
            <numerusform>%n einfache Tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>braucht mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>keine Kapitel darin</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>keine Tags darin</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>kein Cue-Sheet: es braucht Kapitel und Tags</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>keine Cue-Punkte in Spur %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n Spur wurde nicht gelesen (jenseits der Grenzen des Lesers)</numerusform>
            <numerusform>%n Spuren wurden nicht gelesen (jenseits der Grenzen des Lesers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n Anhang wurde nicht gelesen (jenseits der Grenzen des Lesers)</numerusform>
            <numerusform>%n Anhänge wurden nicht gelesen (jenseits der Grenzen des Lesers)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>es gibt darin keine Spur %1</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>kein eigener Schreiber für diese Ausgabe</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>keine Matroska-Datei</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>nichts darin passt zur Auswahl</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>jede Ausgabe wegen eines Konflikts übersprungen</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>nichts zu tun: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract kann keine der ausgewählten Spuren extrahieren</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract kann keine %1-Spuren extrahieren</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 endete mit dem Rückgabewert %2.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 ist abgestürzt.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 wurde angehalten.</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht ausgeführt werden (%2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>erledigt mit Warnungen</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>erledigt mit Warnungen: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>abgebrochen: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>geplant</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>Anhang %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>Cue-Sheet</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>Zeitstempel von Spur %1</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>Cues von Spur %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>sie ist schon vorhanden</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>eine andere Ausgabe dieses Laufs hat denselben Pfad</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>sie ist eine Eingabe dieses Laufs, die nie ersetzt wird</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 steht ihrem Ordner im Weg</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%2 von %3): %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>nicht geschrieben: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>an ihrem Platz steht schon etwas</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>unverändert: schon an ihrem Platz</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>unverändert: dasselbe wie %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n Ausgabe schon an ihrem Platz</numerusform>
            <numerusform>%n Ausgaben schon an ihrem Platz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... und %1 weiterer Fehler</numerusform>
            <numerusform>... und %1 weitere Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... und %1 weitere Warnung</numerusform>
            <numerusform>... und %1 weitere Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%1 aus %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n Eingabe</numerusform>
            <numerusform>%n Eingaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>Abgebrochen%1: %2 extrahiert; die Dateien der laufenden Eingaben wurden entfernt.</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> nach %1</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>Nichts zu tun: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n erledigt</numerusform>
            <numerusform>%n erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n mit Warnungen</numerusform>
            <numerusform>%n mit Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>%1 extrahiert%2: %3%4%5.</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n unverändert</numerusform>
            <numerusform>; %n unverändert</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>; nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>ihr Spureintrag ist beschädigt: er hat keine CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n ausgelassen</numerusform>
            <numerusform>%n ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>leeres Namensmuster</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>das Namensmuster %1 endet mit „/“: es nennt einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>das Namensmuster %1 ist ein absoluter Pfad: Namen entstehen im Ausgabeordner</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>das Namensmuster %1 enthält einen Ordner „..“: Namen entstehen im Ausgabeordner</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>nicht geschlossene „{“ in %1</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>unbekannter Platzhalter %1 in %2 (%3 verwenden)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 hat im Unterordnermuster %2 keinen Wert (nur {file} und {title} haben einen)</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract hat sie nicht geschrieben.</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract hat etwas anderes als eine Datei hinterlassen.</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>An diesem Pfad ist während des Laufs etwas anderes erschienen und wurde behalten.</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>An diesem Pfad steht eine Eingabe dieses Laufs und wurde behalten.</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>Jeder nummerierte Name bis %1 ist vergeben.</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>Die Datei, zu der sie gehört, wurde nicht an ihren Platz gebracht.</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>„%1“ kann nicht ersetzt werden: dort steht ein Ordner.</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> Diese zuvor platzierten Ausgaben konnten nicht zurückgenommen werden: %1.</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (eigener Schreiber)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (ersetzt die Datei dort)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (nicht geschrieben: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] %2 von %3: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] %2 von %3: %4 bei %5%</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>noch etwa %1</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (+%1 laufen)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>Informationen (%1 von %2 Dateien gelesen)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>Informationen (%1 gelesen, %2 nicht gelesen)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Informationen (%n Datei)</numerusform>
            <numerusform>Informationen (%n Dateien)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Dateien werden gesucht...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>Datei %1 von %2 wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n Datei kann nicht gelesen werden: %1</numerusform>
            <numerusform>%n Dateien können nicht gelesen werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Spur %1 ohne %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n Datei ist beschädigt: %1</numerusform>
            <numerusform>%n Dateien sind beschädigt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>die Datei endet innerhalb des Elements %1 bei Byte %2</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>das Element %1 bei Byte %2 ist %3 Bytes lang, keine Zahl aus 4 oder 8 Bytes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>die Datei beginnt nicht mit einem EBML-Kopf</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>die Datei endet innerhalb ihres EBML-Kopfes</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>der EBML-Kopf ist bei Byte %1 beschädigt</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>der EBML-Kopf ist unvollständig</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>keine Matroska-Datei: ihr EBML-Kopf nennt den Dokumenttyp „%1“</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>eine Matroska-Datei der Version %1, neuer als dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>auf den EBML-Kopf folgt kein Segment</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>die Datei ist vor ihrem ersten Cluster abgeschnitten oder beschädigt</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>unbekannter Spurtyp %1 in %2 (%3 verwenden)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>keine Sprachcodes nach „:“ in %1</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>ungültiger Sprachcode %1 in %2</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>leeres Flag in %1</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>unbekanntes Flag %1 in %2 (%3 verwenden)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>das Flag %1 steht sowohl in --with als auch in --without</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>keine Spuren angegeben</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>leere Spurregel in %1</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>ungültige Spurnummer %1 (Spuren zählen ab 1, wie der Baum sie zeigt)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>leeres Muster in %1</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>unbekanntes Kapitelformat %1 (xml oder simple verwenden)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>unbekannte Konfliktregel %1 (skip, rename oder overwrite verwenden)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>unbekannte Vorgabe %1 (%2 verwenden)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>leeres Codec-Muster</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>leerer Spurname</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps und --cues brauchen Spuren: -t oder einen Spurfilter angeben</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>nichts zu extrahieren: mindestens eine von -t, -a, -c, -g und --cuesheet angeben</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>Ordner „%1“ kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>Ordner „%1“ kann nicht entfernt werden (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden (%3).</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>dort steht eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>Ordner „%1“ kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>Der Ordner „%1“ liegt außerhalb des Ausgabeordners „%2“.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>Der Ordner „%1“ wurde während des Laufs verschoben oder ersetzt.</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>Das Ereignisprotokoll nennt, was geschrieben wurde. Zurück, um mehr zu extrahieren, Fertigstellen zum Beenden.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>Vorgang mit Warnungen abgeschlossen</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>Das Ereignisprotokoll nennt, was schiefging. Zurück, um mehr zu extrahieren, Fertigstellen zum Beenden.</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>Mit Warnungen abgeschlossen</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>Das Ereignisprotokoll nennt den Grund. Zurück, um Einstellungen zu ändern, Fertigstellen zum Beenden.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>Von den Dateien in Arbeit wurde nichts behalten. Zurück, um Einstellungen zu ändern, Fertigstellen zum Beenden.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>Warten und entspannen... Sie können den Vorgang auch abbrechen und zurückgehen, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>Der Wizard findet den MKVToolNix-Ordner nicht.<byte value="xd"/>
Klicken Sie auf Einstellungen, um ihn zu wählen...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>Datei %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>andere Dateien</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %1 von %n Datei</numerusform>
            <numerusform> — %1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>, ohne Namen</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>Anhänge: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of a size in kilobytes (1024 bytes), after the number.</extracomment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message>
        <source>Cue sheet</source>
        <translation>Cue-Sheet</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>Zeitstempel der markierten Spuren</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>Cues der markierten Spuren</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Wählen Sie Spuren, Kapitel und Anhänge aus Ihrer %n Eingabedatei...</numerusform>
            <numerusform>Wählen Sie Spuren, Kapitel und Anhänge aus Ihren %n Eingabedateien...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>Wählen Sie Spuren, Kapitel und Anhänge aus Ihrer Eingabedatei...</translation>
    </message>
</context>
<context>
    <name>StreamTexts</name>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of audio channels: &quot;6 ch&quot;.</extracomment>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation>Spur %1: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>Codec-ID: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>Flags: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>, angezeigt als %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>Abtastrate: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (Ausgabe %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>Bittiefe: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>Spurnummer in der Datei: %1; mkvextract-ID: %2; UID: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>Anhang %1: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>MIME-Typ: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>mkvextract-ID: %1; UID: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract kann ihn nicht extrahieren; UID: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>Kapiteleintrag %1: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>Kapiteleintrag %1 von %2: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>Flags: keine</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract schreibt die Kapitel aller Einträge in eine Datei.</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Ausgaben im Konflikt</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Überschreiben ersetzt die vorhandenen Dateien (die Ausgaben dieses Laufs ersetzen einander nie). Beide behalten gibt den neuen Dateien eine Nummer: „movie_Track2 (2).ac3“. Überspringen lässt diese Ausgaben aus.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Übers&amp;pringen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Eine Eingabedatei öffnen</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Den Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Infos speichern als...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>Die Datei, deren Informationen unten ausgewählt sind</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Wohin die extrahierten Dateien kommen; leer: der Ordner jeder Datei</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Informationsbaum</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Eine Wurzel je Eingabedatei; das Kontextmenü fügt Dateien hinzu, entfernt und speichert sie</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Eingabe :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>A&amp;usgabe :</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Auswahl von Ein- und Ausgabe</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Wählen Sie Ihre Eingabedatei und einen Ausgabeordner...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>Nicht gelesene oder beschädigte Dateien</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 geladen...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Bitte warten... Der Vorgang läuft!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Möchten Sie den Wizard wirklich beenden?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Matroska-Dateien (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>MKV-Videodateien (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>MKA-Audiodateien (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM-Dateien (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 geöffnet...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> Die Extraktion beginnt, sobald jede Datei gelesen ist.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Den Lauf abbrechen</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Kapitel speichern als :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>OGM-&amp;Textformat</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>&amp;XML-Format</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Uncat-Werkzeug verwenden</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Datenströme</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Markieren, was extrahiert werden soll; die Leertaste markiert die aktuelle Zeile</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Kapitel als OGM-Text speichern</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Kapitel als XML speichern</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Uncat-Werkzeug verwenden</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Dateien, die gelesen werden</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>&amp;Datenströme</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Auswahl für die Extraktion</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Den MKVToolNix-Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Namen für einen Medienserver</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Eigenes Muster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>MKVToolNix-Ordner</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Namen der extrahierten Spuren</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; ein „/“ legt Ordner an</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Beispielname</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;MKVToolNix-Ordner :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Namen der extrahierten Spuren :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Sprache (ab dem nächsten Start) :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Hier das MKVToolNix-Paket wählen...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>mkvextract „%1“ ist nicht im PATH</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract „%1“ ist kein ausführbares Programm</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract ist weder im MKVToolNix-Ordner %1 aus den Einstellungen des Wizards noch im PATH; --mkvextract angeben</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract ist nicht im PATH, und die Einstellungen des Wizards nennen keinen MKVToolNix-Ordner; --mkvextract angeben</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>„%1“ hat nicht binnen %2 Sekunden auf --version geantwortet.</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>Die Version von „%1“ ist aus seiner Antwort auf --version nicht zu erkennen: „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>„%1“ ist mkvextract %2; Version %3 oder neuer wird gebraucht.</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>Spur %1 (mkvextract-ID %2): %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Erzwungen</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>Hörgeschädigte</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>Sehbehinderte</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>Textbeschreibungen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>für Hörgeschädigte</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>für Sehbehinderte</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>Textbeschreibungen</translation>
    </message>
    <message>
        <source>original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>im PATH</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>Das Uncat-Werkzeug (%1) ist nicht zu finden in %2.<byte value="xd"/>
Legen Sie es in einen dieser Ordner oder setzen Sie den MKVToolNix-Ordner in den Einstellungen auf den Ordner, der es enthält...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Uncat läuft...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Uncat-Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>Uncat-Vorgang fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Uncat-Vorgang beendet.</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Zeigt, was Matroska-Dateien enthalten, und extrahiert ihre Spuren, Anhänge, Kapitel, Tags und mehr.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>Zu öffnende Matroska-Dateien oder Ordner, wie beim Ablegen.</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>Die Vorgabe für die Namen der Spuren ist unbekannt: „%1“.</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>Das Muster für die Namen der Spuren ist nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
Klicken Sie auf Einstellungen, um es zu ändern...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>Markieren Sie mindestens eine Spur...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>Die Extraktion läuft...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 geschrieben (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>Extraktion fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>Extraktion abgebrochen.</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>Extraktion mit Warnungen abgeschlossen.</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>Extraktion erfolgreich abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>sein neuer Text konnte nicht in %1 erstellt werden</translation>
    </message>
</context>
</TS>
