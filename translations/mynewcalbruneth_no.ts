<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Om </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Appversjon</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen er ikke tilkoblet</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totalt antall merkinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maskinen er tilkoblet</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Fastvareversjon# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totalt antall merkinger = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startbryterblokk lagt til i designet.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Designet ble lagret</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Designet ble åpnet, men:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Bekreft lukking av programmet</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Advarsler i alt: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Det finnes ikke noe design.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Designnavnet kan ikke brukes som filnavn.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Designet er for stort til å åpnes igjen.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Filen er ikke en designfil programmet kan lese.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Designet kunne ikke lagres:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Åpner designet %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Åpne et design</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Leser designet %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Designet fra maskinen kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Designet %1 fra maskinen vises som ulagret: et design med samme navn finnes allerede på denne datamaskinen og ble beholdt uendret.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Designet %1 finnes ikke på denne enheten; et nytt design ble åpnet i stedet.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Lagre nytt design som...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Designet kunne ikke sendes til maskinen.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Det finnes ikke noe design å lese inn i.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Designet fra maskinen er for kort til å inneholde lengden sin.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Designet fra maskinen oppgir %1 byte, men %2 kom.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Designet fra maskinen er for kort til å inneholde hodet sitt.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Designet fra maskinen inneholder ingen blokker.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Designet fra maskinen er for kort for sine %1 blokker.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Designet fra maskinen har en blokk %1 som peker utenfor det.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Designet fra maskinen er skadet: blokk %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>teksten har %1 tegn som trenger glyfer; maskinen tar høyst 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>glyfene er for store for maskinen.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>skriften «%1» tegner ingen tegn.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>En kontur har et punkt som ikke er et tall.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Et konturpunkt (%1, %2) ligger utenfor de %3 enhetene maskinen kan ta.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>En glyf har et punkt som ikke er et tall.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Et glyfpunkt (%1, %2) ligger utenfor størrelsen maskinen kan ta for et tegn.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blokk %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blokk %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Det finnes ikke noe design å sende.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Startåret %1 passer ikke i maskinens felt (0 til 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Designet har %1 blokker; maskinen tar høyst %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Sender designet til maskinen</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>En del av designet kunne ikke sendes til maskinen.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maskinen bekreftet designet før den siste delen var sendt.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maskinen ba gang på gang om at designforespørselen ble gjentatt; avbrutt.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Designfunksjoner</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Behandle design</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nytt
design</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Forrige design</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Neste design</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Åpne &amp;&amp; synkroniser</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Disse designene kunne ikke slettes:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Lagre design som...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Designet %1 kunne ikke leses.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Designet ble ikke duplisert:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Gi dette designet et nytt navn.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Designet fikk ikke nytt navn og beholder filen sin:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>for stor til forhåndsvisning</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>leser designet...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Dupliserer designet %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Gir designet %1 nytt navn...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Logofilen finnes ikke.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Logofilen kan ikke åpnes eller leses.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Logofilen er ikke en lesbar tegning.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Logofilen tegner ingenting.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Tegningen er for stor for en logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logoen er ikke en vanlig fil (en mappe, en enhet eller et rør).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Logofilen er tom.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Logofilen er større enn %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Logofilen er en binær DXF; bare DXF-tekst leses.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Logofilen inneholder NUL-byte: den er ikke DXF-tekst.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Logofilen har en linje som er lengre enn en DXF-linje kan være.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Tegningen ligger i et oppsett, ikke i modellområdet.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Logofilen inneholder kodede brutte linjer (PE) som ikke kan leses.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Serieporten %1 ble hoppet over: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Den serielle forbindelsen med maskinen ble brutt: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>En kommando kunne ikke skrives til serieporten.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Maskinen svarte ikke innen %1 sekunder; forbindelsen til den er lukket.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Maskinen tok ikke imot de sendte bytene på %1 sekunder; forbindelsen til den er lukket.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Kan ikke koble til maskinen.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Det oppstod et problem da maskinoppsettet ble sendt.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>skrivermalen kunne ikke leses</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>den utfylte jobben kunne ikke lagres i innstillingsmappen</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>strekkodeskriverblokken har ingen mal eller ingen tekster å fylle inn</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>strekkodeskriverblokken angir ingen skriver</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>skriverplasseringen er ikke en skriverport</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>malen angir ingen tekstblokk i designet</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>skriveren tok ikke imot hele jobben</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>feil %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Slutt å vente og koble fra</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Velg fil</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Velg et design fra listen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Åpne PLT-fil</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Åpne PRN-fil</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektorfiler (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Utskriftsfiler (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>«%1» er ikke en PLT- eller DXF-fil og ble derfor ikke lagt til.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>«%1» er ikke en PRN-fil og ble derfor ikke lagt til.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>«%1» kunne ikke kopieres til %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Forbindelsen med maskinen ble brutt under en overføring.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maskinen sluttet å svare under en overføring.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Maskinens innstillinger kom ufullstendige (%1 byte) og ble ikke tatt i bruk.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Henter designet.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Henter loggen.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maskinen svarte ikke i tide på en del av designet.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>den svarte ikke på spørringen om fastvare</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>den er opptatt, eller tilgang ble nektet (%1); et annet program kan ha den åpen, eller denne brukeren er ikke i gruppen dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>den er allerede åpen (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>enheten finnes ikke (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>den kunne ikke åpnes (%1)</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Tegneverktøylinje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Legg til tekstblokk</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunksjoner</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Legg til Datamatrix-kode</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Om Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Slett blokk</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simuler design</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Legg til QR-kode</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Merk design</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Manuell flytting</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Koble til enhet</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Søk etter wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Sett inn etikettskriverblokk</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designflate</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Designet ble ikke sendt: maskinen er ikke tilkoblet.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Designet kunne ikke synkroniseres med maskinen.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Vil du virkelig slette blokken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Wifimodulen kunne ikke nås.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Forespørselen kunne ikke sendes til wifimodulen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wifimodulen svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Svaret fra wifimodulen er for langt.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Svaret fra wifimodulen kunne ikke leses.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Oppgi wifi-SSID</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID kan ikke ha mer enn 32 tegn</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Oppgi wifi-passord</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Passordet må ha mer enn 8 tegn</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Passordet kan ikke ha mer enn 32 tegn</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Er du sikker på at du vil lagre ny SSID og nytt passord på maskinen?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Tilbakestill wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Er du sikker på at du vil endre wifi-kanalen til maskinen?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Oppgi nytt hovedportnummer for kommunikasjon med maskinen</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Oppgi nytt internt portnummer for kommunikasjon med maskinen</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Kunne ikke overføre detaljene.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi-modulen tar fortsatt imot den siste endringen.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logoen %1 ble ikke lagt til: bare PLT- og DXF-filer kan brukes.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Velg PRN-fil</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Dette er den valgte PRN-filen</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Tekst for skriverplassering:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Oppgi plasseringen til strekkodeskriveren</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Innholdet i PRN-filen.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Dette er innholdet i PRN-filen. Merk innholdet som skal erstattes med blokkteksten</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Innstillinger for erstatning i strekkodeskriver</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Maltekst</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Tekstblokk</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Legg til oppføring</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Legg til det valgte innholdet fra PRN-filen som en oppføring i innstillingene.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Fjern oppføring</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Fjern oppføringen fra innstillingene</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Velg en PRN-fil fra listen</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Merk først en del av teksten i PRN-filen.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Teksten kan ikke bli en oppføring: den delen av PRN-filen er ikke UTF-8-tekst, så teksten ville aldri bli funnet der ved utskrift.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN-fil</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Tekster fra malen og blokker</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Valgt tekst fra malen</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>PRN-filen %1 kan ikke leses: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Bare PLT- og DXF-filer kan brukes.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Knapp</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Velg en PLT-fil fra listen</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Tekstblokken kunne ikke kopieres.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Et design kan bare ha én etikettskriver: dette designet har allerede en.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Velg fil</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X-koord.:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y-koord.:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Egendefinert størrelse:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Sideforhold:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Logohøyde:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Logobredde:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Velg en PLT-fil fra listen</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen er ikke tilkoblet</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Merkehastighet</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Gjenta hver merking</translation>
    </message>
    <message>
        <source> times</source>
        <translation> ganger</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Avstand mellom punkter</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Les design ved tilkobling</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Enheter i tommer</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Bruk telefonens språk</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Velg språk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjekkisk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Forenklet kinesisk</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradisjonell kinesisk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanesisk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Lås mobilen til maskinen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Vis de avanserte innstillingene</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Angi standardverdier</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Tilkoblingstype</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB-kabel</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Hovedport nr.</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Intern port nr.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wifi-navn eller SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wifi-passord</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wifi-kanal</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Endre wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Lagre wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Endre hovedport</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Endre intern port</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Endre wifi-kanal</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Nåleforsinkelse</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Type punktnål</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Til startposisjon før merking</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Til startposisjon etter merking</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motorene er strømsatt</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Skjermoppløsning</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Rediger de låste egenskapene</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Passord for å låse opp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X-akse maks.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y-akse maks.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X steg/omdr.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y steg/omdr.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X utvekslingsforhold</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y utvekslingsforhold</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X avst./omdr.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y avst./omdr.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Tilbakestill maskininnstillingene
 til fabrikkverdiene</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Merketekst</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Velg skrift</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Strekkode-/skrifthøyde</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Tegnavstand</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breddeskala</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Sirkeldiameter</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Maskinen er tilkoblet</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Maskinen er frakoblet</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Tilbakestill wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Skrifthøyde</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tommer</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Start programmet på nytt for at endringene skal tre i kraft.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Oppgi passordet</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Oppgi nytt passord</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Tom streng</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekreft nytt passord</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Passordene er ikke like</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Passordet er satt</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Passordet kan ikke være lengre enn %1 tegn.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Passordet kan bare inneholde latinske bokstaver, sifre og tegn.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Bekreft passordet en gang til</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Passordene er ikke like</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Feil passord</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte kan ikke starte: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKASJON PÅ</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>INGEN KOMMUNIKASJON</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nytt design</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> tommer</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X-koord.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y-koord.</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric hjelp</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Vis video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Vis PDF-håndboken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmer</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric inndata</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk for å se egenskapene til forrige blokk i blokkrekkefølgen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk for å se egenskapene til neste blokk i blokkrekkefølgen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Angi X-koordinaten til den valgte blokken. Endre verdiene for å flytte nålen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Angi Y-koordinaten til den valgte blokken. Endre verdiene for å flytte nålen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Følg omriss</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk for å la maskinen følge omrisset av den valgte blokken.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk for å flytte nålen ett steg i negativ Y-retning. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk for å flytte nålen ett steg i negativ X-retning.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk her for å flytte nålen ett steg i positiv X-retning. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikk her for å flytte nålen ett steg i positiv Y-retning&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Økning</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Dette angir steglengden når nålen flyttes med knappene. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0.1 mm</translation>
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
        <translation>Pluss X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Minus X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Pluss Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Minus Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tommer</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Hodet stopper ved enden av arbeidsområdet: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blokken går utenfor arbeidsområdet: hodet følger bare delen innenfor.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Maskinegenskaper</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Det oppstod et problem da maskinoppsettet ble sendt.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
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
        <translation>Merkekode</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Velg skrift</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Skrifthøyde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Sirkeldiameter</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Fast punkt</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Sirkelsentrum</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Utenfor sirkel</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Innenfor sirkel</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breddeskala</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Tegnavstand</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Legg til valgt kode</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Maks. sifre for koder</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Legg til teller</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Velg størrelse</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (versjon 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (versjon 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (versjon 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (versjon 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (versjon 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (versjon 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (versjon 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (versjon 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (versjon 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (versjon 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (versjon 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (versjon 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (versjon 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (versjon 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (versjon 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (versjon 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (versjon 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (versjon 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (versjon 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (versjon 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (versjon 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (versjon 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (versjon 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (versjon 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (versjon 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (versjon 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (versjon 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (versjon 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (versjon 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (versjon 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (versjon 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (versjon 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (versjon 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (versjon 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (versjon 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (versjon 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (versjon 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (versjon 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (versjon 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (versjon 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Feilkorrigering</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (nivå L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (nivå M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (nivå Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (nivå H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Kvadratisk strekkode</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Juster punktavstand</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Strekkodehøyde</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Punktavstand</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Legg til spesialtegn</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Sifre</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Økning</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Tellerverdi</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Tilbakestillingstype</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Ingen eller etter sifre</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Stoppverdi nådd</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Daglig etter klokkeslett</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Daglig etter skift</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Stoppverdi</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Tilbakestillingsverdi</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Tilbakestillingstid</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tommer</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Skriften %1 kunne ikke leses: teksten kan ikke endres.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Skriften %1 kan ikke tegne disse tegnene: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-posisjon</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-posisjon</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Kode som skal legges til</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Kode for spesialtegn</translation>
    </message>
</context>
</TS>
