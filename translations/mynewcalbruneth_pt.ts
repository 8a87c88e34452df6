<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Sobre </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versão do aplicativo</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máquina não conectada</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Total de marcações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Máquina conectada</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Versão do firmware# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Total de marcações = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Não foi possível enviar o desenho para a máquina.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>O arquivo do logotipo não existe.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>O arquivo do logotipo não pode ser aberto nem lido.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>O arquivo do logotipo não é um desenho legível.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>O arquivo do logotipo não desenha nada.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>O desenho é grande demais para um logotipo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>O logotipo não é um arquivo comum (uma pasta, um dispositivo ou um pipe).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>O arquivo do logotipo está vazio.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>O arquivo do logotipo tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>O arquivo do logotipo é um DXF binário; só DXF em texto é lido.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>O arquivo do logotipo contém bytes NUL: não é DXF em texto.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>O arquivo do logotipo tem uma linha mais longa do que uma linha DXF pode ter.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Selecione um desenho da lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Abrir arquivo PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Abrir arquivo PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Arquivos vetoriais (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Arquivos de impressão (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; não é um arquivo PLT nem DXF, por isso não foi adicionado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; não é um arquivo PRN, por isso não foi adicionado.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Um arquivo chamado &quot;%1&quot; já está na lista. Nada foi copiado; renomeie o arquivo para adicioná-lo ou escolha o da lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>Não foi possível copiar &quot;%1&quot; para %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>A conexão com a máquina foi perdida durante uma transferência.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>A conexão serial com a máquina foi perdida: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Não foi possível escrever um comando na porta serial.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>A máquina parou de responder durante uma transferência.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Enviando o desenho para a máquina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Não foi possível enviar uma parte do desenho para a máquina.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>As configurações da máquina chegaram incompletas (%1 bytes) e não foram aplicadas.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Recebendo o desenho.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>A máquina continuou pedindo para repetir a solicitação do desenho; desistimos.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>A máquina confirmou o desenho antes que sua última parte fosse enviada.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Recebendo o registro.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Não foi possível alcançar o módulo wifi.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Não foi possível enviar a solicitação ao módulo wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>O módulo wifi não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>A resposta do módulo wifi é longa demais.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do módulo wifi.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>A máquina não respondeu a tempo a uma parte do desenho.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ão para todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Barra de desenho</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Adicionar bloco de texto</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funções do desenho</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Adicionar código Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Sobre Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Apagar bloco</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simular desenho</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Adicionar código QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Marcar desenho</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Movimento manual</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Procurar wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Inserir bloco de impressora de etiquetas</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Área do desenho</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloco de chave de partida adicionado ao desenho.</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>&quot;Untitled&quot; é o nome dos desenhos novos. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Um nome de desenho não pode conter / \ : * ? &quot; &lt; &gt; | nem caracteres de controle, começar com um ponto ou ser um nome de dispositivo como CON ou COM1.</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>O logotipo %1 não foi adicionado: só arquivos PLT e DXF podem ser usados.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>O logotipo %1 não foi adicionado. %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Só arquivos PLT e DXF podem ser usados.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>seu texto tem %1 caracteres que precisam de glifos; a máquina aceita no máximo 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>seus glifos são grandes demais para a máquina.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>sua fonte &quot;%1&quot; não desenha nenhum caractere.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Um contorno tem um ponto que não é um número.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Um ponto de contorno (%1, %2) fica além das %3 unidades que a máquina aceita.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Um glifo tem um ponto que não é um número.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Um ponto de glifo (%1, %2) fica além do tamanho que a máquina aceita para um caractere.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Bloco %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Não há desenho no qual ler.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>O desenho da máquina é curto demais para conter seu comprimento.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>O desenho da máquina indica %1 bytes, mas chegaram %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>O desenho da máquina é curto demais para conter seu cabeçalho.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>O desenho da máquina não contém blocos.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>O desenho da máquina é curto demais para seus %1 blocos.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>O desenho da máquina tem um bloco %1 que aponta para fora dele.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>O desenho da máquina está danificado: bloco %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Bloco %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Não há desenho para enviar.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>O ano inicial %1 não cabe no campo da máquina (0 a 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>O desenho não tem nenhum bloco que a máquina marque.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>O desenho tem %1 blocos; a máquina aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>O desenho precisa de %1 bytes; a máquina aceita no máximo %2. Use menos blocos ou blocos mais simples.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Botão</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte não pode iniciar: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMUNICAÇÃO ATIVA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>SEM COMUNICAÇÃO</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Selecione um arquivo PLT da lista</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Não foi possível copiar o bloco de texto.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Um desenho tem só uma impressora de etiquetas: este desenho já tem uma.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>O logotipo fica inalterado: %1 não pode ser usado. %2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Rótulo</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Ajuda do Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Mostrar vídeo</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Mostrar o manual em PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Entrada do Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
