<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Appversion</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen är inte ansluten</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version av fast programvara</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totalt antal märkningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maskinen är ansluten</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Version av fast programvara# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totalt antal märkningar = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startbrytarblock lades till i designen.</translation>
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
        <translation>Nej</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Designen har sparats</translation>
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
        <translation>Designen öppnades, men:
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
        <translation>Bekräfta stängning av programmet</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Varningar totalt: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Det finns ingen design.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Designnamnet är inget användbart filnamn.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Designen är för stor för att kunna öppnas igen.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Filen är ingen designfil som programmet kan läsa.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Designen kunde inte sparas:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Öppnar designen %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Öppna en design</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Läser designen %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Designen från maskinen kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Designen %1 från maskinen visas osparad: en design med det namnet finns redan på den här datorn och behölls som den är.</translation>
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
        <translation>Designen %1 finns inte i den här enheten, en ny design öppnades i stället.</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Spara ny design som...</translation>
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
        <translation>Designen kunde inte skickas till maskinen.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Det finns ingen design att läsa in i.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Designen från maskinen är för kort för att rymma sin längd.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Designen från maskinen anger %1 byte men %2 kom.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Designen från maskinen är för kort för att rymma sitt huvud.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Designen från maskinen innehåller inga block.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Designen från maskinen är för kort för sina %1 block.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Designen från maskinen har ett block %1 som pekar utanför den.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Designen från maskinen är skadad: block %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>dess text har %1 tecken som behöver glyfer; maskinen tar högst 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>dess glyfer är för stora för maskinen.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>dess typsnitt &quot;%1&quot; ritar inget tecken.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>En kontur har en punkt som inte är ett tal.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>En konturpunkt (%1, %2) ligger bortom de %3 enheter som maskinen klarar.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>En glyf har en punkt som inte är ett tal.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>En glyfpunkt (%1, %2) ligger bortom den storlek som maskinen klarar för ett tecken.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Block %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Block %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Det finns ingen design att skicka.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Startåret %1 ryms inte i maskinens fält (0 till 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Designen har %1 block; maskinen tar högst %2.</translation>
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
        <translation>Skickar designen till maskinen</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>En del av designen kunde inte skickas till maskinen.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maskinen bekräftade designen innan dess sista del var skickad.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maskinen bad gång på gång om att designbegäran skulle upprepas; avbrutet.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktioner</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Hantera designer</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Ny 
design</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Föregående design</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Nästa design</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Öppna &amp;&amp; synka</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Dessa designer kunde inte tas bort:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Spara design som...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Designen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Designen duplicerades inte:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Ange ett nytt namn för den här designen.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Designen bytte inte namn och behåller sin fil:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>för stor för förhandsgranskning</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>läser designen...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplicerar designen %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Byter namn på designen %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Logotypfilen finns inte.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Logotypfilen kan inte öppnas eller läsas.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Logotypfilen är ingen läsbar ritning.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Logotypfilen ritar ingenting.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Ritningen är för stor för en logotyp.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logotypen är ingen vanlig fil (en mapp, en enhet eller ett rör).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Logotypfilen är tom.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Logotypfilen är större än %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Logotypfilen är en binär DXF; bara DXF-text läses.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Logotypfilen innehåller NUL-byte: den är ingen DXF-text.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Logotypfilen har en rad som är längre än en DXF-rad får vara.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Ritningen ligger i en layout, inte i modellrymden.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Logotypfilen innehåller kodade brutna linjer (PE) som inte kan läsas.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Serieport %1 hoppades över: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Den seriella förbindelsen med maskinen bröts: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ett kommando kunde inte skrivas till serieporten.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Maskinen svarade inte inom %1 s; förbindelsen med den är stängd.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Maskinen tog inte emot de skickade byten på %1 s; förbindelsen med den är stängd.</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Det går inte att ansluta till maskinen.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem med att skicka maskininställningarna.</translation>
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
        <translation>skrivarmallen kunde inte läsas</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>det ifyllda jobbet kunde inte sparas i mappen Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>streckkodsskrivarblocket har ingen mall eller inga texter att fylla i</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>streckkodsskrivarblocket anger ingen skrivare</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>skrivarens plats är ingen skrivarport</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>mallen anger inget textblock i designen</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>skrivaren tog inte emot hela jobbet</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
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
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Sluta vänta och koppla från</translation>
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
        <translation>Nej</translation>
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
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Välj en design i listan</translation>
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
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Öppna PLT-fil</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Öppna PRN-fil</translation>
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
        <translation>&quot;%1&quot; är ingen PLT- eller DXF-fil och lades därför inte till.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; är ingen PRN-fil och lades därför inte till.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; kunde inte kopieras till %2: %3</translation>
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
        <translation>Förbindelsen med maskinen bröts under en överföring.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maskinen slutade svara under en överföring.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Maskinens inställningar kom ofullständiga (%1 byte) och tillämpades inte.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Hämtar designen.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Hämtar loggen.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maskinen svarade inte i tid på en del av designen.</translation>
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
        <translation>den svarade inte på frågan om fast programvara</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>den är upptagen eller åtkomst nekades (%1); ett annat program kan ha den öppen, eller så är användaren inte med i gruppen dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>den är redan öppen (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>det finns ingen sådan enhet (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>den kunde inte öppnas (%1)</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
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
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Ritverktygsfält</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rita</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Lägg till textblock</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktioner</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Lägg till Datamatrix-kod</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Om Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Radera block</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simulera design</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Lägg till QR-kod</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Märk design</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Manuell förflyttning</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Anslut enhet</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Sök wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Infoga etikettskrivarblock</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designyta</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Designen skickades inte: maskinen är inte ansluten.</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Designen kunde inte synkas med maskinen.</translation>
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
        <translation>Vill du verkligen ta bort blocket?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Wifimodulen gick inte att nå.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Begäran kunde inte skickas till wifimodulen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wifimodulen svarade inte i tid.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Wifimodulens svar är för långt.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Wifimodulens svar kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Ange wifi-SSID</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID får vara högst 32 tecken</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Ange wifi-lösenord</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Lösenordet ska vara längre än 8 tecken</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Lösenordet får vara högst 32 tecken</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Är du säker på att du vill spara ett nytt SSID och lösenord i maskinen?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Återställ wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Är du säker på att du vill ändra maskinens wifi-kanal?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Ange nytt huvudportnummer för maskinkommunikationen</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Ange nytt internt portnummer för maskinkommunikationen</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Det gick inte att överföra uppgifterna.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi-modulen tar fortfarande emot den senaste ändringen.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logotypen %1 lades inte till: bara PLT- och DXF-filer kan användas.</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Föreg.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Välj PRN-fil</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Detta är den valda PRN-filen</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Text för skrivarplats:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Ange streckkodsskrivarens plats</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Innehållet i PRN-filen.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Detta är innehållet i PRN-filen. Markera det innehåll som ska ersättas med blocktext</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Inställningar för ersättning i streckkodsskrivare</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Malltext</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Textblock</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Lägg till post</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Lägg till det markerade innehållet från PRN-filen som en post i inställningarna.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Ta bort post</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Ta bort posten från inställningarna</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Välj PRN-fil i listan</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Markera först en bit av PRN-filens text.</translation>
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
        <translation>Texten kan inte bli en post: den delen av PRN-filen är inte UTF-8-text, så texten skulle aldrig hittas i den vid utskrift.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN-fil</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Malltexter och block</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Vald malltext</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>PRN-filen %1 kan inte läsas: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Bara PLT- och DXF-filer kan användas.</translation>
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
        <translation>Textetikett</translation>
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
        <translation>Välj en PLT-fil i listan</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Textblocket kunde inte kopieras.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>En design rymmer bara en etikettskrivare: den här designen har redan en.</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Föreg.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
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
        <translation>Egen storlek:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Bildförhållande:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Logotypens höjd:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Logotypens bredd:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Välj PLT-fil i listan</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen är inte ansluten</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Märkningshastighet</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Upprepa varje märkning</translation>
    </message>
    <message>
        <source> times</source>
        <translation> gånger</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Avstånd mellan punkter</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Läs design vid anslutning</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Enheter i tum</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Använd telefonens språk</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Förenklad kinesiska</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionell kinesiska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanesiska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Lås mobilen till maskinen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Visa avancerade inställningar</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Ange standardvärden</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Anslutningstyp</translation>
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
        <translation>Huvudport nr</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Intern port nr</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wifi-namn eller SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wifi-lösenord</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wifi-kanal</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Ändra wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Spara wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Ändra huvudport</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Ändra intern port</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Ändra wifi-kanal</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Nålfördröjning</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Typ av punktnål</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Till nolläge före märkning</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Till nolläge efter märkning</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motorerna strömsatta</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Skärmupplösning</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Redigera de låsta egenskaperna</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Lösenord för upplåsning</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X-axel max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y-axel max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X-steg/varv</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y-steg/varv</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X-utväxling</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y-utväxling</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X-avst./varv</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y-avst./varv</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Återställ maskininställningarna
 till fabriksvärdena</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Märkningstext</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Streckkods- / teckenhöjd</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Teckenavstånd</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breddskala</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Cirkeldiameter</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Maskinen är online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Maskinen är offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Återställ wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Teckenhöjd</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tum</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Starta om programmet för att ändringarna ska gälla.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Ange nytt lösenord</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Tom sträng</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Lösenorden stämmer inte överens</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Lösenordet har angetts</translation>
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
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Lösenordet får inte vara längre än %1 tecken.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Lösenordet får bara innehålla latinska bokstäver, siffror och tecken.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Bekräfta lösenordet igen</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Lösenorden stämmer inte överens</translation>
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
        <translation>Fel lösenord</translation>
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
        <translation>Brivolte kan inte starta: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKATION PÅ</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>INGEN KOMMUNIKATION</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Ny design</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> tum</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Föreg.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric hjälp</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Visa video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Visa PDF-handboken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric inmatning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Föreg.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka för att se egenskaperna för föregående block i blockens ordning.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka för att se egenskaperna för nästa block i blockens ordning.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ange X-koordinaten för det markerade blocket. Ändra värdena för att flytta nålen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ange Y-koordinaten för det markerade blocket. Ändra värdena för att flytta nålen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Följ kontur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka för att låta maskinen följa konturen av det markerade blocket.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka för att flytta nålen ett steg i negativ Y-riktning. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka för att flytta nålen ett steg i negativ X-riktning.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka här för att flytta nålen ett steg i positiv X-riktning. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicka här för att flytta nålen ett steg i positiv Y-riktning&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Steglängd</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Detta anger det enskilda steget när nålen flyttas med knapparna. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Plus X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Minus X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Plus Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Minus Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tum</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Huvudet stannar vid slutet av sitt rörelseområde: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blocket når utanför rörelseområdet: huvudet följer bara delen innanför.</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem med att skicka maskininställningarna.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Föreg.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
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
        <translation>Märkningskod</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Teckenhöjd</translation>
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
        <translation>Cirkeldiameter</translation>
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
        <translation>Cirkelns mittpunkt</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Utanför cirkeln</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Innanför cirkeln</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breddskala</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Teckenavstånd</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Lägg till vald kod</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Max. siffror för koder</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Lägg till räknare</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Välj storlek</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (version 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (version 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (version 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (version 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (version 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (version 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (version 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (version 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (version 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (version 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (version 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (version 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (version 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (version 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (version 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (version 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (version 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (version 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (version 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (version 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (version 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (version 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (version 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (version 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (version 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (version 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (version 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (version 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (version 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (version 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (version 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (version 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (version 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (version 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (version 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (version 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (version 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (version 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (version 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (version 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Felkorrigering</translation>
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
        <translation>Kvadratisk streckkod</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Justera punktavstånd</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Streckkodshöjd</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Punktavstånd</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Lägg till specialtecken</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Steglängd</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Räknarvärde</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Återställningstyp</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Ingen eller sifferbaserad</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Stoppvärdet nått</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Dagligen per tid</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Dagligen per skift</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Stoppvärde</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Återställningsvärde</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Återställningstid</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tum</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Teckensnittet %1 kunde inte läsas: texten kan inte ändras.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Teckensnittet %1 kan inte rita dessa tecken: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-position</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Kod att lägga till</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Kod för specialtecken</translation>
    </message>
</context>
</TS>
