<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Saídas em conflito</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Sobrescrever substitui os arquivos existentes (as saídas desta execução nunca substituem umas às outras). Manter ambos dá um número aos novos arquivos: “movie_Track2 (2).ac3”. Ignorar deixa essas saídas de fora.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>Manter &amp;ambos</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Abrir um arquivo de entrada</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Salvar informações como...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>Arquivo XML</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Adicionar arquivos...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Remover arquivo</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Arquivo de entrada</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>O arquivo cujas informações estão selecionadas abaixo</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Onde ficam os arquivos extraídos; se vazio, a pasta de cada arquivo</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Árvore de informações</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Uma raiz por arquivo de entrada; o menu de contexto adiciona, remove e salva arquivos</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Entrada:</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>&amp;Saída:</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Arquivos não lidos</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Seleção de entrada e saída</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Selecione o arquivo de entrada e escolha uma pasta de saída...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 carregado...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Aguarde... O processo está em andamento!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Tem certeza de que deseja sair do assistente?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Arquivos Matroska (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>Arquivos de vídeo MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>Arquivos de áudio MKA (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Arquivos WebM (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 aberto...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Arquivos XML (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> A extração começa quando todos os arquivos forem lidos.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Cancelar a execução</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Salvar capítulos como:</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>Formato de &amp;texto OGM</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>Formato &amp;XML</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Usar a ferramenta Uncat</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Marcar todos</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Fluxos</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Marque o que extrair; a tecla Espaço marca a linha atual</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Salvar capítulos como texto OGM</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Salvar capítulos como XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Usar a ferramenta Uncat</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Arquivos em leitura</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>F&amp;luxos</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Seleção para extração</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Escolher a pasta do MKVToolNix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Nomes para um servidor de mídia</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Modelo próprio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>Pasta do MKVToolNix</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Nomes das faixas extraídas</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; uma “/” cria pastas</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nome de exemplo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;Pasta do MKVToolNix:</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Nomes das faixas extraídas:</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Idioma (após reiniciar):</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Procure aqui a pasta do MKVToolNix...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>O&amp;pções</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>C&amp;oncluir</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
