<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Files not read</source>
        <translation>未能读取的文件</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>选择输入和输出</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>请选择输入文件，并指定输出文件夹...</translation>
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
</TS>
