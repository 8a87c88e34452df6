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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blocco interruttore di avvio aggiunto al disegno.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>I contatori della macchina sono arrivati incompleti (%1 byte): non sono stati presi. Il design %2 mantiene i contatori che aveva, e vengono letti di nuovo dalla macchina prima di inviarlo, così che nessun numero di serie venga marcato due volte.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>Non è stato possibile leggere i contatori della macchina: non ha risposto, oppure il collegamento si è interrotto. Il design %1 resta visualizzato, e i suoi contatori vengono letti dalla macchina prima di inviarlo di nuovo, così che nessun numero di serie venga marcato due volte.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>Il contatore di %1 nella macchina è a %2, indietro rispetto al valore %3 di questo design: la macchina potrebbe contenere un altro design. Premere Sì per mantenere i contatori di questo design, o No per prendere quelli della macchina.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Il disegno non è stato inviato: la macchina è occupata con un altro comando. Sincronizzare di nuovo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Disegno salvato</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>Il nome del file %1 non può essere usato come nome del disegno. Il disegno viene mostrato come «%2»; assegnargli un nome al salvataggio.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>Il nome salvato nel file del disegno non è un nome valido. Il disegno viene mostrato e salvato come «%1», il nome del suo file.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>Il nome salvato nel file del disegno, «%1», è diverso dal nome del file. Il disegno viene mostrato e salvato come «%2», il nome del suo file.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Problema nell&apos;apertura del disegno %1. 
Il disegno corrente resta aperto.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Il disegno è stato aperto, ma:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Il disegno corrente deve essere sincronizzato. Premere Sì per scartare le modifiche e disconnettere la macchina, oppure No per sincronizzare il disegno con la macchina e poi disconnettere di nuovo.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Il disegno corrente deve essere salvato. Premere Sì per scartare le modifiche e disconnettere la macchina, oppure No per sincronizzare il disegno con la macchina e poi disconnettere di nuovo.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Conferma chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Avvisi in tutto: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Non c&apos;è alcun disegno.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Il nome del disegno non è un nome di file utilizzabile.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Il disegno è troppo grande per essere riaperto.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Il file non è un file di disegno che il programma sappia leggere.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Impossibile salvare il disegno:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Apertura del disegno %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Apertura di un disegno</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Lettura del disegno %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Impossibile leggere il disegno dalla macchina: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>Il disegno della macchina si chiama «%1», che non è un semplice nome di file. Non è stato letto né scritto nulla.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Il disegno %1 della macchina è mostrato come non salvato: su questo computer esiste già un disegno con quel nome, che è stato lasciato invariato.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>Alcuni blocchi avevano problemi. I blocchi problematici vengono saltati.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>Alcuni blocchi avevano problemi. I blocchi problematici vengono saltati. SPEGNERE la macchina. Attendere che l&apos;app si scolleghi dalla macchina. Poi riavviare la macchina. Quando il Wi-Fi è connesso, riconnettere la macchina. Non chiudere l&apos;app durante questa procedura.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>La macchina chiama il suo disegno «%1», che non è un semplice nome di file. Non è stato aperto nulla.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Problema nell&apos;apertura del disegno. 
È stato aperto invece un nuovo disegno.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Il disegno %1 non esiste su questo dispositivo; è stato aperto invece un nuovo disegno.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>Impossibile scrivere il registro di marcatura in %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Questi blocchi sono fuori dalla finestra di marcatura:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>Il disegno non è stato letto dalla macchina: la macchina è occupata con un altro comando. Riprovare.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>La macchina non ha indicato il nome del suo disegno: non ha risposto. Il disegno visualizzato resta invariato.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>Il disegno corrente ha modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Salva nuovo disegno con nome...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Esiste già un disegno con lo stesso nome. 
 Sovrascrivere il disegno?</translation>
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
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Invio del disegno alla macchina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Non è stato possibile inviare una parte del disegno alla macchina.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La macchina ha confermato il disegno prima che ne fosse inviata l&apos;ultima parte.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La macchina continuava a chiedere di ripetere la richiesta del disegno; rinuncia.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funzioni del disegno</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Gestisci disegni</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nuovo 
disegno</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multipla</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Disegno precedente</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Disegno successivo</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Apri &amp;&amp; sincronizza</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>Il disegno non contiene blocchi. Impossibile aprire il disegno.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Alcuni blocchi escono dalla finestra di marcatura. Aprire il disegno in modalità non in linea e correggerlo.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Nel disegno c&apos;è un problema sconosciuto. Aprire il disegno in modalità non in linea e cercare gli errori.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>Eliminare davvero i disegni selezionati? 
 I disegni verranno eliminati definitivamente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Impossibile eliminare questi disegni:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Esiste già un disegno con lo stesso nome. 
 Sovrascrivere il disegno?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Salva disegno con nome...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Impossibile leggere il disegno %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Il disegno non è stato duplicato:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Inserire un nuovo nome per questo disegno.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Il disegno non è stato rinominato e mantiene il suo file:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>troppo grande per l’anteprima</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>Il disegno non può essere inviato alla macchina.
%1
Aprire il disegno in modalità non in linea e correggerlo.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>lettura del disegno...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplicazione del disegno %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Cambio del nome del disegno %1...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Il disegno si trova nello spazio carta, non nello spazio modello.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Il file del logo contiene linee spezzate codificate (PE) che non possono essere lette.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Porta seriale %1 saltata: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Il collegamento seriale con la macchina si è interrotto: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Non è stato possibile scrivere un comando sulla porta seriale.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>La macchina non ha risposto entro %1 s; il collegamento con essa è stato chiuso.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>La macchina ha smesso di accettare i byte inviati per %1 s; il collegamento con essa è stato chiuso.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>Il disegno corrente deve essere sincronizzato. Sincronizzarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Impossibile connettersi alla macchina.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema nell&apos;invio delle impostazioni della macchina.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Questo dispositivo non è il dispositivo abituale per comunicare con la macchina di marcatura. Non è possibile salvare modifiche da questo dispositivo nella macchina.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>È stato rilevato un guasto sul driver dell&apos;asse Y. Smettere di usare la macchina e consultare un tecnico dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>È stato rilevato un guasto sul driver dell&apos;asse X. Smettere di usare la macchina e consultare un tecnico dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Marcatura in corso. Attendere...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>La macchina non ha inviato le sue impostazioni: non ha risposto. Questo computer mantiene le impostazioni che aveva.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>Non è stato possibile richiedere le impostazioni della macchina: la macchina è occupata con un altro comando. Riprovare.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>impossibile leggere il modello di stampa</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>impossibile conservare il lavoro compilato nella cartella Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>il blocco stampante di etichette non ha un modello o testi da inserire</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>il blocco stampante di etichette non indica alcuna stampante</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>la posizione della stampante non è una porta stampante</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>il modello non indica alcun blocco di testo del disegno</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>la stampante non ha accettato tutto il lavoro</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>L&apos;etichetta con il codice a barre non è stata stampata: %1. La marcatura continua.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>La macchina non ha risposto per %1 secondi durante la marcatura. Potrebbe essersi fermata. È possibile continuare ad attendere, oppure smettere di attendere e disconnettere: i contatori di questo design vengono poi riletti dalla macchina prima di inviarlo di nuovo.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Smetti di attendere e scollega</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>La macchina non risponde da un po&apos; durante la marcatura. Smettere di attendere, disconnettere e chiudere? I contatori del design vengono riletti dalla macchina prima di inviarlo di nuovo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Si è smesso di attendere la macchina, che è stata disconnessa. Controllare la macchina prima di marcare di nuovo. I contatori di %1 vengono riletti dalla macchina prima di inviare di nuovo il design, così che nessun numero di serie venga marcato due volte.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Marcatura interrotta: la macchina non ha risposto per %1 secondi durante la marcatura. La macchina potrebbe aver incrementato i suoi contatori; verranno letti prima della prossima marcatura. Controllare la macchina prima di marcare di nuovo.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Marcatura interrotta: la macchina non ha risposto per %1 secondi durante la marcatura. Controllare la macchina prima di marcare di nuovo.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Marcatura interrotta: è stato premuto l&apos;arresto di emergenza della macchina. Nessun contatore è avanzato.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>La marcatura è stata completata, ma il collegamento con la macchina si è perso prima che i suoi contatori fossero riletti. I contatori di %1 vengono riletti dalla macchina prima di inviare di nuovo il design, così che nessun numero di serie venga marcato due volte.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Marcatura interrotta: il collegamento con la macchina si è perso durante la marcatura. La macchina potrebbe aver incrementato i suoi contatori; verranno letti prima della prossima marcatura.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Marcatura interrotta: il collegamento con la macchina si è perso durante la marcatura.</translation>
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
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Il collegamento con la macchina si è interrotto durante un trasferimento.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La macchina ha smesso di rispondere durante un trasferimento.</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>Ricezione del registro in corso.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La macchina non ha risposto in tempo a una parte del disegno.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>La macchina indica una finestra di marcatura di %1 x %2 mm, in cui non si può marcare nulla (le sue impostazioni potrebbero essere state cancellate). Le sue impostazioni non sono state accettate: questo computer mantiene la finestra di marcatura di %3 x %4 mm. Aprire Proprietà macchina per inviare una finestra di marcatura alla macchina.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>non ha risposto alla richiesta del firmware</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>è occupato o l&apos;accesso è stato negato (%1); forse un altro programma lo tiene aperto, oppure questo utente non è nel gruppo dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>è già aperto (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>il dispositivo non esiste (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>impossibile aprirlo (%1)</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Il disegno non è stato inviato: la macchina non è connessa.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>Il disegno corrente ha un blocco codice a barre. Il blocco codice a barre ha un contatore. Un contatore non funziona nel funzionamento autonomo. Per far funzionare il contatore occorre tenere questo dispositivo sempre connesso alla macchina e avviare la marcatura dallo schermo.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>Impossibile sincronizzare il disegno con la macchina. Alcuni blocchi escono dalla finestra di marcatura. Correggere e sincronizzare di nuovo.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>Impossibile sincronizzare il nuovo disegno con la macchina. Scartare questo nuovo disegno e leggere il disegno dalla macchina?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Impossibile sincronizzare il disegno con la macchina.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>Impossibile sincronizzare il disegno con la macchina. Nel disegno c&apos;è un problema sconosciuto.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>Il disegno non è stato inviato: la macchina sta marcando.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Il disegno non è stato inviato: la macchina è occupata con un altro comando. Sincronizzare di nuovo.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Nel disegno c&apos;è un problema sconosciuto. Aprire il disegno in modalità non in linea e cercare gli errori.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Eliminare davvero il blocco?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
    <name>WifiModuleChannel</name>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Inserire l&apos;SSID del Wi-Fi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID di 32 caratteri al massimo</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Inserire la password del Wi-Fi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>La password deve avere più di 8 caratteri</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Password di 32 caratteri al massimo</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Salvare davvero un nuovo SSID e una nuova password nella macchina?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Reimposta Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>Riportare davvero SSID e password ai valori di fabbrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Cambiare davvero il canale Wi-Fi della macchina?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Inserire il nuovo numero della porta principale per la comunicazione con la macchina</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Inserire il nuovo numero della porta interna per la comunicazione con la macchina</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Trasferimento dei dati non riuscito.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Trasferimento riuscito. Riavviare la macchina per rendere effettive le modifiche</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Il modulo Wi-Fi sta ancora ricevendo l&apos;ultima modifica.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Seleziona file PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Questo è il file PRN selezionato</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Posizione stampante:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Indicare la posizione della stampante di etichette</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Contenuto del file PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Questo è il contenuto del file PRN. Selezionare il testo da sostituire con il testo del blocco</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Sostituzioni per la stampante di etichette</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Testo del modello</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Blocco di testo</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Aggiungi voce</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Aggiunge alle impostazioni il testo selezionato del file PRN come voce.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Rimuove la voce dalle impostazioni</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Seleziona un file PRN dall&apos;elenco</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Selezionare prima una parte del testo del file PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>Il testo non può essere una voce: contiene «:» o «;», che separano le voci nelle impostazioni. Selezionare una parte senza questi segni.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>Il testo non può essere una voce: occupa più di una riga. Selezionare una parte entro una sola riga.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Il testo non può essere una voce: quella parte del file PRN non è testo UTF-8, quindi il testo non vi verrebbe mai trovato durante la stampa.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>File PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Testi del modello e blocchi</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Testo del modello selezionato</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file PRN %1: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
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
        <translation>Dimensione libera:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporzioni:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Altezza LOGO:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Larghezza LOGO:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Seleziona un file PLT dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Macchina non connessa</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Velocità di marcatura</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Ripeti ogni marcatura</translation>
    </message>
    <message>
        <source> times</source>
        <translation> volte</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Distanza tra i punti</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Leggi disegno alla connessione</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Unità in pollici</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Usa lingua del telefono</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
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
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Giavanese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Blocca il cellulare con la macchina</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Cavo USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>N. porta principale</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>N. porta interna</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Nome Wi-Fi o SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Password Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Canale Wi-Fi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Cambia Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Salva Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Cambia porta principale</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Cambia porta interna</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Cambia canale Wi-Fi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Ritardo punzone</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Tipo punzone a punti</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Origine prima della marcatura</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Origine dopo la marcatura</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motori alimentati</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Risoluzione schermo</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Modifica proprietà bloccate</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Password di sblocco</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Asse X max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Asse Y max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Passi/giro X</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Passi/giro Y</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Riduzione X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Riduzione Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Dist./giro X</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Dist./giro Y</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Riporta le impostazioni della macchina
 ai valori di fabbrica</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Testo di marcatura</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleziona carattere</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Altezza codice / carattere</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Scala larghezza</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diametro cerchio</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Macchina in linea</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Macchina non in linea</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Reimposta Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altezza carattere</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pollici</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>Impossibile scrivere %1. La modifica vale fino alla chiusura del programma, ma non viene salvata.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Riavviare l&apos;applicazione per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Password errata. Impossibile aprire la modalità avanzata.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Inserire una nuova password</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Testo vuoto</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Password impostata</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Password errata. Impossibile modificare le proprietà avanzate.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>Procedere davvero al blocco di questo cellulare con la macchina di marcatura?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Inserire una nuova password per sbloccare il dispositivo</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La password non deve essere vuota.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>La password non deve superare %1 caratteri.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>La password può contenere solo lettere latine, cifre e segni.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Confermare di nuovo la password</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Si è verificato un problema nel leggere l&apos;identificativo univoco di questo cellulare. Aggiornare l&apos;applicazione o contattare il produttore.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Questo dispositivo e la macchina ora sono bloccati l&apos;uno con l&apos;altra.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Inserire la password per sbloccare il dispositivo</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Blocco della macchina rimosso. Ora la macchina non è bloccata con alcun cellulare, tablet o altro dispositivo. Questo è uno STATO PERICOLOSO. Si consiglia di bloccare il dispositivo attuale con la macchina.</translation>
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
    <message>
        <source>New Design</source>
        <translation>Nuovo disegno</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> pollici</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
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
    <message>
        <source>Videos</source>
        <translation>Video</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic per vedere le proprietà del blocco precedente nella sequenza dei blocchi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic per vedere le proprietà del blocco successivo nella sequenza dei blocchi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Imposta la coordinata X del blocco selezionato. Cambiare i valori per spostare il punzone. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Imposta la coordinata Y del blocco selezionato. Cambiare i valori per spostare il punzone. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Percorri contorno</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic perché la macchina percorra il contorno del blocco selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic per spostare il punzone di un passo nella direzione Y negativa. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic per spostare il punzone di un passo nella direzione X negativa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic qui per spostare il punzone di un passo nella direzione X positiva. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Fare clic qui per spostare il punzone di un passo nella direzione Y positiva&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Imposta il passo con cui i pulsanti spostano il punzone. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Più X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Meno X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Più Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Meno Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pollici</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>La testa si ferma a fine corsa: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Il blocco va oltre la corsa: la testa percorre solo la parte che vi rientra.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Proprietà della macchina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Marcatura in corso. Attendere.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema nell&apos;invio delle impostazioni della macchina.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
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
        <translation>Codice di marcatura</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleziona carattere</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altezza carattere</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diametro cerchio</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Punto fisso</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Punto iniziale</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Centro del cerchio</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Fuori dal cerchio</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Dentro il cerchio</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Scala larghezza</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Aggiungi codice</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Cifre max. dei codici</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Aggiungi contatore</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Scegli dimensione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (versione 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (versione 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (versione 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (versione 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (versione 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (versione 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (versione 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (versione 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (versione 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (versione 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (versione 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (versione 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (versione 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (versione 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (versione 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (versione 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (versione 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (versione 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (versione 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (versione 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (versione 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (versione 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (versione 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (versione 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (versione 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (versione 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (versione 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (versione 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (versione 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (versione 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (versione 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (versione 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (versione 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (versione 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (versione 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (versione 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (versione 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (versione 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (versione 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (versione 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correzione errori</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (livello L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (livello M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (livello Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (livello H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Codice quadrato</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Regola spaziatura punti</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Altezza codice a barre</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Spaziatura punti</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Carattere speciale</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Valore contatore</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Tipo di azzeramento</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Nessuno o in base alle cifre</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Valore di arresto raggiunto</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Ogni giorno a orario</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Ogni giorno per turno</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Valore di arresto</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valore di azzeramento</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Ora di azzeramento</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pollici</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Impossibile leggere il carattere %1: il testo non può essere cambiato.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Il carattere %1 non può disegnare questi caratteri: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Codice da aggiungere</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Codice del carattere speciale</translation>
    </message>
</context>
</TS>
