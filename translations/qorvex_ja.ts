<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>開始されませんでした。</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>添付ファイルにデータ要素がありません</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>「%1」を読み込めません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>「%1」を作成できません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>「%1」に書き込めません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>「%1」にコピーできません (%2)。</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>添付ファイルのデータの途中でファイルが終わっています</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>コーデック名のファイル「%1」を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>終了ステータス:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n 個のトラック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n 個の添付ファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n 個のチャプターファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n 個のタグファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n 個のキューシート</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n 個のタイムスタンプファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n 個のキューファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>トラック %1「%2」</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>添付ファイル %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>%1 のタイムスタンプ</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>%1 のキュー</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>この抽出の %n 個の出力が既に存在するか、他の出力と同じ名前です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 (%n 個のファイル)。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> 変更せずそのままにしたもの: %1。</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>この抽出の出力が既に存在するか、他の出力と同じ名前です</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — 競合 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>この抽出の別の出力と同じ出力 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>順序付き</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>レポート %1 のフォルダーが存在しません</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>レポート %1 はフォルダーです</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%3 の%2)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>フォルダー %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Matroska ファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1。次の出力にはこれが必要です:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>抽出するものがありません: 選択に合うものを含む入力がありません</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>何も書き込みませんでした: %n 個の出力が妨げになっています。--on-conflict skip、rename、overwrite のいずれかを指定してください:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>規則に従って Matroska ファイルからトラック、添付ファイル、チャプター、タグなどを抽出します。添付ファイルとテキスト字幕 (SRT、ASS/SSA、WebVTT) は必要な部分だけを読み込む独自の書き出し処理で、それ以外はすべて MKVToolNix の mkvextract で抽出します (入力ごとに 1 回呼び出し)。出力は出力フォルダー内の専用フォルダーに作成されてから所定の場所へ移動されます。上書きされるものも、書きかけのまま残るものもありません。</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT: Matroska ファイル (.mkv .mka .mks .webm。明示的に指定したファイルは拡張子にかかわらず試みます) またはフォルダー (これら 4 つの拡張子のファイルを再帰的に、一定の (並べ替えた) 順序で検索します)。</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>選択 (-t、-a、-c、-g、--cuesheet の少なくとも 1 つが何かを選択する必要があります):</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>対象トラック: &quot;all&quot;、ツリーに表示されるトラック番号 &quot;1,3&quot; (各入力ファイルで。その番号がないファイルは通知されます)、または &quot;,&quot; で結んだ規則 TYPE[:LANGS]。TYPE = %1 (sub、subs、subtitle も可)、LANGS = &quot;+&quot; で結んだ言語コード: &quot;audio:jpn,subtitles:eng+und&quot;。コード &quot;pt&quot; または &quot;por&quot; は ISO 639-2 の &quot;por&quot; と BCP 47 の &quot;pt&quot;、&quot;pt-BR&quot;、&quot;pt-PT&quot; に一致し、&quot;pt-BR&quot; はそれだけに一致します。&quot;und&quot; は未定義とされたトラックに一致します (言語要素のないトラックは Matroska の既定値である &quot;eng&quot; として扱います)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>コーデック ID が GLOB に一致するトラックのみ (&quot;S_TEXT/*&quot;、&quot;A_AAC*&quot;)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>名前に TEXT を含むトラックのみ (大文字と小文字を区別しません)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>これらのフラグがすべて設定されたトラックのみ</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>これらのフラグがどれも設定されていないトラックのみ。FLAGS: カンマ区切りで %1 から。-t、--codec、--track-name、--with、--without がなければ、すべてのトラックが対象です</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>添付ファイル: 単独ではすべて。GLOBS (カンマ区切り) を付けると、格納名または MIME タイプがいずれかに一致するもののみ (&quot;*.ttf,*.otf&quot;、&quot;font/*&quot;)。&quot;--attachments=GLOBS&quot; または &quot;-aGLOBS&quot; の形で指定します</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>チャプター。FORMAT は xml または simple、あるいは両方: &quot;xml,simple&quot; (または -c を 2 回)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>タグ (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>キューシート</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>選択した各トラックのタイムスタンプ (v2)</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>キューポイントを持つ選択した各トラックのキュー (mkvmerge は映像トラックと、映像のないファイルの音声トラックにキューを書き込みます)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>出力フォルダー。なければ作成します (既定: 各入力ファイルと同じフォルダー)。その場所やその途中にファイルがある場合は拒否します</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>トラックの出力名 (既定 &quot;{file}_Track{number}.{ext}&quot;)。プレースホルダー %1。&quot;/&quot; でサブフォルダーを作成します。何も与えないプレースホルダーの前の区切り文字は取り除かれます</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>メディアサーバーが映像と並べて読み込むトラックの出力名: %1。1 つの入力で同じ名前になるトラックには {file} の後にトラック名 (または &quot;Track N&quot;) が付きます。-n とは併用できません</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>入力ごとにすべての出力をまとめるサブフォルダー。例: &quot;{file}&quot; (その他の出力: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;、&quot;{file}_Tags.xml&quot;、&quot;{file}.cue&quot;、&quot;{file}_Track{number}_timestamps.txt&quot;、&quot;{file}_Track{number}_cues.txt&quot;。添付ファイルは格納名のまま)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite。指定しない場合、既に存在する出力や衝突する出力があると、何も書き込まずに実行を止めて一覧を表示します (ステータス 4)。まったく同じバイト列が既にその場所にあるか、別の入力によってそこに書き込まれる添付ファイルは変更しません: 競合とはせず、2 回書き込むこともありません。rename と overwrite では、書き込み先に同じバイト列が既にあると分かったその他の出力も変更しません。そのため、同じ実行をもう一度行っても何も 2 回書き込みません</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>同時に抽出する入力の数 (既定 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>計画 (各出力パス、除外された選択トラック、コマンドライン) を表示します。レポート以外は何も書き込みません</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>実行の JSON レポートを FILE に書き込みます (&quot;-&quot; = 標準出力。キーはマニュアルページの REPORT FORMAT を参照)。--dry-run と併用すると、計画をその形式で書き込みます (outcome &quot;planned&quot;)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>実行する mkvextract (既定: ウィザードの設定、次に PATH)。独自の書き出し処理だけで済む場合は不要です</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (既定 auto: 可能な所は独自の書き出し処理、残りと独自の処理が譲った所は mkvextract)。native: 独自の書き出し処理のみで、mkvextract が必要なものは書き込みません。mkvextract: すべてをこのツールで</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>進行状況もファイルごとの行も表示せず、エラーのみ表示します</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>これ以降の引数はすべて入力とみなします</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>結果 (書き込んだ各ファイル、各入力の結果、mkvextract がコーデックを書き出せないため除外した選択トラック) は標準出力へ、メッセージは標準エラー出力へ出力します。進行状況は標準エラー出力へ: 端末では、プログラムがフォアグラウンドにあり実行が 1 秒以上続いた時点から、実行全体のバー、現在のファイル、残り時間の見積もりを 1 行でその場に描き直します。それ以外では入力の開始ごとに 1 行を出力します。Ctrl-C で安全に中止します (ツールを終了させ、書きかけのファイルと専用フォルダーを削除します)。</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>すべて完了、または何もすることがない: すべての出力が既に所定の場所にあり、変更なし</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>完了したが警告あり、または選択トラックを除外した (選択トラックがすべて除外された入力はスキップ。mkvextract が失敗したトラックを除いて他を書き込んだ場合や、ファイルにないトラック番号の場合も)、または読み込み上限を超えて選択トラックや添付ファイルを読み込めなかった、またはチャプター・タグ・キューを持たないファイルにそれらを求めて他に何も得られなかった</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>一部の入力が拒否または失敗した (他の入力は抽出済み)、フォルダーを検索できなかった、またはレポートを書き込めなかった</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>引数が正しくない、または何も選択されていない (mkvextract がない (必要な出力がある場合)、バージョン 17 より古い、または 10 秒以内に --version に応答しない場合も)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>--on-conflict なしで妨げになる出力がある: 何も書き込んでいません</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>Ctrl-C で中止 (SIGTERM と SIGHUP でも同様に安全に中止: 143、129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 が 2 回以上指定されています</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>不正な書き出し処理「%1」(auto、native、mkvextract のいずれかを使用してください)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>不正なジョブ数「%1」(1 から %2 を使用してください)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>出力フォルダー %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>出力フォルダー %1 を作成できません: %2 はフォルダーではありません</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>詳しくは &apos;qorvex-extract --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset と --names は同時に指定できません</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>出力フォルダーが空です</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>レポートファイル名が空です</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>mkvextract のパスが空です</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>入力ファイルまたはフォルダーが指定されていません</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>ファイル %1 はありません。-a%2 の間違いではありませんか?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  エラー: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  警告: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>レポートを標準出力に書き込めません (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>中止しています: mkvextract を停止し、書きかけのファイルを削除しています...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>何も抽出されませんでした。</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>詳しくは &apos;qorvex-info --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml と --json は同時に使用できません</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>ファイルまたはフォルダーが指定されていません</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>標準出力に書き込めません (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>フォルダー %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Matroska ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>各 Matroska ファイル (.mkv、.mka、.mks、.webm) の情報を表示します: 既定ではウィザードと同じ情報ツリーを、ノードごとに 1 行、タブでインデントして UTF-8 で表示します。明示的に指定したファイルは拡張子にかかわらず読み込み、フォルダーはこれら 4 つの拡張子のファイルを再帰的に、並べ替えた順序で検索します。</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>代わりに XML エクスポートを表示します: ファイルごとに 1 つの item を含む 1 つの tree2xml 文書</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>代わりに型付きレコードを表示します: ファイルごとに 1 つのオブジェクトを含む 1 つの JSON 配列。開けなかったファイルも含みます (キーはマニュアルページの JSON KEYS を参照)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>このヘルプを表示します</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを表示します</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>これ以降の引数はすべてファイルまたはフォルダーとみなします</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>すべてのファイルを読み込んだ</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>ファイルを開けなかった、またはフォルダーを検索できなかった (標準エラー出力に「フォルダー ... を読み込めません」。他のファイルは引き続き読み込みます)、または出力を書き込めなかった</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>ファイルが Matroska ではない、または読み込みに失敗した。そのツリーは読み込めた所まで (ファイル名とサイズ) 表示します</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>引数が正しくない</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>1 と 2 の両方が起きた場合、ステータスは 1 です。読み込まなかった各ファイルは、その理由とともに標準エラー出力に示します (&quot;qorvex-info: notes.mkv: Matroska ファイルではありません&quot;)。</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>Matroska ファイルではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>サイズ : %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>フレームレート : %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>ピクセル幅 : %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>ピクセル高さ : %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>表示幅 : %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>表示高さ : %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>サンプリング周波数 : %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>出力サンプリング周波数 : %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>チャンネル数 : %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>ビット深度 : %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>トラック %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>コーデック : %1</translation>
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
        <translation>名前 : %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>言語 : %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>言語 (BCP 47) : %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>フラグ : %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>トラック %1 : %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>長さ : %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>タイトル : %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>書き込みアプリケーション : %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>多重化アプリケーション : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>日付 : %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>添付ファイル %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>名前 : %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID : %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>添付ファイル %1 : %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (非表示)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (無効)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>順序付き</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>チャプターエントリ : %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>トラック数 : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>添付ファイル数 : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>読み込み上限を超えたため未読込 : %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>破損したトラック エントリ : %1 なし</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>中止しました。</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>読み込み中に入力が変更されました。</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>「%1」を読み込めません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>「%1」にリンクできません (%2)。</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>mkvextract が必要です: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>%1 が読み込んでいる間に入力が変更されました。</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 がエラーを報告し、すべての出力を書き込みませんでした。</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> 書きかけのファイルは削除しました。</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>ファイル %1 を開けません (通常のファイルではありません)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n 個のトラック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n 個のコンテンツエンコーディング</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n 個のシークエントリ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n 個の添付ファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n 個のチャプターエディション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n 個のチャプター</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n 個のチャプター名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n 個のタグ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n 個のシンプルタグ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>mkvextract が必要です</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>チャプターがありません</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>タグがありません</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>キューシートなし: チャプターとタグが必要です</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>トラック %1 にキューポイントがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n 個のトラックを読み込みませんでした (読み込み上限を超過)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n 個の添付ファイルを読み込みませんでした (読み込み上限を超過)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>トラック %1 はありません</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>この出力には独自の書き出し処理がありません</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>Matroska ファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>選択に一致するものがありません</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>すべての出力を競合によりスキップしました</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>何もすることがありません: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract は選択したトラックをどれも抽出できません</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract は %1 のトラックを抽出できません</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 が終了コード %2 で終了しました。</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 がクラッシュしました。</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 が停止されました。</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>「%1」を実行できません (%2)。</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>完了 (警告あり)</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>完了 (警告あり): %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>中止: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>計画済み</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>添付ファイル %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>キューシート</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>トラック %1 のタイムスタンプ</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>トラック %1 のキュー</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>既に存在します</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>この実行の別の出力が同じパスです</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>この実行の入力であり、入力が置き換えられることはありません</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 がフォルダーの作成を妨げています</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%3 の%2): %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>書き込みなし: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>書き込みなし: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>その場所には既に何かがあります</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>変更なし: 既に所定の場所にあります</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>変更なし: %2 の%1 と同じ</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n 個の出力が既に所定の場所にあります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... ほかに %1 件のエラー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... ほかに %1 件の警告</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%2から %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n 個の入力</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>中止しました%1: %2を抽出しました。実行中だった入力のファイルは削除しました。</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> (%1 後)</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>何もすることがありません: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n 件完了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n 件警告あり</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 件失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 件スキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>%1を抽出しました%2: %3%4%5。</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> (所要時間 %1)</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>。%n 個は変更なし</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>。書き込みなし: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>トラック エントリが破損しています: CodecID がありません</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n 個スキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n 個除外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個失敗</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>名前のパターンが空です</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>名前のパターン %1 が &quot;/&quot; で終わっています: ファイルではなくフォルダーを指しています</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>名前のパターン %1 は絶対パスです: 名前は出力フォルダー内に作成されます</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>名前のパターン %1 に &quot;..&quot; フォルダーが含まれています: 名前は出力フォルダー内に作成されます</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>%1 に閉じられていない &quot;{&quot; があります</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>%2 に不明なプレースホルダー %1 があります (%3 を使用してください)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 はサブフォルダーのパターン %2 では値を持ちません (値を持つのは {file} と {title} のみです)</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract はこれを書き込みませんでした。</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract がファイル以外のものを残しました。</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>実行中にこのパスに別のものが現れたため、そのまま残しました。</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>このパスにはこの実行の入力があるため、そのまま残しました。</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>%1 までの番号付きの名前はすべて使用されています。</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>これと対になるファイルが所定の場所に置かれませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>「%1」を置き換えられません: そこにはフォルダーがあります。</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> 先に配置した次の出力は元に戻せませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (独自)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (そこにあるファイルを置き換え)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  書き込みなし: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (書き込みなし: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] %3 件中 %2 件目: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] %3 件中 %2 件目: %4 (%5%)</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>残り約 %1</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (ほかに %1 件実行中)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>情報 (%2 個中 %1 個のファイルを読み込み済み)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>情報 (%1を読み込み済み、%2 個は読み込めず)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>情報 (%n 個のファイル)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>ファイルを検索しています...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>%2 個中 %1 個のファイルを読み込んでいます...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n 個のファイルを読み込めません: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>トラック %1 に %2 がありません</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n 個のファイルが破損しています: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>ファイルがバイト %2 の %1 要素の途中で終わっています</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>バイト %2 の %1 要素は %3 バイトで、4 または 8 バイトの数値ではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>ファイルが EBML ヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>ファイルが EBML ヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>EBML ヘッダーがバイト %1 で破損しています</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>EBML ヘッダーが不完全です</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>Matroska ファイルではありません: EBML ヘッダーの文書タイプは「%1」です</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>バージョン %1 の Matroska ファイルで、このプログラムが読めるものより新しいです</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>EBML ヘッダーの後に Segment がありません</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>最初の Cluster より前でファイルが途切れているか破損しています</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>%2 に不明なトラックの種類 %1 があります (%3 を使用してください)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>%1 の &quot;:&quot; の後に言語コードがありません</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>%2 に不正な言語コード %1 があります</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>%1 に空のフラグがあります</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>%2 に不明なフラグ %1 があります (%3 を使用してください)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>フラグ %1 が --with と --without の両方にあります</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>トラックが指定されていません</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>%1 に空のトラック規則があります</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>不正なトラック番号 %1 (トラックはツリーの表示どおり 1 から数えます)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>%1 に空のパターンがあります</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>不明なチャプター形式 %1 (xml または simple を使用してください)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>不明な競合時の動作 %1 (skip、rename、overwrite のいずれかを使用してください)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>不明なプリセット %1 (%2 を使用してください)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>コーデックのパターンが空です</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>トラック名が空です</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps と --cues にはトラックが必要です: -t またはトラックのフィルターを指定してください</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>抽出するものがありません: -t、-a、-c、-g、--cuesheet の少なくとも 1 つを指定してください</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>フォルダー「%1」を作成できません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>フォルダー「%1」を削除できません (%2)。</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>「%1」を「%2」に移動できません (%3)。</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>そこにはシンボリックリンクがあります</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>フォルダー「%1」を開けません (%2)。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>フォルダー「%1」は出力フォルダー「%2」の外にあります。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>フォルダー「%1」は実行中に移動または置き換えられました。</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>何が書き込まれたかはイベントログに記録されています。さらに抽出するには「戻る」、終了するには「完了」を押してください。</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>処理が完了しました (警告あり)</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>何が問題だったかはイベントログに記録されています。さらに抽出するには「戻る」、終了するには「完了」を押してください。</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>完了 (警告あり)</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>原因はイベントログに記録されています。設定を変更するには「戻る」、終了するには「完了」を押してください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理を中止しました</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>作業中のファイルは何も残していません。設定を変更するには「戻る」、終了するには「完了」を押してください。</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>処理を実行中</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>しばらくお待ちください... 必要なら処理を中止し、戻って設定を変更できます。</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>ウィザードが MKVToolNix のフォルダーを見つけられません。<byte value="xd"/>
「設定」ボタンをクリックして指定してください...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>ファイル %1 に書き込めません (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>フォント</translation>
    </message>
    <message>
        <source>images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>その他のファイル</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %n 個中 %1 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>、名前なし</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>添付ファイル: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n バイト</numerusform>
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
        <translation>キューシート</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>チェックしたトラックのタイムスタンプ</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>チェックしたトラックのキュー</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>%n 個の入力ファイルから、トラック、チャプター、添付ストリームを選択してください...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>入力ファイルから、トラック、チャプター、添付ストリームを選択してください...</translation>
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
        <translation>%1 ch</translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation>トラック %1: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>コーデック: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>コーデック ID: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>言語: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>フラグ: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>画像: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>、表示 %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>チャンネル: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>サンプリングレート: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (出力 %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>ビット深度: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>ファイル内のトラック番号: %1、mkvextract ID: %2、UID: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>添付ファイル %1: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>MIME タイプ: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>mkvextract ID: %1、UID: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract では抽出できません。UID: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n 個のチャプター</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>チャプターエントリ %1: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>チャプターエントリ %1/%2: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>フラグ: なし</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract はすべてのエントリのチャプターを 1 つのファイルに書き出します。</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>出力ファイルの競合</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>「上書き」は既存のファイルを置き換えます (今回の実行で出力されるファイル同士が置き換わることはありません)。「両方を保持」は新しいファイルに番号を付けます: 「movie_Track2 (2).ac3」。「スキップ」はそれらを出力しません。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>両方を保持(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>スキップ(&amp;S)</translation>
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
        <translation>時刻</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>入力ファイルを開く</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>名前を付けて情報を保存...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>XML ファイル</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>ファイルを一覧から削除</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>入力ファイル</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>下で情報を選択しているファイル</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>抽出したファイルの保存先。空欄の場合は元のファイルと同じフォルダー</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>情報ツリー</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>入力ファイルごとに 1 つのルート。コンテキストメニューからファイルの追加、削除、保存ができます</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>入力(&amp;I) :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>出力(&amp;O) :</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>入力と出力の選択</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>入力ファイルを選び、出力フォルダーを指定してください...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>読み込めなかったファイルまたは破損したファイル</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 を起動しました...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>お待ちください... 処理を実行中です。</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>ウィザードを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Matroska ファイル (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>MKV 動画ファイル (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>MKA 音声ファイル (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM ファイル (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 を開きました...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> すべてのファイルを読み込み終えると抽出を開始します。</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>実行を中止</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>チャプターの保存形式 :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>OGM テキスト形式(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>XML 形式(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>Uncat ツールを使用(&amp;U)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>すべて解除(&amp;O)</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>ストリーム</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>抽出するものにチェックを付けます。スペースキーで現在の行にチェックを付けます</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>チャプターを OGM テキストとして保存</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>チャプターを XML として保存</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Uncat ツールを使用</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>読み込み中のファイル</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>ストリーム(&amp;M)</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>抽出する項目の選択</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>MKVToolNix のフォルダーを選択</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>メディアサーバー向けの名前</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>独自のパターン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>MKVToolNix のフォルダー</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>抽出したトラックの名前</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; 「/」でフォルダーを作成</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>名前の例</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>MKVToolNix のフォルダー(&amp;F) :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>抽出したトラックの名前(&amp;N) :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>言語(&amp;L) (次回起動時に反映) :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>MKVToolNix パッケージの場所をここで指定してください...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>例: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完了(&amp;F)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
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
        <translation>mkvextract「%1」が PATH 上にありません</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract「%1」は実行できるプログラムではありません</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract がウィザードの設定の MKVToolNix フォルダー %1 にも PATH 上にもありません。--mkvextract を指定してください</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract が PATH 上になく、ウィザードの設定にも MKVToolNix フォルダーがありません。--mkvextract を指定してください</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>「%1」が %2 秒以内に --version に応答しませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>--version への応答から「%1」のバージョンを判別できません: 「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>「%1」は mkvextract %2 です。バージョン %3 以降が必要です。</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>トラック %1 (mkvextract ID %2): %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>聴覚障害者向け</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>視覚障害者向け</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>テキストによる説明</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>コメンタリー</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>聴覚障害者向け</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>視覚障害者向け</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>テキストによる説明</translation>
    </message>
    <message>
        <source>original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>コメンタリー</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>複合</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>PATH 上</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>Uncat ツール (%1) が %2 に見つかりません。<byte value="xd"/>
これらのフォルダーのいずれかに置くか、設定の MKVToolNix フォルダーをそれがあるフォルダーにしてください...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Uncat を実行中...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Uncat の処理を中止しました。</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>Uncat の処理に失敗しました。</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Uncat の処理が完了しました。</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Matroska ファイルの内容を表示し、トラック、添付ファイル、チャプター、タグなどを抽出します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>開く Matroska ファイルまたはフォルダー (ドロップした場合と同じ)。</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>トラック名のプリセットが不明です: 「%1」。</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>トラック名のパターンを使用できません: %1。</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
「設定」ボタンをクリックして変更してください...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>少なくとも 1 つのトラックにチェックを付けてください...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>抽出を実行中...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 を書き込みました (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>抽出に失敗しました。</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>抽出を中止しました。</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>抽出が完了しました (警告あり)。</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>抽出が正常に完了しました。</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>%1 に書き込めません (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>%1 に新しい内容を作成できませんでした</translation>
    </message>
</context>
</TS>
