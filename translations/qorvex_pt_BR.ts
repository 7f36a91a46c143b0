<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>Não iniciado.</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>o anexo não tem elemento de dados</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Não foi possível ler “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>Não foi possível criar “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>Não foi possível gravar “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>Não foi possível copiar para “%1” (%2).</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>o arquivo termina no meio dos dados do anexo</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo de nomes de codecs “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Status de saída:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n faixa</numerusform>
            <numerusform>%n faixas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n anexo</numerusform>
            <numerusform>%n anexos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n arquivo de capítulos</numerusform>
            <numerusform>%n arquivos de capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n arquivo de tags</numerusform>
            <numerusform>%n arquivos de tags</numerusform>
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
            <numerusform>%n arquivo de marcas de tempo</numerusform>
            <numerusform>%n arquivos de marcas de tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n arquivo de cues</numerusform>
            <numerusform>%n arquivos de cues</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>faixa %1 “%2”</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>faixa %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>anexo %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>marcas de tempo da %1</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>cues da %1</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n saída desta extração já existe ou tem o nome de outra</numerusform>
            <numerusform>%n saídas desta extração já existem ou têm o nome de outra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2, em %n arquivo.</numerusform>
            <numerusform>%1: %2, em %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> Mantidas como estão, sem alteração: %1.</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>Uma saída desta extração já existe ou tem o nome de outra</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n conflito</numerusform>
            <numerusform>%1 — %n conflitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n saída igual a outra desta extração</numerusform>
            <numerusform>%n saídas iguais a outra desta extração</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>ordenada</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>a pasta do relatório %1 não existe</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>o relatório %1 é uma pasta</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Não foi possível ler a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Nenhum arquivo Matroska encontrado</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1; estas saídas precisam dele:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>nada a extrair: nenhuma entrada contém o que a seleção pede</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>nada foi gravado: %n saída está em conflito; escolha --on-conflict skip, rename ou overwrite:</numerusform>
            <numerusform>nada foi gravado: %n saídas estão em conflito; escolha --on-conflict skip, rename ou overwrite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>Extrai faixas, anexos, capítulos, tags e mais de arquivos Matroska por regras: anexos e legendas de texto (SRT, ASS/SSA, WebVTT) com seus próprios gravadores, que leem só o que precisam, todo o resto com o mkvextract do MKVToolNix (uma chamada por entrada). As saídas vão para uma pasta privada dentro da pasta de saída e depois são movidas para o lugar; nada é sobrescrito nem fica gravado pela metade.</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT: arquivos Matroska (.mkv .mka .mks .webm; um arquivo indicado explicitamente é tentado qualquer que seja sua extensão) ou pastas, pesquisadas recursivamente por essas quatro extensões, em ordem estável (classificada).</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>Seleção (pelo menos uma de -t, -a, -c, -g, --cuesheet deve selecionar algo):</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>quais faixas: &quot;all&quot;; números de faixa como a árvore os mostra, &quot;1,3&quot; (em cada arquivo de entrada; um arquivo que não tenha um deles é informado); ou regras TYPE[:LANGS] unidas por &quot;,&quot;, TYPE = %1 (também sub, subs, subtitle), LANGS = códigos de idioma unidos por &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. Um código &quot;pt&quot; ou &quot;por&quot; corresponde ao ISO 639-2 &quot;por&quot; e aos BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; corresponde só a ele mesmo; &quot;und&quot; corresponde às faixas marcadas como indeterminadas (uma faixa sem elemento de idioma conta como &quot;eng&quot;, o padrão do Matroska)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>só as faixas cujo ID de codec corresponde a GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>só as faixas cujo nome contém TEXT (sem diferenciar maiúsculas e minúsculas)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>só as faixas com todos estes sinalizadores ativados</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>só as faixas sem nenhum destes sinalizadores ativado. FLAGS: separados por vírgula, dentre %1. Sem -t, --codec, --track-name, --with e --without filtram todas as faixas</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>anexos: sozinho, todos eles; com GLOBS (separados por vírgula) só aqueles cujo nome armazenado ou tipo MIME corresponde a um deles (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), dados como &quot;--attachments=GLOBS&quot; ou &quot;-aGLOBS&quot;</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>os capítulos, FORMAT xml ou simple, ou ambos: &quot;xml,simple&quot; (ou -c duas vezes)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>as tags (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>uma cue sheet</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>as marcas de tempo (v2) de cada faixa selecionada</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>os cues de cada faixa selecionada que tem pontos de cue (o mkvmerge os grava para faixas de vídeo, e para áudio em arquivos sem vídeo)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>pasta de saída, criada se não existir (padrão: a pasta de cada entrada); um arquivo nesse lugar ou no caminho até ele é recusado</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>nomes de saída das faixas (padrão &quot;{file}_Track{number}.{ext}&quot;); marcadores %1; uma &quot;/&quot; cria subpastas; separadores antes de um marcador que não dá nada são descartados</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>nomes de saída das faixas que um servidor de mídia lê ao lado do vídeo: %1; faixas de uma mesma entrada que teriam o mesmo nome recebem o nome da faixa (ou &quot;Track N&quot;) depois de {file}; não junto com -n</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>uma subpasta por entrada para todas as suas saídas, p. ex. &quot;{file}&quot; (outras saídas: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; os anexos mantêm seus nomes armazenados)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite; sem esta opção, saídas que já existem ou colidem param a execução antes de qualquer gravação e são listadas (status 4). Um anexo cujos próprios bytes já estão no seu caminho, ou são gravados lá por outra entrada, fica inalterado: sem conflito, não é gravado duas vezes. Com rename e overwrite, qualquer outra saída cujos bytes já estejam onde ela iria também fica inalterada, de modo que uma execução repetida não grava nada duas vezes</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>entradas extraídas ao mesmo tempo (padrão 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>mostra o plano (cada caminho de saída, cada faixa selecionada omitida, a linha de comando); não grava nada além do relatório</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>grava um relatório JSON da execução em FILE (&quot;-&quot; = saída padrão; suas chaves: REPORT FORMAT na página de manual); com --dry-run, o plano nesse formato (resultado &quot;planned&quot;)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>o mkvextract a executar (padrão: as configurações do assistente, depois o PATH); desnecessário quando só os gravadores nativos são usados</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (padrão auto: nossos próprios gravadores onde conseguem, o mkvextract para o resto e onde eles desistem); native: só nossos próprios gravadores, o que precisa do mkvextract não é gravado; mkvextract: a ferramenta para tudo</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>sem progresso e sem linhas por arquivo; só erros</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>a versão</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>todo argumento depois dele é uma entrada</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>Resultados (cada arquivo gravado, o resultado de cada entrada, cada faixa selecionada omitida porque o mkvextract não sabe gravar seu codec) na saída padrão; mensagens na saída de erro padrão. Progresso na saída de erro padrão: num terminal, enquanto o programa está em primeiro plano e depois que a execução já durou um segundo, uma linha redesenhada no lugar com uma barra para toda a execução, o arquivo atual e uma estimativa do tempo restante; fora dele, uma linha simples por entrada iniciada. Ctrl-C interrompe de forma limpa (a ferramenta é encerrada, arquivos parciais e pastas privadas são removidos).</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>tudo concluído, ou nada a fazer: todas as saídas já no lugar, inalteradas</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>concluído com avisos, ou uma faixa selecionada omitida (uma entrada cujas faixas selecionadas são todas omitidas é ignorada; também uma faixa em que o mkvextract falhou, as outras gravadas sem ela, e um número de faixa que um arquivo não tem), ou faixas ou anexos selecionados além dos limites do leitor não lidos, ou capítulos, tags ou cues pedidos a um arquivo que não os tem e não deu mais nada</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>alguma entrada recusada ou com falha (as outras ainda assim extraídas), uma pasta não pôde ser pesquisada, ou o relatório não pôde ser gravado</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>argumentos inválidos ou nada selecionado (também: mkvextract ausente, quando alguma saída precisa dele, anterior à versão 17, ou sem responder a --version em 10 segundos)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>saídas em conflito sem --on-conflict: nada foi gravado</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>interrompido por Ctrl-C (SIGTERM e SIGHUP interrompem de forma igualmente limpa: 143, 129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 foi indicado mais de uma vez</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>gravador inválido “%1” (use auto, native ou mkvextract)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>número de tarefas inválido “%1” (use de 1 a %2)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>a pasta de saída %1 não é uma pasta</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>a pasta de saída %1 não pode ser criada: %2 não é uma pasta</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>Tente &apos;qorvex-extract --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset e --names não podem ser indicados juntos</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>pasta de saída vazia</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>nome do arquivo de relatório vazio</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>caminho do mkvextract vazio</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>nenhum arquivo ou pasta de entrada indicado</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>o arquivo %1 não existe; você quis dizer -a%2?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  erro: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  aviso: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>Não foi possível gravar o relatório na saída padrão (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>interrompendo: parando o mkvextract e removendo seus arquivos parciais...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Nada foi extraído.</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>Tente &apos;qorvex-info --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml e --json não podem ser usados juntos</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>nenhum arquivo ou pasta indicado</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>Não foi possível gravar na saída padrão (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Não foi possível ler a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Nenhum arquivo Matroska encontrado</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>Mostra as informações de cada arquivo Matroska (.mkv, .mka, .mks, .webm): por padrão, sua árvore de informações como o assistente a mostra, uma linha por nó, recuada com tabulações, em UTF-8. Um arquivo indicado explicitamente é lido qualquer que seja sua extensão; uma pasta é pesquisada recursivamente por essas quatro extensões, em ordem classificada.</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>mostra em vez disso a exportação XML: um documento tree2xml com um item por arquivo</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>mostra em vez disso o registro tipado: um array JSON com um objeto por arquivo, também para um arquivo que não pôde ser aberto (suas chaves: JSON KEYS na página de manual)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>todo argumento depois dele é um arquivo ou pasta</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>todos os arquivos foram lidos</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>um arquivo não pôde ser aberto ou uma pasta não pôde ser pesquisada (“Não foi possível ler a pasta ...” na saída de erro padrão; os outros arquivos ainda assim são lidos), ou a saída não pôde ser gravada</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>um arquivo não é Matroska ou sua leitura falhou; sua árvore é mostrada até onde a leitura chegou (o nome do arquivo e seu tamanho)</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>argumentos inválidos</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>Quando ocorrem 1 e 2, o status é 1. Cada arquivo não lido é citado na saída de erro padrão com o motivo (“qorvex-info: notes.mkv: não é um arquivo Matroska”).</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>não é um arquivo Matroska</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>o arquivo não pôde ser aberto</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>Tamanho: %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>Taxa de quadros: %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>Largura em pixels: %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>Altura em pixels: %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>Largura de exibição: %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>Altura de exibição: %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>Frequência de amostragem: %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>Frequência de amostragem de saída: %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>Canais: %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>Profundidade de bits: %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>Faixa %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>Codec: %1</translation>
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
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>Idioma: %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>Idioma BCP 47: %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>Sinalizadores: %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>Faixa %1: %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>Duração: %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>Aplicativo de gravação: %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>Aplicativo de multiplexação: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>Arquivo anexado %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>Nome: %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>Anexo %1: %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (oculto)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (desativado)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordenada</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>Edição de capítulos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Total de faixas: %n</numerusform>
            <numerusform>Total de faixas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Total de arquivos anexados: %n</numerusform>
            <numerusform>Total de arquivos anexados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>Não lido, além dos limites do leitor: %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Entrada de faixa danificada: sem %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>A entrada mudou enquanto era lida.</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Não foi possível ler “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>Não foi possível criar um link para “%1” (%2).</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>precisa do mkvextract: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>A entrada mudou enquanto o %1 a lia.</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>O %1 relatou um erro e não gravou todas as saídas.</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> Seus arquivos parciais foram removidos.</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>Não foi possível abrir o arquivo %1 (não é um arquivo comum)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n faixa</numerusform>
            <numerusform>%n faixas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n codificação de conteúdo</numerusform>
            <numerusform>%n codificações de conteúdo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n entrada de busca</numerusform>
            <numerusform>%n entradas de busca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n arquivo anexado</numerusform>
            <numerusform>%n arquivos anexados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n edição de capítulos</numerusform>
            <numerusform>%n edições de capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n nome de capítulo</numerusform>
            <numerusform>%n nomes de capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n tag simples</numerusform>
            <numerusform>%n tags simples</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>precisa do mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>não há capítulos nele</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>não há tags nele</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>sem cue sheet: ela precisa de capítulos e tags</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>não há pontos de cue na faixa %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n faixa não foi lida (além dos limites do leitor)</numerusform>
            <numerusform>%n faixas não foram lidas (além dos limites do leitor)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n anexo não foi lido (além dos limites do leitor)</numerusform>
            <numerusform>%n anexos não foram lidos (além dos limites do leitor)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>não há faixa %1 nele</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>não há gravador nativo para esta saída</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>não é um arquivo Matroska</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>nada nele corresponde à seleção</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>todas as saídas ignoradas por conflito</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>nada a fazer: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>o mkvextract não consegue extrair nenhuma das faixas selecionadas</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>o mkvextract não consegue extrair faixas %1</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>O %1 terminou com o código de saída %2.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>O %1 travou.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>O %1 foi parado.</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>Não foi possível executar “%1” (%2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>concluído com avisos</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>concluído com avisos: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>interrompido: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>planejado</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>recusado: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorado: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>faixa %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>anexo %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>capítulos</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>tags</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>cue sheet</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>marcas de tempo da faixa %1</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>cues da faixa %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>já existe</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>outra saída desta execução tem o mesmo caminho</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>é uma entrada desta execução, que nunca é substituída</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 está no caminho da sua pasta</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%2 de %3): %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>não gravado: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>não gravado: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>já existe algo no seu lugar</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>inalterado: já no lugar</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>inalterado: igual a %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n saída já no lugar</numerusform>
            <numerusform>%n saídas já no lugar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... e mais %1 erro</numerusform>
            <numerusform>... e mais %1 erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... e mais %1 aviso</numerusform>
            <numerusform>... e mais %1 avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>Interrompido%1: extraídos %2; os arquivos das entradas em andamento foram removidos.</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> após %1</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>Nada a fazer: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n concluída</numerusform>
            <numerusform>%n concluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n com avisos</numerusform>
            <numerusform>%n com avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>Extraídos %1%2: %3%4%5.</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> em %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n inalterado</numerusform>
            <numerusform>; %n inalterados</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>; não gravados: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>sua entrada de faixa está danificada: não tem CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n ignorado</numerusform>
            <numerusform>%n ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>modelo de nome vazio</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>o modelo de nome %1 termina com “/”: ele nomeia uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>o modelo de nome %1 é um caminho absoluto: os nomes são criados dentro da pasta de saída</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>o modelo de nome %1 tem uma pasta “..”: os nomes são criados dentro da pasta de saída</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>“{” não fechada em %1</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>marcador desconhecido %1 em %2 (use %3)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 não tem valor no modelo de subpasta %2 (só {file} e {title} têm)</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>O mkvextract não o gravou.</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>O mkvextract deixou algo que não é um arquivo.</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>Outra coisa apareceu neste caminho durante a execução e foi mantida.</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>Uma entrada desta execução está neste caminho e foi mantida.</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>Todos os nomes numerados até %1 estão ocupados.</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>O arquivo ao qual ele pertence não foi colocado no lugar.</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>Não foi possível substituir “%1”: há uma pasta nesse lugar.</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> Estas saídas colocadas antes não puderam ser desfeitas: %1.</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (nativo)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (substituindo o arquivo existente)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  não gravado: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (não gravado: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] %2 de %3: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] %2 de %3: %4 em %5%</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>cerca de %1 restantes</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (+%1 em andamento)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>Informações (%1 de %2 arquivos lidos)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>Informações (lidos: %1; não lidos: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Informações (%n arquivo)</numerusform>
            <numerusform>Informações (%n arquivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Procurando arquivos...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>Lendo %1 de %2 arquivos...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n arquivo não pode ser lido: %1</numerusform>
            <numerusform>%n arquivos não podem ser lidos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>faixa %1 sem %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n arquivo está danificado: %1</numerusform>
            <numerusform>%n arquivos estão danificados: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>o arquivo termina dentro do elemento %1 no byte %2</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>o elemento %1 no byte %2 tem %3 bytes, não um número de 4 ou 8</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>o arquivo não começa com um cabeçalho EBML</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>o arquivo termina dentro do seu cabeçalho EBML</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>o cabeçalho EBML está danificado no byte %1</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>o cabeçalho EBML está incompleto</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>não é um arquivo Matroska: seu cabeçalho EBML indica o tipo de documento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>um arquivo Matroska da versão %1, mais recente do que este programa consegue ler</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>nenhum Segment segue o cabeçalho EBML</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>o arquivo está cortado ou danificado antes do seu primeiro Cluster</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>tipo de faixa desconhecido %1 em %2 (use %3)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>nenhum código de idioma após “:” em %1</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>código de idioma inválido %1 em %2</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>sinalizador vazio em %1</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>sinalizador desconhecido %1 em %2 (use %3)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>o sinalizador %1 está tanto em --with quanto em --without</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>nenhuma faixa indicada</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>regra de faixa vazia em %1</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>número de faixa inválido %1 (as faixas são contadas a partir de 1, como a árvore as mostra)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>padrão vazio em %1</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>formato de capítulos desconhecido %1 (use xml ou simple)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>política de conflito desconhecida %1 (use skip, rename ou overwrite)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>predefinição desconhecida %1 (use %2)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>padrão de codec vazio</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>nome de faixa vazio</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps e --cues precisam de faixas: indique -t ou um filtro de faixas</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>nada a extrair: indique pelo menos uma de -t, -a, -c, -g e --cuesheet</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>Não foi possível criar a pasta “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>Não foi possível remover a pasta “%1” (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>Não foi possível mover “%1” para “%2” (%3).</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>há um link simbólico nesse lugar</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>Não foi possível abrir a pasta “%1” (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>A pasta “%1” está fora da pasta de saída “%2”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>A pasta “%1” foi movida ou substituída durante a execução.</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>O registro de eventos diz o que foi gravado. Voltar para extrair mais, Concluir para sair.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Processo concluído</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>Processo concluído com avisos</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>O registro de eventos diz o que deu errado. Voltar para extrair mais, Concluir para sair.</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>Concluído com avisos</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>O processo falhou</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>O registro de eventos diz o motivo. Voltar para mudar as configurações, Concluir para sair.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrompido</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>Nada dos arquivos em andamento foi mantido. Voltar para mudar as configurações, Concluir para sair.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>Processo em andamento</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>Aguarde e relaxe... se quiser, você pode interromper o processo e voltar para mudar as configurações.</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>O assistente não encontra a pasta do MKVToolNix.<byte value="xd"/>
Clique no botão Opções para procurá-la...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>falha na gravação</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>Não foi possível gravar o arquivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>fontes</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>outros arquivos</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %1 de %n arquivo</numerusform>
            <numerusform> — %1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>, sem nome</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>Anexos: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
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
            <numerusform>%n bytes</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>Cue sheet</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>Marcas de tempo das faixas marcadas</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>Cues das faixas marcadas</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Selecione faixas, capítulos e anexos do seu %n arquivo de entrada...</numerusform>
            <numerusform>Selecione faixas, capítulos e anexos dos seus %n arquivos de entrada...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>Selecione faixas, capítulos e anexos do seu arquivo de entrada...</translation>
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
        <translation>Faixa %1: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>ID do codec: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>Sinalizadores: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>, exibida em %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canais: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>Taxa de amostragem: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (saída %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>Profundidade de bits: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>Número da faixa no arquivo: %1; ID do mkvextract: %2; UID: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>Anexo %1: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>Tipo MIME: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamanho: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrição: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>ID do mkvextract: %1; UID: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>o mkvextract não consegue extraí-la; UID: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>Edição de capítulos %1: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>Edição de capítulos %1 de %2: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>Sinalizadores: nenhum</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>O mkvextract grava os capítulos de todas as edições em um único arquivo.</translation>
    </message>
</context>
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
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <source>Input and Output Selection</source>
        <translation>Seleção de entrada e saída</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Selecione o arquivo de entrada e escolha uma pasta de saída...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>Arquivos não lidos ou danificados</translation>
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
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>o mkvextract “%1” não está no PATH</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>o mkvextract “%1” não é um programa executável</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>o mkvextract não está nem na pasta do MKVToolNix %1 das configurações do assistente nem no PATH; indique --mkvextract</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>o mkvextract não está no PATH e as configurações do assistente não indicam uma pasta do MKVToolNix; indique --mkvextract</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>“%1” não respondeu a --version em %2 segundos.</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>Não foi possível saber a versão de “%1” pela sua resposta a --version: “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>“%1” é o mkvextract %2; é necessária a versão %3 ou posterior.</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>faixa %1 (ID do mkvextract %2): %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forçada</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>Deficiência auditiva</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>Deficiência visual</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>Descrições em texto</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativada</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forçada</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>deficiência auditiva</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>deficiência visual</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>descrições em texto</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>comentário</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexa</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>no PATH</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>A ferramenta Uncat (%1) não foi encontrada em %2.<byte value="xd"/>
Coloque-a em uma dessas pastas ou defina nas configurações a pasta do MKVToolNix como a pasta que a contém...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>O Uncat está em execução...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Operação do Uncat interrompida.</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>A operação do Uncat falhou.</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Operação do Uncat concluída.</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Mostra o que os arquivos Matroska contêm e extrai suas faixas, anexos, capítulos, tags e mais.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações da versão.</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>Arquivos Matroska ou pastas a abrir, como ao arrastá-los para a janela.</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>A predefinição dos nomes das faixas é desconhecida: “%1”.</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>O modelo dos nomes das faixas não pode ser usado: %1.</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
Clique no botão Opções para alterar os nomes das faixas...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>Marque pelo menos uma faixa...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>Extração em andamento...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 gravado (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>A extração falhou.</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>Extração interrompida.</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>Extração concluída com avisos.</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>Extração concluída com sucesso.</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Não foi possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>seu novo texto não pôde ser criado em %1</translation>
    </message>
</context>
</TS>
