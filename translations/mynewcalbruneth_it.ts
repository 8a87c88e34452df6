<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Informazioni su </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versione dell&apos;app</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Macchina non connessa</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione del firmware</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totale marcature</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Macchina connessa</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Versione del firmware# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totale marcature = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Non è stato possibile inviare il disegno alla macchina.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Il file del logo non esiste.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Il file del logo non può essere aperto né letto.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Il file del logo non è un disegno leggibile.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Il file del logo non disegna nulla.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Il disegno è troppo grande per un logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Il logo non è un file normale (una cartella, un dispositivo o una pipe).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Il file del logo è vuoto.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Il file del logo supera %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Il file del logo è un DXF binario; si legge solo il DXF testuale.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Il file del logo contiene byte NUL: non è DXF testuale.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Il file del logo ha una riga più lunga di quanto possa essere una riga DXF.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Seleziona un disegno dall&apos;elenco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Apri file PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Apri file PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>File vettoriali (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>File di stampa (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; non è un file PLT o DXF, quindi non è stato aggiunto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; non è un file PRN, quindi non è stato aggiunto.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Un file chiamato &quot;%1&quot; è già nell&apos;elenco. Non è stato copiato nulla; rinomina il file per aggiungerlo, oppure scegli quello in elenco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>Non è stato possibile copiare &quot;%1&quot; in %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Il collegamento con la macchina si è interrotto durante un trasferimento.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Il collegamento seriale con la macchina si è interrotto: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Non è stato possibile scrivere un comando sulla porta seriale.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La macchina ha smesso di rispondere durante un trasferimento.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Invio del disegno alla macchina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Non è stato possibile inviare una parte del disegno alla macchina.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Le impostazioni della macchina sono arrivate incomplete (%1 byte) e non sono state applicate.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Ricezione del disegno in corso.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La macchina continuava a chiedere di ripetere la richiesta del disegno; rinuncia.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La macchina ha confermato il disegno prima che ne fosse inviata l&apos;ultima parte.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Ricezione del registro in corso.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Il modulo wifi non è raggiungibile.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Non è stato possibile inviare la richiesta al modulo wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Il modulo wifi non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>La risposta del modulo wifi è troppo lunga.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Non è stato possibile leggere la risposta del modulo wifi.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La macchina non ha risposto in tempo a una parte del disegno.</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Barra di disegno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Aggiungi blocco di testo</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funzioni del disegno</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Aggiungi codice Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Informazioni su Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Cancella blocco</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simula disegno</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Aggiungi codice QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Marca disegno</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Movimento manuale</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Connetti dispositivo</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Cerca wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Inserisci blocco stampante di etichette</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Area del disegno</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blocco interruttore di avvio aggiunto al disegno.</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>&quot;Untitled&quot; è il nome dei nuovi disegni. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Un nome di disegno non può contenere / \ : * ? &quot; &lt; &gt; | o caratteri di controllo, iniziare con un punto o essere un nome di dispositivo come CON o COM1.</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Il logo %1 non è stato aggiunto: si possono usare solo file PLT e DXF.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>Il logo %1 non è stato aggiunto. %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Si possono usare solo file PLT e DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>il suo testo ha %1 caratteri che richiedono glifi; la macchina ne accetta al massimo 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>i suoi glifi sono troppo grandi per la macchina.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>il suo carattere &quot;%1&quot; non disegna alcun carattere.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Un contorno ha un punto che non è un numero.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Un punto del contorno (%1, %2) va oltre le %3 unità che la macchina accetta.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Un glifo ha un punto che non è un numero.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Un punto di glifo (%1, %2) va oltre la dimensione che la macchina accetta per un carattere.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blocco %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Non c&apos;è alcun disegno in cui leggere.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Il disegno dalla macchina è troppo corto per contenere la sua lunghezza.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Il disegno dalla macchina dichiara %1 byte, ma ne sono arrivati %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Il disegno dalla macchina è troppo corto per contenere la sua intestazione.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Il disegno dalla macchina non contiene blocchi.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Il disegno dalla macchina è troppo corto per i suoi %1 blocchi.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Il disegno dalla macchina ha un blocco %1 che punta al di fuori.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Il disegno dalla macchina è danneggiato: blocco %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blocco %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Non c&apos;è alcun disegno da inviare.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>L&apos;anno iniziale %1 non rientra nel campo della macchina (da 0 a 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>Il disegno non ha alcun blocco che la macchina marchi.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Il disegno ha %1 blocchi; la macchina ne accetta al massimo %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>Il disegno richiede %1 byte; la macchina ne accetta al massimo %2. Usa blocchi meno numerosi o più semplici.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Pulsante</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte non può avviarsi: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMUNICAZIONE ATTIVA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>NESSUNA COMUNICAZIONE</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Seleziona un file PLT dall&apos;elenco</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Non è stato possibile copiare il blocco di testo.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Un disegno contiene una sola stampante di etichette: questo disegno ne ha già una.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>Il logo resta invariato: %1 non può essere usato. %2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Aiuto di Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Mostra video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Mostra il manuale PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Inserimento Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
