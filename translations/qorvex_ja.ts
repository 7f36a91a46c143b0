<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <source>Files not read</source>
        <translation>読み込めなかったファイル</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>入力と出力の選択</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>入力ファイルを選び、出力フォルダーを指定してください...</translation>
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
        <translation>キャンセル(&amp;C)</translation>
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
        <translation>実行をキャンセル</translation>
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
        <translation>キャンセル(&amp;C)</translation>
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
        <translation>キャンセル</translation>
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
        <translation>; 「/」でフォルダーを作成します</translation>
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
