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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloco de chave de partida adicionado ao desenho.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>Os contadores da máquina chegaram incompletos (%1 bytes): não foram aceitos. O design %2 mantém os contadores que tinha, e eles são lidos novamente da máquina antes de ser enviado, para que nenhum número de série seja marcado duas vezes.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>Não foi possível ler os contadores da máquina: não respondeu, ou a ligação perdeu-se. O design %1 continua à vista, e os seus contadores são lidos da máquina antes de ser enviado novamente, para que nenhum número de série seja marcado duas vezes.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>O contador de %1 na máquina está em %2, atrás do valor %3 deste design: a máquina pode conter outro design. Prima Sim para manter os contadores deste design, ou Não para usar os da máquina.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>O desenho não foi enviado: a máquina está ocupada com outro comando. Sincronize novamente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Desenho salvo com sucesso</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>O nome de arquivo %1 não pode ser usado como nome de desenho. O desenho é exibido como &quot;%2&quot;; dê um nome a ele ao salvar.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>O nome salvo no arquivo do desenho não é um nome de desenho válido. O desenho é exibido e salvo como &quot;%1&quot;, o nome do seu arquivo.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>O nome salvo no arquivo do desenho, &quot;%1&quot;, é diferente do nome do arquivo. O desenho é exibido e salvo como &quot;%2&quot;, o nome do seu arquivo.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Problema ao abrir o desenho %1. 
O desenho atual continua aberto.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>O desenho foi aberto, mas:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>O desenho atual precisa ser sincronizado. Pressione Sim para descartar as alterações e desconectar a máquina, ou Não para sincronizar o desenho com a máquina e depois desconectar.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>O desenho atual precisa ser salvo. Pressione Sim para descartar as alterações e desconectar a máquina, ou Não para sincronizar o desenho com a máquina e depois desconectar.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Confirmar o fechamento do aplicativo</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Avisos no total: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Não há desenho.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>O nome do desenho não é um nome de arquivo utilizável.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>O desenho é grande demais para ser aberto novamente.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>O arquivo não é um arquivo de desenho que o programa consiga ler.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Não foi possível salvar o desenho:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Abrindo o desenho %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Abrir um desenho</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Lendo o desenho %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Não foi possível ler o desenho da máquina: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>O desenho da máquina se chama &quot;%1&quot;, que não é um nome de arquivo simples. Nada foi lido nem gravado.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>O desenho %1 da máquina é mostrado como não salvo: já existe um desenho com esse nome neste computador, e ele foi mantido como está.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>Alguns blocos tiveram problemas. Os blocos com problemas foram ignorados.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>Alguns blocos tiveram problemas. Os blocos com problemas foram ignorados. Desligue a máquina. Aguarde até que o aplicativo se desconecte da máquina. Depois, ligue a máquina novamente. Quando o WIFI estiver conectado, conecte a máquina de novo. Não feche o aplicativo durante este processo.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>A máquina chama seu desenho de &quot;%1&quot;, que não é um nome de arquivo simples. Nada foi aberto.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Problema ao abrir o desenho. 
Um novo desenho foi aberto no lugar.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>O desenho %1 não existe neste dispositivo; um novo desenho foi aberto no lugar.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>Não foi possível gravar o registro de marcação em %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Estes blocos ficam fora da janela de marcação:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>O desenho não foi lido da máquina: a máquina está ocupada com outro comando. Tente novamente.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>A máquina não informou o nome do seu desenho: não respondeu. O desenho exibido permanece como está.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>O desenho atual tem alterações não salvas. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Salvar novo desenho como...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Já existe um desenho com o mesmo nome. 
 Deseja sobrescrever o desenho?</translation>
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
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Enviando o desenho para a máquina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Não foi possível enviar uma parte do desenho para a máquina.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>A máquina confirmou o desenho antes que sua última parte fosse enviada.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>A máquina continuou pedindo para repetir a solicitação do desenho; desistimos.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funções do desenho</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Gerenciar desenhos</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Novo 
desenho</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Desenho anterior</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Próximo desenho</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Abrir &amp;&amp; sincronizar</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>Não há blocos no desenho. Não é possível abrir o desenho.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Alguns blocos saem da janela de marcação. Abra o desenho no modo offline e corrija o desenho.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Há um problema desconhecido no desenho. Abra o desenho no modo offline e verifique se há erros.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>Deseja realmente excluir os desenhos selecionados? 
 Os desenhos serão excluídos permanentemente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Não foi possível excluir estes desenhos:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Já existe um desenho com o mesmo nome. 
 Deseja sobrescrever o desenho?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Salvar desenho como...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Não foi possível ler o desenho %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>O desenho não foi duplicado:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Informe um novo nome para este desenho.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>O desenho não foi renomeado e mantém seu arquivo:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>grande demais para a pré-visualização</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>O desenho não pode ser enviado para a máquina.
%1
Abra o desenho no modo offline e corrija o desenho.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Desenhos</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>lendo o desenho...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplicando o desenho %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Renomeando o desenho %1...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>O desenho está em um leiaute, não no espaço do modelo.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>O arquivo do logotipo contém polilinhas codificadas (PE) que não podem ser lidas.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Porta serial %1 ignorada: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>A conexão serial com a máquina foi perdida: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Não foi possível escrever um comando na porta serial.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>A máquina não respondeu em %1 s; a ligação com ela foi encerrada.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>A máquina deixou de aceitar os bytes enviados durante %1 s; a ligação com ela foi encerrada.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>O desenho atual precisa ser sincronizado. Deseja sincronizá-lo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Não foi possível conectar à máquina.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema ao enviar a configuração da máquina.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Este dispositivo não é o dispositivo habitual de comunicação com a máquina de marcação. Não é possível salvar alterações deste dispositivo na máquina.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Foi detectada uma falha no driver do eixo Y. Pare de usar a máquina e consulte um técnico de assistência.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Foi detectada uma falha no driver do eixo X. Pare de usar a máquina e consulte um técnico de assistência.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Marcação em andamento. Aguarde...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>A máquina não enviou as suas configurações: não respondeu. Este computador mantém as configurações que tinha.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>Não foi possível pedir as configurações da máquina: a máquina está ocupada com outro comando. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>não foi possível ler o modelo da impressora</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>não foi possível guardar o trabalho preenchido na pasta de configurações</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>o bloco da impressora de código de barras não tem modelo ou textos a preencher</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>o bloco da impressora de código de barras não indica nenhuma impressora</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>o local da impressora não é uma porta de impressora</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>o modelo não indica nenhum bloco de texto do desenho</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>a impressora não aceitou o trabalho inteiro</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>A etiqueta de código de barras não foi impressa: %1. A marcação continua.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>A máquina não respondeu durante %1 segundos enquanto marcava. Ela pode ter parado. Você pode continuar esperando, ou parar de esperar e desconectar: os contadores deste design são então lidos de volta da máquina antes de ele ser enviado novamente.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Parar de esperar e desconectar</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>A máquina está há algum tempo sem responder enquanto marca. Parar de esperar, desconectar e fechar? Os contadores do design são lidos de volta da máquina antes de ele ser enviado novamente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Você parou de esperar pela máquina, e ela foi desconectada. Verifique a máquina antes de marcar novamente. Os contadores de %1 são lidos de volta da máquina antes de o design ser enviado novamente, para que nenhum número de série seja marcado duas vezes.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Marcação parada: a máquina não respondeu durante %1 segundos enquanto marcava. A máquina pode ter incrementado os seus contadores; serão lidos antes da próxima marcação. Verifique a máquina antes de marcar novamente.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Marcação parada: a máquina não respondeu durante %1 segundos enquanto marcava. Verifique a máquina antes de marcar novamente.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Marcação interrompida: a parada de emergência da máquina foi acionada. Nenhum contador foi incrementado.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>A marcação foi concluída, mas a conexão com a máquina foi perdida antes de seus contadores serem lidos de volta. Os contadores de %1 são lidos de volta da máquina antes de o design ser enviado novamente, para que nenhum número de série seja marcado duas vezes.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Marcação interrompida: a conexão com a máquina foi perdida durante a marcação. A máquina pode ter incrementado os seus contadores; serão lidos antes da próxima marcação.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Marcação interrompida: a conexão com a máquina foi perdida durante a marcação.</translation>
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
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>A conexão com a máquina foi perdida durante uma transferência.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>A máquina parou de responder durante uma transferência.</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>Recebendo o registro.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>A máquina não respondeu a tempo a uma parte do desenho.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>A máquina indica uma janela de marcação de %1 x %2 mm, na qual nada pode ser marcado (as suas definições podem ter sido apagadas). As suas definições não foram aceites: este computador mantém a janela de marcação de %3 x %4 mm. Abra Propriedades da máquina para enviar uma janela de marcação à máquina.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>não respondeu à consulta de firmware</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>está ocupado ou o acesso foi negado (%1); outro programa pode estar usando-o, ou este usuário não está no grupo dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>já está aberto (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>o dispositivo não existe (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>não foi possível abri-lo (%1)</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>O desenho não foi enviado: a máquina não está conectada.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>O desenho atual tem um bloco de código de barras. O bloco de código de barras tem um contador. Um contador não funciona no modo autônomo. É preciso manter este dispositivo conectado à máquina continuamente e usar o comando de marcação da tela para que o contador funcione.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>Não foi possível sincronizar o desenho com a máquina. Alguns blocos saem da janela de marcação. Corrija isso e sincronize novamente.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>Não foi possível sincronizar o novo desenho com a máquina. Deseja descartar este novo desenho e ler o desenho da máquina?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Não foi possível sincronizar o desenho com a máquina.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>Não foi possível sincronizar o desenho com a máquina. Há um problema desconhecido no desenho.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>O desenho não foi enviado: a máquina está marcando.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>O desenho não foi enviado: a máquina está ocupada com outro comando. Sincronize novamente.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Há um problema desconhecido no desenho. Abra o desenho no modo offline e verifique se há erros.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Deseja realmente excluir o bloco?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
    <name>WifiModuleChannel</name>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Informe o SSID do Wifi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID com no máximo 32 caracteres</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Informe a senha do Wifi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>A senha deve ter mais de 8 caracteres</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Senha com no máximo 32 caracteres</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Tem certeza de que deseja salvar um novo SSID e uma nova senha na máquina?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Redefinir Wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>Tem certeza de que deseja redefinir o SSID e a senha para os valores de fábrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Tem certeza de que deseja mudar o canal Wifi da máquina?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Informe o novo número da porta principal de comunicação da máquina</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Informe o novo número da porta interna de comunicação da máquina</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Falha ao transferir os dados.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Transferido com sucesso. Reinicie a máquina para aplicar as alterações</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>O módulo Wi-Fi ainda está a receber a última alteração.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Selecionar arquivo PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Este é o arquivo PRN selecionado</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Texto do local da impressora:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Informe o local da impressora de código de barras</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Conteúdo do arquivo PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Este é o conteúdo do arquivo PRN. Selecione o trecho a ser substituído pelo texto do bloco</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Configurações de substituição da impressora de código de barras</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texto do modelo</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Bloco de texto</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Adicionar o trecho selecionado do arquivo PRN como entrada nas configurações.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Remover entrada</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Remover a entrada das configurações</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Selecione o arquivo PRN da lista</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Selecione primeiro um trecho do texto do arquivo PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>O texto não pode ser uma entrada: ele contém &quot;:&quot; ou &quot;;&quot;, que separam as entradas nas configurações. Selecione um trecho sem eles.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>O texto não pode ser uma entrada: ele ocupa mais de uma linha. Selecione um trecho dentro de uma linha.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>O texto não pode ser uma entrada: essa parte do arquivo PRN não é texto UTF-8, então o texto nunca seria encontrado nele ao imprimir.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Ficheiro PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Textos do modelo e blocos</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Texto do modelo selecionado</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Não é possível ler o arquivo PRN %1: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Coord. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Coord. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Tamanho personalizado:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Altura do LOGO:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Largura do LOGO:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Selecione o arquivo PLT da lista</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máquina não conectada</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Velocidade de marcação</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Repetir toda marcação</translation>
    </message>
    <message>
        <source> times</source>
        <translation> vezes</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Distância entre pontos</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Ler desenho ao conectar</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Unidades em polegadas</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Usar idioma do telefone</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanês</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Bloquear celular com a máquina</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Mostrar as configurações avançadas</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Valores padrão</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Cabo USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Nº da porta principal</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Nº da porta interna</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Nome do Wifi ou SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Senha do Wifi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Canal Wifi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Alterar Wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Salvar Wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Alterar porta principal</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Alterar porta interna</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Alterar canal Wifi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Atraso da agulha</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Tipo de agulha pontilhada</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Ir à origem antes de marcar</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Ir à origem após marcar</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motores energizados</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Resolução da tela</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Editar as propriedades bloqueadas</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Senha para desbloquear</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X máx. do eixo</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y máx. do eixo</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Passos/rot. X</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Passos/rot. Y</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Redução X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Redução Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Dist./rot. X</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Dist./rot. Y</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Redefinir as configurações da máquina
 para os valores de fábrica</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Texto de marcação</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Selecionar fonte</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Altura do código de barras / fonte</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espaçamento entre caracteres</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Escala de largura</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diâmetro do círculo</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Máquina online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Máquina offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Redefinir Wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altura da fonte</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pol.</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>Não foi possível gravar %1. A alteração vale até o programa ser encerrado, mas não foi salva.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Reinicie o aplicativo para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Informe a senha</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Senha incorreta. Não é possível abrir o modo avançado.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Informe a nova senha</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Texto vazio</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Senha definida com sucesso</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Senha incorreta. Não é possível editar as propriedades avançadas.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>Tem certeza de que deseja prosseguir com o bloqueio deste celular com a máquina de marcação?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Digite a nova senha para desbloquear o dispositivo</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>A senha não pode ficar vazia.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>A senha não pode ter mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>A senha só pode conter letras latinas, dígitos e sinais.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Confirme a senha novamente</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Há um problema ao obter o ID exclusivo deste celular. Atualize o aplicativo ou entre em contato com o fabricante.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Este dispositivo e a máquina agora estão bloqueados um ao outro.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Digite a senha para desbloquear o dispositivo</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Bloqueio da máquina removido. Agora a máquina não está bloqueada com nenhum celular, tablet ou outro dispositivo. Este é um ESTADO PERIGOSO. Recomenda-se bloquear o dispositivo atual com a máquina.</translation>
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
    <message>
        <source>New Design</source>
        <translation>Novo desenho</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> pol.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Coord. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Coord. Y</translation>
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
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique para ver as propriedades do bloco anterior na sequência de blocos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique para ver as propriedades do próximo bloco na sequência de blocos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Define a coordenada X do bloco selecionado. Altere os valores para mover a agulha. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Define a coordenada Y do bloco selecionado. Altere os valores para mover a agulha. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Mover contorno</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique para mover a máquina percorrendo o contorno do bloco selecionado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique para mover a agulha um passo no sentido Y negativo. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique para mover a agulha um passo no sentido X negativo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique aqui para mover a agulha um passo no sentido X positivo. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Clique aqui para mover a agulha um passo no sentido Y positivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Define o passo único para mover a agulha com os botões. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0,1 mm</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 mm</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 mm</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>Mais X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Menos X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Mais Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Menos Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pol.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>A cabeça para no fim do curso: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>O bloco ultrapassa o curso: a cabeça percorre só a parte dentro dele.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Propriedades da máquina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Marcação em andamento. Aguarde.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema ao enviar a configuração da máquina.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>Código de marcação</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Selecionar fonte</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altura da fonte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diâmetro do círculo</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Ponto fixo</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Ponto inicial</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Centro do círculo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Fora do círculo</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Dentro do círculo</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Escala de largura</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espaçamento entre caracteres</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Adicionar código selecionado</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Máx. de dígitos dos códigos</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Adicionar contador</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Escolher tamanho</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (Versão 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (Versão 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (Versão 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (Versão 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (Versão 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (Versão 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (Versão 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (Versão 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (Versão 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (Versão 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (Versão 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (Versão 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (Versão 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (Versão 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (Versão 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (Versão 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (Versão 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (Versão 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (Versão 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (Versão 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (Versão 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (Versão 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (Versão 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (Versão 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (Versão 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (Versão 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (Versão 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (Versão 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (Versão 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (Versão 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (Versão 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (Versão 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (Versão 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (Versão 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (Versão 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (Versão 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (Versão 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (Versão 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (Versão 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (Versão 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correção de erros</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (Nível L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (Nível M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (Nível Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (Nível H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Código de barras quadrado</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Ajustar espaçamento</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Altura do código de barras</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Espaçamento dos pontos</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Adicionar símbolo</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Valor do contador</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Tipo de reinício</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Nenhum ou por dígitos</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Valor final atingido</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Diário por horário</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Diário por turno</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valor de reinício</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Hora de reinício</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pol.</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Não foi possível ler a fonte %1: o texto não pode ser alterado.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>A fonte %1 não consegue desenhar estes caracteres: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Código a adicionar</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Código do carácter especial</translation>
    </message>
</context>
</TS>
