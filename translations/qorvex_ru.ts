<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>Не запущено.</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>у вложения нет элемента данных</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Не удалось прочитать «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>Не удалось создать «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>Не удалось записать «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>Не удалось скопировать в «%1» (%2).</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>файл заканчивается внутри данных вложения</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл названий кодеков «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код возврата:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n дорожка</numerusform>
            <numerusform>%n дорожки</numerusform>
            <numerusform>%n дорожек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n вложение</numerusform>
            <numerusform>%n вложения</numerusform>
            <numerusform>%n вложений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n файл глав</numerusform>
            <numerusform>%n файла глав</numerusform>
            <numerusform>%n файлов глав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n файл тегов</numerusform>
            <numerusform>%n файла тегов</numerusform>
            <numerusform>%n файлов тегов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n файл CUE</numerusform>
            <numerusform>%n файла CUE</numerusform>
            <numerusform>%n файлов CUE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n файл временных меток</numerusform>
            <numerusform>%n файла временных меток</numerusform>
            <numerusform>%n файлов временных меток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n файл cues</numerusform>
            <numerusform>%n файла cues</numerusform>
            <numerusform>%n файлов cues</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>дорожка %1 «%2»</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>дорожка %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>вложение %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>временные метки: %1</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>cues: %1</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n выходной файл этого извлечения уже существует или совпадает по имени с другим</numerusform>
            <numerusform>%n выходных файла этого извлечения уже существуют или совпадают по имени с другими</numerusform>
            <numerusform>%n выходных файлов этого извлечения уже существуют или совпадают по имени с другими</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2, в %n файле.</numerusform>
            <numerusform>%1: %2, в %n файлах.</numerusform>
            <numerusform>%1: %2, в %n файлах.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> Оставлены как есть, без изменений: %1.</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>Один выходной файл этого извлечения уже существует или совпадает по имени с другим</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n конфликт</numerusform>
            <numerusform>%1 — %n конфликта</numerusform>
            <numerusform>%1 — %n конфликтов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n выходной файл совпадает с другим из этого извлечения</numerusform>
            <numerusform>%n выходных файла совпадают с другими из этого извлечения</numerusform>
            <numerusform>%n выходных файлов совпадают с другими из этого извлечения</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>скрытый</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>упорядоченный</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>папка отчёта %1 не существует</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>отчёт %1 является папкой</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%2 из %3)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Не удалось прочитать папку %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Файлы Matroska не найдены</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1; он нужен для этих выходных файлов:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>нечего извлекать: ни один входной файл не содержит того, что запрошено выбором</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>ничего не записано: %n выходной файл конфликтует; выберите --on-conflict skip, rename или overwrite:</numerusform>
            <numerusform>ничего не записано: %n выходных файла конфликтуют; выберите --on-conflict skip, rename или overwrite:</numerusform>
            <numerusform>ничего не записано: %n выходных файлов конфликтуют; выберите --on-conflict skip, rename или overwrite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>Извлекает дорожки, вложения, главы, теги и другое из файлов Matroska по правилам: вложения и текстовые субтитры (SRT, ASS/SSA, WebVTT) — собственными модулями записи, которые читают только нужное, всё остальное — программой mkvextract из MKVToolNix (один вызов на входной файл). Выходные файлы сначала пишутся в служебную папку внутри выходной папки, затем перемещаются на место; ничто не перезаписывается и не остаётся записанным наполовину.</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT: файлы Matroska (.mkv .mka .mks .webm; файл, указанный явно, открывается при любом расширении) или папки, в которых рекурсивно ищутся файлы с этими четырьмя расширениями, в стабильном (отсортированном) порядке.</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>Выбор (хотя бы один из -t, -a, -c, -g, --cuesheet должен что-то выбрать):</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>какие дорожки: &quot;all&quot;; номера дорожек, как их показывает дерево, &quot;1,3&quot; (в каждом входном файле; о файле, где такой нет, сообщается); или правила TYPE[:LANGS] через &quot;,&quot;, TYPE = %1 (а также sub, subs, subtitle), LANGS = коды языков через &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. Код &quot;pt&quot; или &quot;por&quot; соответствует ISO 639-2 &quot;por&quot; и BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; — только ему самому; &quot;und&quot; — дорожкам с неопределённым языком (дорожка без элемента языка считается &quot;eng&quot;, как принято в Matroska по умолчанию)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>только дорожки, чей ID кодека соответствует GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>только дорожки, чьё имя содержит TEXT (без учёта регистра)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>только дорожки, у которых установлены все эти флаги</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>только дорожки, у которых не установлен ни один из этих флагов. FLAGS: через запятую, из %1. Без -t параметры --codec, --track-name, --with и --without фильтруют все дорожки</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>вложения: без значения — все; с GLOBS (через запятую) — только те, чьё сохранённое имя или тип MIME соответствует одному из них (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), в виде &quot;--attachments=GLOBS&quot; или &quot;-aGLOBS&quot;</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>главы, FORMAT xml или simple, или оба: &quot;xml,simple&quot; (или -c дважды)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>теги (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>файл CUE</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>временные метки (v2) каждой выбранной дорожки</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>cues каждой выбранной дорожки, у которой есть точки cue (mkvmerge записывает их для видеодорожек, а также для аудио в файлах без видео)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Вывод:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>выходная папка, создаётся при отсутствии (по умолчанию: папка каждого входного файла); файл на её месте или на пути к ней не допускается</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>имена выходных файлов дорожек (по умолчанию &quot;{file}_Track{number}.{ext}&quot;); подстановки %1; &quot;/&quot; создаёт подпапки; разделители перед пустой подстановкой отбрасываются</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>имена выходных файлов дорожек, которые медиасервер распознаёт рядом с видео: %1; дорожки одного входного файла, которые получили бы одинаковое имя, получают после {file} своё имя дорожки (или &quot;Track N&quot;); несовместимо с -n</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>подпапка для всех выходных файлов каждого входного файла, например &quot;{file}&quot; (прочие выходные файлы: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; вложения сохраняют свои имена)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite; без этого параметра уже существующие или совпадающие выходные файлы останавливают запуск до какой-либо записи и выводятся списком (код 4). Вложение, чьи байты уже лежат по его пути или записываются туда другим входным файлом, остаётся без изменений: конфликта нет, дважды не записывается. При rename и overwrite любой другой выходной файл, чьи байты уже оказались там, куда он должен попасть, тоже остаётся без изменений, так что повторный запуск ничего не записывает дважды</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>сколько входных файлов извлекать одновременно (по умолчанию 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>вывести план (путь каждого выходного файла, каждую исключённую выбранную дорожку, командную строку); не записывать ничего, кроме отчёта</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>записать отчёт о запуске в формате JSON в FILE (&quot;-&quot; = стандартный вывод; его ключи: REPORT FORMAT на странице руководства); с --dry-run — план в том же виде (результат &quot;planned&quot;)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>какой mkvextract запускать (по умолчанию: из настроек мастера, затем из PATH); не нужен, если работают только собственные модули записи</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (по умолчанию auto: собственные модули записи, где они могут, mkvextract для остального и там, где они отступают); native: только собственные модули записи, то, что требует mkvextract, не записывается; mkvextract: программа для всего</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>без хода выполнения и строк по каждому файлу; только ошибки</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>все аргументы после него — входные файлы</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>Результаты (каждый записанный файл, итог каждого входного файла, каждая выбранная дорожка, исключённая, потому что mkvextract не может записать её кодек) — в стандартный вывод; сообщения — в стандартный поток ошибок. Ход выполнения — в стандартный поток ошибок: в терминале, пока программа работает на переднем плане и запуск длится больше секунды, — одна перерисовываемая на месте строка с полосой для всего запуска, текущим файлом и оценкой оставшегося времени; в остальных случаях — простая строка на каждый начатый входной файл. Ctrl-C прерывает работу чисто (программа завершается, частичные файлы и служебные папки удаляются).</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>всё выполнено или делать нечего: все выходные файлы уже на месте, без изменений</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>выполнено с предупреждениями или выбранная дорожка исключена (входной файл, все выбранные дорожки которого исключены, пропускается; сюда же относятся дорожка, на которой mkvextract завершился с ошибкой, — остальные записаны без неё, — и номер дорожки, которой нет в файле), или выбранные дорожки или вложения за пределами ограничений чтения не прочитаны, или главы, теги или cues запрошены у файла, в котором их нет и который больше ничего не дал</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>какой-то входной файл отклонён или завершился с ошибкой (остальные всё равно извлечены), в папке не удалось выполнить поиск или не удалось записать отчёт</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>неверные аргументы или ничего не выбрано (а также: mkvextract отсутствует, когда он нужен какому-либо выходному файлу, старее версии 17 или не отвечает на --version в течение 10 секунд)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>конфликт выходных файлов без --on-conflict: ничего не записано</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>прервано по Ctrl-C (SIGTERM и SIGHUP прерывают так же чисто: 143, 129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 указан более одного раза</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>неверный способ записи «%1» (используйте auto, native или mkvextract)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>неверное число заданий «%1» (используйте от 1 до %2)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>выходная папка %1 не является папкой</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>невозможно создать выходную папку %1: %2 не является папкой</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>Для получения дополнительных сведений выполните &apos;qorvex-extract --help&apos;.</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset и --names нельзя указывать вместе</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>пустая выходная папка</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>пустое имя файла отчёта</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>пустой путь к mkvextract</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>не указан входной файл или папка</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>файла %1 нет; может быть, имелось в виду -a%2?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  ошибка: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  предупреждение: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>Не удалось записать отчёт в стандартный вывод (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>прерывание: mkvextract останавливается, его частичные файлы удаляются...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Ничего не извлечено.</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>Для получения дополнительных сведений выполните &apos;qorvex-info --help&apos;.</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml и --json нельзя использовать вместе</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>не указан файл или папка</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>Не удалось записать в стандартный вывод (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Не удалось прочитать папку %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Файлы Matroska не найдены</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>Выводит сведения о каждом файле Matroska (.mkv, .mka, .mks, .webm): по умолчанию его дерево сведений в том виде, в каком его показывает мастер, по строке на узел, с отступами табуляцией, в UTF-8. Файл, указанный явно, читается при любом расширении; в папке рекурсивно ищутся файлы с этими четырьмя расширениями, в отсортированном порядке.</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>вместо этого вывести экспорт в XML: один документ tree2xml с элементом для каждого файла</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>вместо этого вывести типизированную запись: один массив JSON с объектом для каждого файла, в том числе для файла, который не удалось открыть (его ключи: JSON KEYS на странице руководства)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>все аргументы после него — файлы или папки</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>все файлы прочитаны</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>не удалось открыть файл или выполнить поиск в папке («Не удалось прочитать папку ...» в стандартном потоке ошибок; остальные файлы всё равно читаются) или не удалось записать вывод</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>файл не является файлом Matroska или его чтение не удалось; его дерево выводится в той части, до которой дошло чтение (имя файла и его размер)</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>неверные аргументы</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>Если произошло и 1, и 2, код равен 1. Каждый непрочитанный файл называется в стандартном потоке ошибок вместе с причиной («qorvex-info: notes.mkv: не файл Matroska»).</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>не файл Matroska</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>не удалось открыть файл</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>Размер: %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>Частота кадров: %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>Ширина в пикселях: %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>Высота в пикселях: %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>Ширина отображения: %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>Высота отображения: %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>Частота дискретизации: %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>Выходная частота дискретизации: %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>Каналы: %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>Разрядность: %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>Дорожка %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>Кодек: %1</translation>
    </message>
    <message>
        <source>Fourcc : %1</source>
        <translation>FourCC: %1</translation>
    </message>
    <message>
        <source>wFormatTag : %1</source>
        <translation>wFormatTag: %1</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>Язык: %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>Язык BCP 47: %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>Флаги: %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>Дорожка %1: %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>Длительность: %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>Название: %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>Программа записи: %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>Программа мультиплексирования: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>Вложенный файл %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>Имя: %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>Вложение %1: %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (скрыта)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (отключена)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрытый</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Упорядоченный</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>Набор глав: %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Всего дорожек: %n</numerusform>
            <numerusform>Всего дорожек: %n</numerusform>
            <numerusform>Всего дорожек: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Всего вложенных файлов: %n</numerusform>
            <numerusform>Всего вложенных файлов: %n</numerusform>
            <numerusform>Всего вложенных файлов: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>Не прочитано, за пределами ограничений чтения: %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Повреждённая запись дорожки: нет %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>Прервано.</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>Входной файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Не удалось прочитать «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>Не удалось создать ссылку на «%1» (%2).</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>требуется mkvextract: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>Входной файл изменился, пока его читал %1.</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 сообщил об ошибке и записал не все выходные файлы.</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> Его частичные файлы удалены.</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>Не удалось открыть файл %1 (не обычный файл)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>Не удалось открыть файл %1</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n дорожка</numerusform>
            <numerusform>%n дорожки</numerusform>
            <numerusform>%n дорожек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n кодирование содержимого</numerusform>
            <numerusform>%n кодирования содержимого</numerusform>
            <numerusform>%n кодирований содержимого</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n запись поиска</numerusform>
            <numerusform>%n записи поиска</numerusform>
            <numerusform>%n записей поиска</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n вложенный файл</numerusform>
            <numerusform>%n вложенных файла</numerusform>
            <numerusform>%n вложенных файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n набор глав</numerusform>
            <numerusform>%n набора глав</numerusform>
            <numerusform>%n наборов глав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n глава</numerusform>
            <numerusform>%n главы</numerusform>
            <numerusform>%n глав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n название главы</numerusform>
            <numerusform>%n названия глав</numerusform>
            <numerusform>%n названий глав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n тег</numerusform>
            <numerusform>%n тега</numerusform>
            <numerusform>%n тегов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n простой тег</numerusform>
            <numerusform>%n простых тега</numerusform>
            <numerusform>%n простых тегов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>требуется mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>в нём нет глав</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>в нём нет тегов</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>нет файла CUE: для него нужны главы и теги</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>в дорожке %1 нет точек cue</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n дорожка не прочитана (за пределами ограничений чтения)</numerusform>
            <numerusform>%n дорожки не прочитаны (за пределами ограничений чтения)</numerusform>
            <numerusform>%n дорожек не прочитано (за пределами ограничений чтения)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n вложение не прочитано (за пределами ограничений чтения)</numerusform>
            <numerusform>%n вложения не прочитаны (за пределами ограничений чтения)</numerusform>
            <numerusform>%n вложений не прочитано (за пределами ограничений чтения)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>в нём нет дорожки %1</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>для этого выходного файла нет собственного модуля записи</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>не файл Matroska</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>в нём нет ничего, что соответствует выбору</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>все выходные файлы пропущены из-за конфликта</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>делать нечего: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract не может извлечь ни одну из выбранных дорожек</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract не может извлекать дорожки %1</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 завершился с кодом %2.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 аварийно завершился.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 был остановлен.</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>Не удалось запустить «%1» (%2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>готово с предупреждениями</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>готово с предупреждениями: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>прервано: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>запланировано</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>отклонено: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>дорожка %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>вложение %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>главы</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>теги</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>файл CUE</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>временные метки дорожки %1</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>cues дорожки %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>уже существует</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>у другого выходного файла этого запуска тот же путь</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>это входной файл этого запуска, он никогда не заменяется</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 мешает созданию его папки</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%2 из %3): %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>не записано: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>не записано: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>на его месте уже что-то есть</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>без изменений: уже на месте</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>без изменений: совпадает с %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n выходной файл уже на месте</numerusform>
            <numerusform>%n выходных файла уже на месте</numerusform>
            <numerusform>%n выходных файлов уже на месте</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... и ещё %1 ошибка</numerusform>
            <numerusform>... и ещё %1 ошибки</numerusform>
            <numerusform>... и ещё %1 ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... и ещё %1 предупреждение</numerusform>
            <numerusform>... и ещё %1 предупреждения</numerusform>
            <numerusform>... и ещё %1 предупреждений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n входного файла</numerusform>
            <numerusform>%n входных файлов</numerusform>
            <numerusform>%n входных файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>Прервано%1: извлечено %2; файлы обрабатывавшихся входных файлов удалены.</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> через %1</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>Делать нечего: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>готово: %n</numerusform>
            <numerusform>готово: %n</numerusform>
            <numerusform>готово: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>с предупреждениями: %n</numerusform>
            <numerusform>с предупреждениями: %n</numerusform>
            <numerusform>с предупреждениями: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>Извлечено %1%2: %3%4%5.</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> за %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n без изменений</numerusform>
            <numerusform>; %n без изменений</numerusform>
            <numerusform>; %n без изменений</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>; не записано: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>запись дорожки повреждена: в ней нет CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n пропущен</numerusform>
            <numerusform>%n пропущено</numerusform>
            <numerusform>%n пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n исключён</numerusform>
            <numerusform>%n исключено</numerusform>
            <numerusform>%n исключено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>пустой шаблон имён</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>шаблон имён %1 заканчивается на «/»: он задаёт папку, а не файл</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>шаблон имён %1 — абсолютный путь: имена создаются внутри выходной папки</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>шаблон имён %1 содержит папку «..»: имена создаются внутри выходной папки</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>незакрытая «{» в %1</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>неизвестная подстановка %1 в %2 (используйте %3)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 не имеет значения в шаблоне подпапки %2 (значения есть только у {file} и {title})</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract его не записал.</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract оставил не файл, а что-то другое.</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>Во время запуска по этому пути появилось что-то другое, и оно сохранено.</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>По этому пути находится входной файл этого запуска, он сохранён.</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>Все нумерованные имена до %1 заняты.</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>Файл, к которому он относится, не был помещён на место.</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>Не удалось заменить «%1»: там находится папка.</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> Эти ранее размещённые выходные файлы не удалось убрать: %1.</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (собственный модуль)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (с заменой имеющегося файла)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  не записано: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (не записано: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] %2 из %3: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] %2 из %3: %4, %5%</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>осталось около %1</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (+%1 выполняется)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>Сведения (прочитано файлов: %1 из %2)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>Сведения (прочитано: %1; не прочитано: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Сведения (%n файл)</numerusform>
            <numerusform>Сведения (%n файла)</numerusform>
            <numerusform>Сведения (%n файлов)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Поиск файлов...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>Чтение файлов: %1 из %2...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>Не удаётся прочитать %n файл: %1</numerusform>
            <numerusform>Не удаётся прочитать %n файла: %1</numerusform>
            <numerusform>Не удаётся прочитать %n файлов: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>в дорожке %1 нет %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n файл повреждён: %1</numerusform>
            <numerusform>%n файла повреждены: %1</numerusform>
            <numerusform>%n файлов повреждены: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>файл обрывается внутри элемента %1 на байте %2</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>элемент %1 на байте %2 занимает %3 байт, а не 4 или 8, как число</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>файл не начинается с заголовка EBML</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>файл обрывается внутри своего заголовка EBML</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>заголовок EBML повреждён на байте %1</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>заголовок EBML неполон</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>не файл Matroska: его заголовок EBML называет тип документа «%1»</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>файл Matroska версии %1, более новой, чем может прочитать эта программа</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>за заголовком EBML не следует Segment</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>файл обрезан или повреждён до первого Cluster</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>неизвестный тип дорожки %1 в %2 (используйте %3)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>нет кодов языков после «:» в %1</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>неверный код языка %1 в %2</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>пустой флаг в %1</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>неизвестный флаг %1 в %2 (используйте %3)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>флаг %1 указан и в --with, и в --without</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>дорожки не указаны</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>пустое правило дорожек в %1</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>неверный номер дорожки %1 (дорожки нумеруются с 1, как в дереве)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>пустой шаблон в %1</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>неизвестный формат глав %1 (используйте xml или simple)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>неизвестное правило разрешения конфликтов %1 (используйте skip, rename или overwrite)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>неизвестная предустановка %1 (используйте %2)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>пустой шаблон кодека</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>пустое имя дорожки</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>для --timestamps и --cues нужны дорожки: укажите -t или фильтр дорожек</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>нечего извлекать: укажите хотя бы один из -t, -a, -c, -g и --cuesheet</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>Не удалось создать папку «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>Не удалось удалить папку «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>Не удалось переместить «%1» в «%2» (%3).</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>там находится символическая ссылка</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>Не удалось открыть папку «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>Папка «%1» находится вне выходной папки «%2».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>Папка «%1» была перемещена или заменена во время запуска.</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>В журнале событий указано, что записано. «Назад» — извлечь ещё, «Готово» — выйти.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>Выполнено с предупреждениями</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>В журнале событий указано, что пошло не так. «Назад» — извлечь ещё, «Готово» — выйти.</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>Выполнено с предупреждениями</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Ошибка выполнения</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>Причина указана в журнале событий. «Назад» — изменить параметры, «Готово» — выйти.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Выполнение прервано</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>Ничего из обрабатывавшихся файлов не сохранено. «Назад» — изменить параметры, «Готово» — выйти.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>Идёт выполнение</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>Подождите и отдохните... При желании можно прервать выполнение и вернуться, чтобы изменить параметры.</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>Мастер не может найти папку MKVToolNix.<byte value="xd"/>
Нажмите кнопку «Настройки», чтобы указать её...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>Не удалось записать файл %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>шрифты</translation>
    </message>
    <message>
        <source>images</source>
        <translation>изображения</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>прочие файлы</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — в %1 из %n файла</numerusform>
            <numerusform> — в %1 из %n файлов</numerusform>
            <numerusform> — в %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>, без имени</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>Вложения: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of a size in kilobytes (1024 bytes), after the number.</extracomment>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message>
        <source>Cue sheet</source>
        <translation>Файл CUE</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>Временные метки отмеченных дорожек</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>Cues отмеченных дорожек</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Выберите дорожки, главы и вложения из %n входного файла...</numerusform>
            <numerusform>Выберите дорожки, главы и вложения из %n входных файлов...</numerusform>
            <numerusform>Выберите дорожки, главы и вложения из %n входных файлов...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>Выберите дорожки, главы и вложения из входного файла...</translation>
    </message>
</context>
<context>
    <name>StreamTexts</name>
    <message>
        <source> kHz</source>
        <translation> кГц</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of audio channels: &quot;6 ch&quot;.</extracomment>
        <translation>%1 кан.</translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation>Дорожка %1: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>Кодек: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>ID кодека: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>Флаги: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Изображение: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>, отображается как %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Каналы: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>Частота дискретизации: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (на выходе %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>Разрядность: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>Номер дорожки в файле: %1; ID для mkvextract: %2; UID: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>Вложение %1: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>Тип MIME: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Размер: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Описание: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>ID для mkvextract: %1; UID: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract не может её извлечь; UID: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n глава</numerusform>
            <numerusform>%n главы</numerusform>
            <numerusform>%n глав</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>Набор глав %1: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>Набор глав %1 из %2: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>Флаги: нет</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract записывает главы всех наборов в один файл.</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Конфликт выходных файлов</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>«Перезаписать» заменяет существующие файлы (выходные файлы этого запуска никогда не заменяют друг друга). «Сохранить оба» даёт новым файлам номер: «movie_Track2 (2).ac3». «Пропустить» не создаёт эти выходные файлы.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Сохранить оба</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>П&amp;ропустить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Открыть входной файл</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать выходную папку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Сохранить сведения как...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Добавить файлы...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Убрать файл</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Входной файл</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>Файл, сведения о котором выбраны ниже</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Выходная папка</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Куда сохранять извлечённые файлы; если пусто — в папку каждого файла</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Дерево сведений</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Один корень на каждый входной файл; контекстное меню добавляет, убирает и сохраняет файлы</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Входной файл:</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>Выходная &amp;папка:</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Выбор входного файла и выходной папки</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Выберите входной файл и выходную папку...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>Непрочитанные или повреждённые файлы</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 загружен...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Подождите... Идёт выполнение!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Вы действительно хотите выйти из мастера?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Файлы Matroska (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>Видеофайлы MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>Аудиофайлы MKA (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Файлы WebM (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 открыт...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> Извлечение начнётся, когда будут прочитаны все файлы.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Отменить выполнение</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Сохранить главы как:</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>&amp;Текстовый формат OGM</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>&amp;Формат XML</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Использовать Uncat</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Отметьте, что извлечь; пробел отмечает текущую строку</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Сохранить главы как текст OGM</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Сохранить главы как XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Использовать Uncat</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Файлы в процессе чтения</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>&amp;Потоки</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Выбор для извлечения</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Выбрать папку MKVToolNix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Имена для медиасервера</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Свой шаблон</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>Папка MKVToolNix</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Имена извлечённых дорожек</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; «/» создаёт папки</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Пример имени</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;Папка MKVToolNix:</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Имена извлечённых дорожек:</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Язык (после перезапуска):</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Укажите здесь папку MKVToolNix...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>Н&amp;астройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>mkvextract «%1» не найден в PATH</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract «%1» не является исполняемой программой</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract нет ни в папке MKVToolNix %1 из настроек мастера, ни в PATH; укажите --mkvextract</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract нет в PATH, а в настройках мастера не указана папка MKVToolNix; укажите --mkvextract</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>«%1» не ответил на --version за %2 с.</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>Не удалось определить версию «%1» по его ответу на --version: «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>«%1» — это mkvextract %2; требуется версия %3 или новее.</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>дорожка %1 (ID для mkvextract %2): %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Принудительная</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>Для слабослышащих</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>Для слабовидящих</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>Текстовые описания</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинальная</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>принудительная</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>для слабослышащих</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>для слабовидящих</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>текстовые описания</translation>
    </message>
    <message>
        <source>original</source>
        <translation>оригинальная</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>комментарии</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключена</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Комплексная</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>в PATH</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>Программа Uncat (%1) не найдена: %2.<byte value="xd"/>
Поместите её в одну из этих папок или укажите в настройках в качестве папки MKVToolNix папку, где она находится...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Выполняется Uncat...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Операция Uncat прервана.</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>Операция Uncat завершилась с ошибкой.</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Операция Uncat завершена.</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Показывает содержимое файлов Matroska и извлекает из них дорожки, вложения, главы, теги и другое.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>Файлы Matroska или папки, которые нужно открыть, как при перетаскивании.</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>Неизвестная предустановка имён дорожек: «%1».</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>Шаблон имён дорожек нельзя использовать: %1.</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
Нажмите кнопку «Настройки», чтобы изменить имена дорожек...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>Отметьте хотя бы одну дорожку...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>Выполняется извлечение...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 записан (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>Извлечение завершилось с ошибкой.</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>Извлечение прервано.</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>Извлечение завершено с предупреждениями.</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>Извлечение успешно завершено.</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Не удалось записать в %1 (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>не удалось создать его новый текст в %1</translation>
    </message>
</context>
</TS>
