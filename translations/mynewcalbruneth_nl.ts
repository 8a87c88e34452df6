<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Over </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-versie</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Machine niet verbonden</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totaal aantal markeringen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Machine verbonden</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Firmwareversie# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totaal aantal markeringen = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startschakelaarblok aan het ontwerp toegevoegd.</translation>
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
        <translation>Nee</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Ontwerp opgeslagen</translation>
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
        <translation>Het ontwerp is geopend, maar:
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
        <translation>Afsluiten bevestigen</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Waarschuwingen in totaal: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Er is geen ontwerp.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>De ontwerpnaam is geen bruikbare bestandsnaam.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Het ontwerp is te groot om opnieuw te worden geopend.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Het bestand is geen ontwerpbestand dat het programma kan lezen.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Ontwerp kon niet worden opgeslagen:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Ontwerp %1 wordt geopend...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Ontwerp openen</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Ontwerp %1 wordt gelezen...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Het ontwerp van de machine kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Het ontwerp %1 van de machine wordt niet-opgeslagen getoond: een ontwerp met die naam staat al op deze computer en is ongewijzigd bewaard.</translation>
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
        <translation>Het ontwerp %1 bestaat niet op dit apparaat; in plaats daarvan is een nieuw ontwerp geopend.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Nieuw ontwerp opslaan als...</translation>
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
        <translation>Het ontwerp kon niet naar de machine worden gestuurd.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Er is geen ontwerp om in te lezen.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Het ontwerp van de machine is te kort om zijn lengte te bevatten.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Het ontwerp van de machine noemt %1 bytes, maar er kwamen er %2 aan.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Het ontwerp van de machine is te kort om zijn kop te bevatten.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Het ontwerp van de machine bevat geen blokken.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Het ontwerp van de machine is te kort voor zijn %1 blokken.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Het ontwerp van de machine heeft een blok %1 dat erbuiten wijst.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Het ontwerp van de machine is beschadigd: blok %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>de tekst heeft %1 tekens die glyphs nodig hebben; de machine neemt er hoogstens 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>de glyphs zijn te groot voor de machine.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>het lettertype &quot;%1&quot; tekent geen enkel teken.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Een omtrek heeft een punt dat geen getal is.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Een omtrekpunt (%1, %2) ligt voorbij de %3 eenheden die de machine aankan.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Een glyph heeft een punt dat geen getal is.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Een glyphpunt (%1, %2) ligt voorbij de grootte die de machine voor een teken aankan.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blok %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blok %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Er is geen ontwerp om te versturen.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Het beginjaar %1 past niet in het veld van de machine (0 tot 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Het ontwerp heeft %1 blokken; de machine neemt er hoogstens %2.</translation>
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
        <translation>Ontwerp wordt naar de machine gestuurd</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Een deel van het ontwerp kon niet naar de machine worden gestuurd.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>De machine bevestigde het ontwerp voordat het laatste deel was verstuurd.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>De machine bleef vragen het ontwerpverzoek te herhalen; opgegeven.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Ontwerpfuncties</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Ontwerpen beheren</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nieuw 
ontwerp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Vorig ontwerp</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Volgend ontwerp</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Openen &amp;&amp; synchroniseren</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Deze ontwerpen konden niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Ontwerp opslaan als...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Het ontwerp %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Het ontwerp is niet gedupliceerd:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Geef een nieuwe naam voor dit ontwerp.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Het ontwerp is niet hernoemd en behoudt zijn bestand:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>te groot voor een voorbeeld</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Ontwerpen</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>ontwerp wordt gelezen...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Ontwerp %1 wordt gedupliceerd...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Ontwerp %1 wordt hernoemd...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Het logobestand bestaat niet.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Het logobestand kan niet worden geopend of gelezen.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Het logobestand is geen leesbare tekening.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Het logobestand tekent niets.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>De tekening is te groot voor een logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Het logo is geen gewoon bestand (een map, een apparaat of een pijp).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Het logobestand is leeg.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Het logobestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Het logobestand is een binaire DXF; alleen DXF-tekst wordt gelezen.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Het logobestand bevat NUL-bytes: het is geen DXF-tekst.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Het logobestand heeft een regel die langer is dan een DXF-regel mag zijn.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>De tekening staat in een lay-out, niet in de modelruimte.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Het logobestand bevat gecodeerde gebroken lijnen (PE) die niet kunnen worden gelezen.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Seriële poort %1 overgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>De seriële verbinding met de machine ging verloren: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Een opdracht kon niet naar de seriële poort worden geschreven.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>De machine heeft niet binnen %1 s geantwoord; de verbinding ermee is verbroken.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>De machine heeft %1 s lang de verzonden bytes niet aangenomen; de verbinding ermee is verbroken.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Kan geen verbinding maken met de machine.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Probleem bij het verzenden van de machine-instellingen.</translation>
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
        <translation>het printersjabloon kon niet worden gelezen</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>de ingevulde opdracht kon niet in de map Settings worden bewaard</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>het streepjescodeprinterblok heeft geen sjabloon of geen teksten om in te vullen</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>het streepjescodeprinterblok noemt geen printer</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>de printerlocatie is geen printerpoort</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>het sjabloon noemt geen tekstblok van het ontwerp</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>de printer heeft niet de hele opdracht aangenomen</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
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
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Stoppen met wachten en verbinding verbreken</translation>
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
        <translation>Nee</translation>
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
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Kies een ontwerp uit de lijst</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT-bestand openen</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN-bestand openen</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vectorbestanden (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Afdrukbestanden (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; is geen PLT- of DXF-bestand en is dus niet toegevoegd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; is geen PRN-bestand en is dus niet toegevoegd.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; kon niet naar %2 worden gekopieerd: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>De verbinding met de machine ging verloren tijdens een overdracht.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>De machine stopte met antwoorden tijdens een overdracht.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>De instellingen van de machine kwamen onvolledig aan (%1 bytes) en zijn niet toegepast.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Ontwerp wordt opgehaald.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Logboek wordt opgehaald.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>De machine antwoordde niet op tijd op een deel van het ontwerp.</translation>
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
        <translation>hij antwoordde niet op de firmwarevraag</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>hij is bezet of de toegang is geweigerd (%1); een ander programma heeft hem mogelijk geopend, of deze gebruiker zit niet in de groep dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>hij is al geopend (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>dat apparaat bestaat niet (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>hij kon niet worden geopend (%1)</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Tekenwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Tekstblok toevoegen</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Ontwerpfuncties</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrixcode toevoegen</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Over Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Blok wissen</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Ontwerp simuleren</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR-code toevoegen</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Ontwerp markeren</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Handmatig verplaatsen</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Apparaat verbinden</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Wifi zoeken</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Labelprinterblok invoegen</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Ontwerpvlak</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Het ontwerp is niet verzonden: de machine is niet verbonden.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Ontwerp kon niet met de machine worden gesynchroniseerd.</translation>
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
        <translation>Wilt u het blok echt verwijderen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>De wifimodule was niet bereikbaar.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Het verzoek kon niet naar de wifimodule worden gestuurd.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>De wifimodule antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Het antwoord van de wifimodule is te lang.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Het antwoord van de wifimodule kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Geef de wifi-SSID</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID niet langer dan 32 tekens</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Geef het wifiwachtwoord</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Wachtwoord moet langer zijn dan 8 tekens</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Wachtwoord niet langer dan 32 tekens</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Weet u zeker dat u een nieuwe SSID en een nieuw wachtwoord op de machine wilt opslaan?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Weet u zeker dat u het wifikanaal van de machine wilt wijzigen?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Geef het nieuwe hoofdpoortnummer voor de machinecommunicatie</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Geef het nieuwe interne poortnummer voor de machinecommunicatie</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Overdracht van gegevens mislukt.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>De wifi-module neemt de laatste wijziging nog over.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Het logo %1 is niet toegevoegd: alleen PLT- en DXF-bestanden kunnen worden gebruikt.</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN-bestand selecteren</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Dit is het geselecteerde PRN-bestand</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Tekst printerlocatie:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Geef de locatie van de streepjescodeprinter</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Inhoud van het PRN-bestand.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Dit is de inhoud van het PRN-bestand. Selecteer de inhoud die door bloktekst moet worden vervangen</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Instellingen voor vervanging op streepjescodeprinter</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Sjabloontekst</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Tekstblok</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Item toevoegen</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Voeg de geselecteerde inhoud uit het PRN-bestand als item aan de instellingen toe.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Verwijder het item uit de instellingen</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Selecteer een PRN-bestand uit de lijst</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Selecteer eerst een stuk tekst uit het PRN-bestand.</translation>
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
        <translation>De tekst kan geen item zijn: dat deel van het PRN-bestand is geen UTF-8-tekst, dus de tekst zou er bij het afdrukken nooit in worden gevonden.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN-bestand</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Sjabloonteksten en blokken</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Geselecteerde sjabloontekst</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Het PRN-bestand %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Alleen PLT- en DXF-bestanden kunnen worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Knop</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Kies een PLT-bestand uit de lijst</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Het tekstblok kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Een ontwerp bevat maar één labelprinter: dit ontwerp heeft er al een.</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X-coörd.:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y-coörd.:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Aangepaste grootte:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Beeldverhouding:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Hoogte logo:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Breedte logo:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Selecteer een PLT-bestand uit de lijst</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Machine niet verbonden</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Markeersnelheid</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Elke markering herhalen</translation>
    </message>
    <message>
        <source> times</source>
        <translation> keer</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Afstand tussen punten</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Ontwerp lezen bij verb.</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Eenheden in inch</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Taal van telefoon gebruiken</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Taal selecteren</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Mobiel aan machine koppelen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Geavanceerde instellingen tonen</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Standaardwaarden instellen</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Verb.type</translation>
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
        <translation>Hoofdpoort nr.</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Interne poort nr.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wifinaam of SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wifiwachtwoord</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wifikanaal</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Wifi wijzigen</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Wifi opslaan</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Hoofdpoort wijzigen</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Interne poort wijzigen</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Wifikanaal wijzigen</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Naaldvertraging</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Type puntnaald</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Naar nulpunt voor markeren</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Naar nulpunt na markeren</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motoren bekrachtigd</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Schermresolutie</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Vergrendelde eigenschappen bewerken</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Wachtwoord om te ontgrendelen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X-as max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y-as max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X-stappen/omw.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y-stappen/omw.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X-overbr.verh.</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y-overbr.verh.</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X-afst./omw.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y-afst./omw.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Zet de machine-instellingen terug
 naar de fabriekswaarden</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Markeertekst</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Lettertype selecteren</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Streepjescode- / letterhoogte</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Tekenafstand</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breedteschaal</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Cirkeldiameter</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Machine is online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Machine is offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi resetten</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Letterhoogte</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Start de toepassing opnieuw om de wijzigingen door te voeren.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Geef het wachtwoord</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Geef een nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Lege tekenreeks</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Wachtwoord ingesteld</translation>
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
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Het wachtwoord mag niet langer zijn dan %1 tekens.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Het wachtwoord mag alleen Latijnse letters, cijfers en tekens bevatten.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Bevestig het wachtwoord nogmaals</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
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
        <translation>Verkeerd wachtwoord</translation>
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
        <translation>Brivolte kan niet starten: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMMUNICATIE AAN</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>GEEN COMMUNICATIE</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nieuw ontwerp</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> inch</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X-coörd.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y-coörd.</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric Help</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Video tonen</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>De PDF-handleiding tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric invoer</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik om de eigenschappen van het vorige blok in de volgorde van de blokken te zien.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik om de eigenschappen van het volgende blok in de volgorde van de blokken te zien.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Stel de X-coördinaat van het geselecteerde blok in. Wijzig de waarden om de naald te bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Stel de Y-coördinaat van het geselecteerde blok in. Wijzig de waarden om de naald te bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Omtrek volgen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik om de machine de omtrek van het geselecteerde blok te laten volgen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik om de naald één stap in de negatieve Y-richting te bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik om de naald één stap in de negatieve X-richting te bewegen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik hier om de naald één stap in de positieve X-richting te bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klik hier om de naald één stap in de positieve Y-richting te bewegen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Dit stelt de enkele stap in waarmee de knoppen de naald bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Min X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Plus Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Min Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>De kop stopt aan het einde van zijn bereik: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Het blok reikt verder dan het bereik: de kop volgt alleen het deel daarbinnen.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Machine-eigenschappen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Probleem bij het verzenden van de machine-instellingen.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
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
        <translation>Markeercode</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Lettertype selecteren</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Letterhoogte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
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
        <translation>Vast punt</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Beginpunt</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Middelpunt cirkel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Buiten cirkel</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Binnen cirkel</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breedteschaal</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Tekenafstand</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Geselecteerde code toevoegen</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Max. cijfers voor codes</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Teller toevoegen</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Grootte kiezen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (versie 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (versie 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (versie 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (versie 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (versie 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (versie 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (versie 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (versie 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (versie 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (versie 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (versie 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (versie 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (versie 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (versie 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (versie 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (versie 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (versie 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (versie 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (versie 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (versie 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (versie 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (versie 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (versie 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (versie 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (versie 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (versie 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (versie 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (versie 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (versie 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (versie 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (versie 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (versie 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (versie 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (versie 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (versie 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (versie 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (versie 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (versie 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (versie 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (versie 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (niveau L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (niveau M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (niveau Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (niveau H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Vierkante streepjescode</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Puntafstand aanpassen</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Hoogte streepjescode</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Puntafstand</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Speciaal teken toev.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Tellerstand</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Resettype</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Geen of op cijfers gebaseerd</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Eindwaarde bereikt</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Dagelijks op tijd</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Dagelijks per ploeg</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Eindwaarde</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Resetwaarde</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Resettijd</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Het lettertype %1 kon niet worden gelezen: de tekst kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Het lettertype %1 kan deze tekens niet tekenen: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-positie</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-positie</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Toe te voegen code</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Code van speciaal teken</translation>
    </message>
</context>
</TS>
