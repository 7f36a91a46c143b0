<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>未开始。</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>附件没有数据元素</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>无法读取“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>无法创建“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>无法写入“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>无法复制到“%1”（%2）。</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>文件在附件数据中途结束</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>无法读取编解码器名称文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出状态：</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n 个轨道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n 个附件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n 个章节文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n 个标签文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n 个 CUE 表</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n 个时间戳文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n 个索引文件</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>轨道 %1“%2”</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>附件 %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>%1 的时间戳</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>%1 的索引</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1：%2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>本次提取有 %n 个输出已存在或与其他输出重名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1：%2，涉及 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> 保持原样未改动：%1。</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>本次提取的某个输出已存在或与其他输出重名</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n 个冲突</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n 个输出与本次提取的另一个输出相同</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>有序</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>报告 %1 所在的文件夹不存在</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>报告 %1 是一个文件夹</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1（%3 的%2）</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>无法读取文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>未找到 Matroska 文件</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1；以下输出需要它：</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>没有可提取的内容：没有输入包含所选内容</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>未写入任何内容：%n 个输出存在冲突；请选择 --on-conflict skip、rename 或 overwrite：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>按规则从 Matroska 文件中提取轨道、附件、章节、标签等内容：附件和文本字幕（SRT、ASS/SSA、WebVTT）由本程序自带的写入器处理，只读取所需的部分；其他内容均由 MKVToolNix 的 mkvextract 提取（每个输入调用一次）。输出先写入输出文件夹内的专用文件夹，然后移动到位；不会覆盖任何内容，也不会留下写了一半的文件。</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT：Matroska 文件（.mkv .mka .mks .webm；明确指定的文件无论扩展名如何都会尝试读取）或文件夹（以稳定的（排序后的）顺序递归查找这四种扩展名的文件）。</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>选择（-t、-a、-c、-g、--cuesheet 中至少有一个必须选中内容）：</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>选择哪些轨道：&quot;all&quot;；树中显示的轨道编号 &quot;1,3&quot;（在每个输入文件中；缺少该编号的文件会给出提示）；或用 &quot;,&quot; 连接的规则 TYPE[:LANGS]，TYPE = %1（也可用 sub、subs、subtitle），LANGS = 用 &quot;+&quot; 连接的语言代码：&quot;audio:jpn,subtitles:eng+und&quot;。代码 &quot;pt&quot; 或 &quot;por&quot; 匹配 ISO 639-2 的 &quot;por&quot; 以及 BCP 47 的 &quot;pt&quot;、&quot;pt-BR&quot;、&quot;pt-PT&quot;；&quot;pt-BR&quot; 只匹配它本身；&quot;und&quot; 匹配标记为未确定的轨道（没有语言元素的轨道按 Matroska 的默认值 &quot;eng&quot; 计）</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>仅编解码器 ID 匹配 GLOB 的轨道（&quot;S_TEXT/*&quot;、&quot;A_AAC*&quot;）</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>仅名称包含 TEXT 的轨道（不区分大小写）</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>仅设置了全部这些标志的轨道</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>仅未设置任何这些标志的轨道。FLAGS：以逗号分隔，可选 %1。不使用 -t、--codec、--track-name、--with 和 --without 时筛选所有轨道</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>附件：单独使用时为全部附件；带有 GLOBS（以逗号分隔）时仅为存储名称或 MIME 类型与其中之一匹配的附件（&quot;*.ttf,*.otf&quot;、&quot;font/*&quot;），写作 &quot;--attachments=GLOBS&quot; 或 &quot;-aGLOBS&quot;</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>章节，FORMAT 为 xml 或 simple，或两者：&quot;xml,simple&quot;（或使用两次 -c）</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>标签（XML）</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>CUE 表</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>每个所选轨道的时间戳（v2）</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>每个带有索引点的所选轨道的索引（mkvmerge 会为视频轨道以及无视频文件中的音频轨道写入索引）</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>输出文件夹，不存在时会创建（默认：各输入文件所在的文件夹）；该位置或其路径上存在文件时将拒绝</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>轨道的输出名称（默认 &quot;{file}_Track{number}.{ext}&quot;）；占位符 %1；&quot;/&quot; 会创建子文件夹；没有值的占位符前面的分隔符会被删除</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>媒体服务器会在视频旁读取的轨道输出名称：%1；同一输入中会得到相同名称的轨道会在 {file} 之后加上轨道名称（或 &quot;Track N&quot;）；不能与 -n 同时使用</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>每个输入的所有输出放入一个子文件夹，例如 &quot;{file}&quot;（其他输出：&quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;、&quot;{file}_Tags.xml&quot;、&quot;{file}.cue&quot;、&quot;{file}_Track{number}_timestamps.txt&quot;、&quot;{file}_Track{number}_cues.txt&quot;；附件保留其存储名称）</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite；不指定时，已存在或相互冲突的输出会使运行在写入任何内容之前停止，并列出这些输出（状态 4）。若某个附件的字节内容与其路径上已有的内容完全相同，或由另一个输入写入该处，则保持不变：不算冲突，也不会写入两次。在 rename 和 overwrite 下，其他任何输出若其目标位置上已有相同的字节内容，也保持不变，因此再次运行时不会重复写入</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>同时提取的输入数（默认 1）</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>打印计划（每个输出路径、每个被略过的所选轨道、命令行）；除报告外不写入任何内容</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>将运行的 JSON 报告写入 FILE（&quot;-&quot; = 标准输出；其键见手册页中的 REPORT FORMAT）；与 --dry-run 一起使用时，按该格式写入计划（outcome &quot;planned&quot;）</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>要运行的 mkvextract（默认：向导的设置，其次是 PATH）；只运行自带写入器时不需要</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract（默认 auto：能用自带写入器的地方用自带写入器，其余部分以及自带写入器放弃的部分用 mkvextract）；native：只用自带写入器，需要 mkvextract 的内容不写入；mkvextract：全部由该工具处理</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>不显示进度和逐个文件的行；只显示错误</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>此帮助</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>其后的每个参数都是输入</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>结果（写入的每个文件、每个输入的结果、因 mkvextract 无法写入其编解码器而被略过的每个所选轨道）输出到标准输出；消息输出到标准错误。进度输出到标准错误：在终端中，当程序处于前台且运行已持续一秒后，在原位重绘一行，显示整个运行的进度条、当前文件和剩余时间估计；其他情况下每开始一个输入输出一行。Ctrl-C 可干净地中止（结束该工具，删除未完成的文件和专用文件夹）。</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>全部完成，或无事可做：每个输出都已就位，未改动</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>已完成但有警告，或略过了某个所选轨道（所选轨道全部被略过的输入会被跳过；mkvextract 处理失败的轨道、其余轨道照常写入的情况，以及文件中不存在的轨道编号也属此类），或超出读取器限制的所选轨道或附件未被读取，或向没有章节、标签或索引的文件请求了这些内容且未得到其他内容</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>某些输入被拒绝或失败（其他输入仍已提取），某个文件夹无法搜索，或报告无法写入</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>参数错误或未选择任何内容（另外：有输出需要 mkvextract 时它不存在、版本低于 17，或 10 秒内未响应 --version）</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>未指定 --on-conflict 而输出存在冲突：未写入任何内容</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>被 Ctrl-C 中止（SIGTERM 和 SIGHUP 也同样干净地中止：143、129）</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 被指定了多次</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>无效的写入器“%1”（请使用 auto、native 或 mkvextract）</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>无效的任务数“%1”（请使用 1 到 %2）</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>输出文件夹 %1 不是文件夹</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>无法创建输出文件夹 %1：%2 不是文件夹</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>运行 &apos;qorvex-extract --help&apos; 以获取更多信息。</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset 和 --names 不能同时指定</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>输出文件夹为空</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>报告文件名为空</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>mkvextract 路径为空</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>未指定输入文件或文件夹</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>没有文件 %1；您是否想用 -a%2？</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  错误：%1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  警告：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>无法将报告写入标准输出（%1）</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>正在中止：停止 mkvextract 并删除其未完成的文件...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>未提取任何内容。</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>运行 &apos;qorvex-info --help&apos; 以获取更多信息。</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml 和 --json 不能同时使用</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>未指定文件或文件夹</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>无法写入标准输出（%1）</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>无法读取文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>未找到 Matroska 文件</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>打印每个 Matroska 文件（.mkv、.mka、.mks、.webm）的信息：默认打印与向导中相同的信息树，每个节点一行，以制表符缩进，使用 UTF-8 编码。明确指定的文件无论扩展名如何都会读取；文件夹会按排序后的顺序递归查找这四种扩展名的文件。</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>改为打印 XML 导出：一个 tree2xml 文档，每个文件对应一个 item</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>改为打印带类型的记录：一个 JSON 数组，每个文件对应一个对象，无法打开的文件也包括在内（其键见手册页中的 JSON KEYS）</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>显示版本</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>其后的每个参数都是文件或文件夹</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>所有文件均已读取</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>某个文件无法打开或某个文件夹无法搜索（标准错误中显示“无法读取文件夹 ...”；其他文件仍会读取），或输出无法写入</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>某个文件不是 Matroska 文件或读取失败；其树会打印到读取所及之处（文件名及其大小）</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>参数错误</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>若 1 和 2 同时发生，状态为 1。每个未读取的文件都会在标准错误中注明原因（&quot;qorvex-info: notes.mkv: 不是 Matroska 文件&quot;）。</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>不是 Matroska 文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>无法打开该文件</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>大小 : %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>帧率 : %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>像素宽度 : %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>像素高度 : %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>显示宽度 : %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>显示高度 : %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>采样频率 : %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>输出采样频率 : %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>声道数 : %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>位深度 : %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>轨道 %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>编解码器 : %1</translation>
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
        <translation>名称 : %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>语言 : %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>语言 (BCP 47) : %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>标志 : %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>轨道 %1 : %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>时长 : %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>标题 : %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>写入程序 : %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>封装程序 : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>日期 : %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>附件 %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>名称 : %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID : %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>附件 %1 : %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (隐藏)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (已禁用)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>有序</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>章节条目 : %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>轨道总数 : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>附件总数 : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>超出读取器限制而未读取 : %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>损坏的轨道条目 : 缺少 %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>已中止。</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>读取期间输入发生了变化。</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>无法读取“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>无法链接到“%1”（%2）。</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>需要 mkvextract：%1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>%1 读取期间输入发生了变化。</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 报告了错误，未写入全部输出。</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> 其未完成的文件已删除。</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>无法打开文件 %1（不是普通文件）</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n 个轨道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n 个内容编码</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n 个定位条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n 个附件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n 个章节版本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n 个章节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n 个章节名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n 个标签</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n 个简单标签</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>需要 mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>其中没有章节</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>其中没有标签</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>无 CUE 表：需要章节和标签</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>轨道 %1 中没有索引点</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n 个轨道未读取（超出读取器限制）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n 个附件未读取（超出读取器限制）</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>其中没有轨道 %1</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>此输出没有自带的写入器</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>不是 Matroska 文件</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>其中没有与所选内容匹配的项</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>所有输出均因冲突而跳过</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>无事可做：%1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract 无法提取任何所选轨道</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract 无法提取 %1 轨道</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 以退出代码 %2 结束。</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 已崩溃。</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 已被停止。</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>无法运行“%1”（%2）。</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>完成，但有警告</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>完成，但有警告：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>已中止：%1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>已计划</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>附件 %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>CUE 表</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>轨道 %1 的时间戳</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>轨道 %1 的索引</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>本次运行的另一个输出路径相同</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>它是本次运行的输入，输入永远不会被替换</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 阻碍了其文件夹的创建</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1（%3 的%2）：%4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>未写入：%1（%2）</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>其位置上已有内容</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>未改动：已就位</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>未改动：与 %2 的%1 相同</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n 个输出已就位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... 另有 %1 条错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... 另有 %1 条警告</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%2中的 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n 个输入</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>已中止%1：已提取 %2；正在处理的输入的文件已删除。</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> (%1 后)</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>无事可做：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n 个完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n 个有警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 个跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>已提取 %1%2：%3%4%5。</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> (用时 %1)</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>；%n 个未改动</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>；未写入：%1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>其轨道条目已损坏：没有 CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n 个跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n 个略过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>名称模式为空</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>名称模式 %1 以 &quot;/&quot; 结尾：它指的是文件夹而不是文件</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>名称模式 %1 是绝对路径：名称是在输出文件夹内生成的</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>名称模式 %1 含有 &quot;..&quot; 文件夹：名称是在输出文件夹内生成的</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>%1 中有未闭合的 &quot;{&quot;</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>%2 中有未知的占位符 %1（请使用 %3）</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 在子文件夹模式 %2 中没有值（只有 {file} 和 {title} 有值）</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract 没有写入它。</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract 留下了文件以外的东西。</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>运行期间此路径上出现了其他内容，已予以保留。</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>此路径上是本次运行的一个输入，已予以保留。</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>直到 %1 的所有编号名称都已被占用。</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>与其配套的文件未能就位。</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>无法替换“%1”：该处是一个文件夹。</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> 之前已放置的以下输出无法撤回：%1。</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (自带)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (替换该处的文件)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  未写入：%1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2（未写入：%3）</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] 第 %2/%3 个：%4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] 第 %2/%3 个：%4，%5%</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>约剩 %1</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (另有 %1 个正在运行)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>信息</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>信息（已读取 %1/%2 个文件）</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>信息（已读取 %1，%2 个未能读取）</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>信息（%n 个文件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>正在搜索文件...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>正在读取第 %1/%2 个文件...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n 个文件无法读取：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>轨道 %1 缺少 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n 个文件已损坏：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>文件在字节 %2 处的 %1 元素内部结束</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>字节 %2 处的 %1 元素占 %3 字节，不是 4 或 8 字节的数值</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>文件不以 EBML 头开始</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>文件在其 EBML 头内部结束</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>EBML 头在字节 %1 处损坏</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>EBML 头不完整</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>不是 Matroska 文件：其 EBML 头声明的文档类型为“%1”</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>版本 %1 的 Matroska 文件，比本程序能读取的版本更新</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>EBML 头之后没有 Segment</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>文件在第一个 Cluster 之前被截断或已损坏</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>%2 中有未知的轨道类型 %1（请使用 %3）</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>%1 中 &quot;:&quot; 之后没有语言代码</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>%2 中有无效的语言代码 %1</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>%1 中有空的标志</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>%2 中有未知的标志 %1（请使用 %3）</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>标志 %1 同时出现在 --with 和 --without 中</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>未指定轨道</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>%1 中有空的轨道规则</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>无效的轨道编号 %1（轨道从 1 开始计数，与树中显示的一致）</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>%1 中有空的模式</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>未知的章节格式 %1（请使用 xml 或 simple）</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>未知的冲突处理方式 %1（请使用 skip、rename 或 overwrite）</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>未知的预设 %1（请使用 %2）</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>编解码器模式为空</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>轨道名称为空</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps 和 --cues 需要轨道：请指定 -t 或轨道筛选条件</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>没有可提取的内容：请至少指定 -t、-a、-c、-g 和 --cuesheet 中的一个</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>无法创建文件夹“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>无法删除文件夹“%1”（%2）。</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>无法将“%1”移动到“%2”（%3）。</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>该处是一个符号链接</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>无法打开文件夹“%1”（%2）。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>文件夹“%1”位于输出文件夹“%2”之外。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>文件夹“%1”在运行期间被移动或替换。</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>事件日志中记录了写入的内容。按“上一步”可继续提取，按“完成”退出。</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>处理完成</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>处理完成，但有警告</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>事件日志中记录了出错的内容。按“上一步”可继续提取，按“完成”退出。</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>完成，但有警告</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>处理失败</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>事件日志中记录了原因。按“上一步”可更改设置，按“完成”退出。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>处理已中止</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>处理中的文件均未保留。按“上一步”可更改设置，按“完成”退出。</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>请稍候... 如有需要，可以中止处理并返回更改设置。</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>向导找不到 MKVToolNix 文件夹。<byte value="xd"/>
请单击“设置”按钮进行选择...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>无法写入文件 %1（%2）</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>字体</translation>
    </message>
    <message>
        <source>images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>其他文件</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %n 个文件中的 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>，无名称</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>附件：%1（%2）</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n 字节</numerusform>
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
        <translation>CUE 表</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>所勾选轨道的时间戳</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>所勾选轨道的索引</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>请从 %n 个输入文件中选择轨道、章节和附加流...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>请从输入文件中选择轨道、章节和附加流...</translation>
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
        <translation>%1 声道</translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation>轨道 %1：%2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>编解码器：%1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>编解码器 ID：%1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>标志：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>画面：%1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>，显示为 %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>声道：%1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>采样率：%1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (输出 %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>位深度：%1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>文件中的轨道编号：%1；mkvextract ID：%2；UID：%3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>附件 %1：%2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>MIME 类型：%1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小：%1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>描述：%1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>mkvextract ID：%1；UID：%2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract 无法提取；UID：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n 个章节</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>章节条目 %1：%2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>章节条目 %1/%2：%3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>标志：无</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID：%1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract 会将所有条目的章节写入同一个文件。</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>输出文件冲突</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>“覆盖”会替换已有的文件（本次运行的输出文件之间不会相互替换）。“保留两者”会为新文件加上编号：“movie_Track2 (2).ac3”。“跳过”则不输出这些文件。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>保留两者(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>打开输入文件</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>信息另存为...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>XML 文件</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>添加文件...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>移除文件</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>输入文件</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>下方所选信息所属的文件</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>提取出的文件的存放位置；留空则存放在各文件所在的文件夹</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>信息树</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>每个输入文件一个根节点；可通过上下文菜单添加、移除和保存文件</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>输入(&amp;I) :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>输出(&amp;O) :</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>选择输入和输出</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>请选择输入文件，并指定输出文件夹...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>未读取或已损坏的文件</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 已启动...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>请稍候... 处理正在进行中！</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>确定要退出向导吗？</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Matroska 文件 (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>MKV 视频文件 (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>MKA 音频文件 (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM 文件 (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>已打开 %1...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> 所有文件读取完毕后即开始提取。</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>取消本次运行</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>章节保存格式 :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>OGM 文本格式(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>XML 格式(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>使用 Uncat 工具(&amp;U)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>全不选(&amp;O)</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>数据流</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>勾选要提取的内容；按空格键可勾选当前行</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>将章节保存为 OGM 文本</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>将章节保存为 XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>使用 Uncat 工具</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>正在读取的文件</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>数据流(&amp;M)</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>选择要提取的内容</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>选择 MKVToolNix 文件夹</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>适用于媒体服务器的名称</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>MKVToolNix 文件夹</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>所提取轨道的名称</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; “/”会创建文件夹</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>示例名称</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>MKVToolNix 文件夹(&amp;F) :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>所提取轨道的名称(&amp;N) :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>语言(&amp;L)（下次启动时生效） :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>请在此处选择 MKVToolNix 程序包所在的位置...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>mkvextract“%1”不在 PATH 中</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract“%1”不是可运行的程序</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract 既不在向导设置的 MKVToolNix 文件夹 %1 中，也不在 PATH 中；请指定 --mkvextract</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract 不在 PATH 中，向导设置中也没有指定 MKVToolNix 文件夹；请指定 --mkvextract</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>“%1”未在 %2 秒内响应 --version。</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>无法从“%1”对 --version 的响应中判断其版本：“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>“%1”是 mkvextract %2；需要版本 %3 或更高。</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>轨道 %1（mkvextract ID %2）：%3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>听障辅助</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>视障辅助</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>文字描述</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>解说</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>听障辅助</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>视障辅助</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>文字描述</translation>
    </message>
    <message>
        <source>original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>解说</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>复合</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>PATH 中</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>在 %2 中找不到 Uncat 工具（%1）。<byte value="xd"/>
请将它放到其中一个文件夹中，或在设置中将 MKVToolNix 文件夹设为包含它的文件夹...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Uncat 正在运行...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Uncat 操作已中止。</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>Uncat 操作失败。</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Uncat 操作已完成。</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>显示 Matroska 文件所含的内容，并提取其轨道、附件、章节、标签等。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>要打开的 Matroska 文件或文件夹，与拖放相同。</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>未知的轨道名称预设：“%1”。</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>无法使用轨道名称模式：%1。</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
请单击“设置”按钮进行更改...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>请至少勾选一个轨道...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>正在提取...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>已写入 %1（%2）</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>提取失败。</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>提取已中止。</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>提取完成，但有警告。</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>提取成功完成。</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>无法在 %1 中生成其新内容</translation>
    </message>
</context>
</TS>
