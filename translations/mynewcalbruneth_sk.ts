<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>O programu </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Različica aplikacije</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Stroj ni povezan</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Različica strojne programske opreme</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Skupno število označevanj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Stroj je povezan</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Različica strojne programske opreme# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Skupno število označevanj = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blok stikala za zagon je dodan v načrt.</translation>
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
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Načrt je uspešno shranjen</translation>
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
        <translation>Načrt je odprt, vendar:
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
        <translation>Potrditev zaprtja aplikacije</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Opozoril skupaj: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Načrta ni.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Ime načrta ni uporabno ime datoteke.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Načrt je prevelik, da bi ga bilo mogoče znova odpreti.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Datoteka ni datoteka načrta, ki bi jo program lahko prebral.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Načrta ni bilo mogoče shraniti:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Odpiranje načrta %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Odpiranje načrta</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Branje načrta %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Načrta iz stroja ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Načrt %1 iz stroja je prikazan, a ni shranjen: načrt s tem imenom je že v tem računalniku in je ostal nespremenjen.</translation>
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
        <translation>Načrt %1 v tej napravi ne obstaja, namesto njega je odprt nov načrt.</translation>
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
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Shrani nov načrt kot ...</translation>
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
        <translation>Načrta ni bilo mogoče poslati stroju.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Ni načrta, v katerega bi lahko brali.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Načrt iz stroja je prekratek, da bi vseboval svojo dolžino.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Načrt iz stroja navaja %1 bajtov, prispelo pa jih je %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Načrt iz stroja je prekratek, da bi vseboval svojo glavo.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Načrt iz stroja ne vsebuje blokov.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Načrt iz stroja je prekratek za svojih %1 blokov.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Načrt iz stroja ima blok %1, ki kaže zunaj njega.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Načrt iz stroja je poškodovan: blok %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>njegovo besedilo ima %1 znakov, ki potrebujejo glife; stroj sprejme največ 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>njegovi glifi so za stroj preveliki.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>njegova pisava »%1« ne nariše nobenega znaka.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Obris ima točko, ki ni število.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Točka obrisa (%1, %2) leži zunaj %3 enot, ki jih stroj sprejme.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Glif ima točko, ki ni število.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Točka glifa (%1, %2) leži zunaj velikosti, ki jo stroj sprejme za znak.</translation>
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
        <translation>Ni načrta za pošiljanje.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Začetno leto %1 ne sodi v polje stroja (od 0 do 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Načrt ima %1 blokov; stroj sprejme največ %2.</translation>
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
        <translation>Pošiljanje načrta stroju</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Dela načrta ni bilo mogoče poslati stroju.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Stroj je potrdil načrt, preden je bil poslan njegov zadnji del.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Stroj je znova in znova zahteval ponovitev zahteve za načrt; opuščeno.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funkcije načrta</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Upravljanje načrtov</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nov 
načrt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Podvoji</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Več hkrati</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dol</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Prejšnji načrt</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Naslednji načrt</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Odpri &amp;&amp; uskladi</translation>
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
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Teh načrtov ni bilo mogoče izbrisati:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Shrani načrt kot ...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Načrta %1 ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Načrt ni bil podvojen:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Vnesite novo ime za ta načrt.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Načrt ni bil preimenovan in ohrani svojo datoteko:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Posamezno</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>prevelik za predogled</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Načrti</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>branje načrta...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Podvajanje načrta %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Preimenovanje načrta %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Datoteka logotipa ne obstaja.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Datoteke logotipa ni mogoče odpreti ali prebrati.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Datoteka logotipa ni berljiva risba.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Datoteka logotipa ne nariše ničesar.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Risba je prevelika za logotip.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logotip ni navadna datoteka (je mapa, naprava ali cev).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Datoteka logotipa je prazna.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Datoteka logotipa je večja od %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Datoteka logotipa je binarni DXF; bere se le besedilni DXF.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Datoteka logotipa vsebuje bajte NUL: ni besedilni DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Datoteka logotipa ima vrstico, daljšo, kot sme biti vrstica DXF.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Risba je v postavitvi, ne v prostoru modela.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Datoteka logotipa vsebuje kodirane lomljene črte (PE), ki jih ni mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Serijska vrata %1 so izpuščena: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Serijska povezava s strojem se je prekinila: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ukaza ni bilo mogoče zapisati na serijska vrata.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Stroj ni odgovoril v %1 sekundah; povezava z njim je zaprta.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Stroj %1 sekund ni sprejemal poslanih bajtov; povezava z njim je zaprta.</translation>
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
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Povezava s strojem ni mogoča.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Težava pri pošiljanju nastavitev stroja.</translation>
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
        <translation>predloge tiskalnika ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>izpolnjenega posla ni bilo mogoče shraniti v mapo z nastavitvami</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>blok tiskalnika nalepk nima predloge ali besedil za izpolnitev</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>blok tiskalnika nalepk ne navaja tiskalnika</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>mesto tiskalnika ni tiskalniška vrata</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>predloga ne navaja nobenega besedilnega bloka načrta</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>tiskalnik ni sprejel celotnega posla</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>napaka %1</translation>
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
        <translation>Počakaj</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Nehaj čakati in prekini povezavo</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>Izberi datoteko</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Izberite načrt s seznama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Odpri datoteko PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Odpri datoteko PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektorske datoteke (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Tiskalniške datoteke (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>»%1« ni datoteka PLT ali DXF, zato ni bila dodana.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>»%1« ni datoteka PRN, zato ni bila dodana.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>»%1« ni bilo mogoče kopirati v %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Povezava s strojem se je med prenosom prekinila.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Stroj je med prenosom nehal odgovarjati.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Nastavitve stroja so prispele nepopolne (%1 bajtov) in niso bile uveljavljene.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Pridobivanje načrta.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Pridobivanje dnevnika.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Stroj ni pravočasno odgovoril na del načrta.</translation>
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
        <translation>ni odgovoril na poizvedbo o strojni programski opremi</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>je zaseden ali pa je bil dostop zavrnjen (%1); morda ga ima odprtega drug program ali pa ta uporabnik ni v skupini dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>je že odprt (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>take naprave ni (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>ni ga bilo mogoče odpreti (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Shrani vse</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da za &amp;vse</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e za vse</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zavrzi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>VKLOP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>IZKLOP</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Orodna vrstica za risanje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Risanje</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Dodaj besedilni blok</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funkcije načrta</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Dodaj kodo Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>O programu Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Izbriši blok</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simuliraj načrt</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Dodaj kodo QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Označi načrt</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Ročni pomik</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Poveži napravo</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Poišči wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Vstavi blok tiskalnika nalepk</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Platno načrta</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Načrt ni bil poslan: stroj ni povezan.</translation>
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
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Načrta ni bilo mogoče uskladiti s strojem.</translation>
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
        <translation>Ali res želite izbrisati blok?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>Modul wifi ni dosegljiv.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Zahteve ni bilo mogoče poslati modulu wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Modul wifi ni pravočasno odgovoril.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Odgovor modula wifi je predolg.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Odgovora modula wifi ni bilo mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Vnesite SSID omrežja wifi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID naj ne bo daljši od 32 znakov</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Vnesite geslo za wifi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Geslo mora biti daljše od 8 znakov</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Geslo naj ne bo daljše od 32 znakov</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Ali ste prepričani, da želite v stroj shraniti nov SSID in geslo?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Ponastavi wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Ali ste prepričani, da želite spremeniti kanal wifi stroja?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Vnesite novo številko glavnih vrat za komunikacijo s strojem</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Vnesite novo številko notranjih vrat za komunikacijo s strojem</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Podrobnosti ni bilo mogoče prenesti.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Modul Wi-Fi še sprejema zadnjo spremembo.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logotip %1 ni bil dodan: uporabiti je mogoče le datoteke PLT in DXF.</translation>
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
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Izberi datoteko PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>To je izbrana datoteka PRN</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Mesto tiskalnika:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Vnesite mesto tiskalnika nalepk</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Vsebina datoteke PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>To je vsebina datoteke PRN. Izberite vsebino, ki jo želite zamenjati z besedilom bloka</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Nastavitve zamenjav za tiskalnik nalepk</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Besedilo predloge</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Besedilni blok</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Dodaj vnos</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Dodaj izbrano vsebino iz datoteke PRN kot vnos v nastavitve.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Odstrani vnos</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Odstrani vnos iz nastavitev</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Izberite datoteko PRN s seznama</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Najprej izberite del besedila datoteke PRN.</translation>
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
        <translation>Besedilo ne more biti vnos: ta del datoteke PRN ni besedilo UTF-8, zato ga pri tiskanju v njej ne bi nikoli našli.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Datoteka PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Besedila predloge in bloki</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Izbrano besedilo predloge</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Datoteke PRN %1 ni mogoče prebrati: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Uporabiti je mogoče le datoteke PLT in DXF.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Besedilna oznaka</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Gumb</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Izberite datoteko PLT s seznama</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Besedilnega bloka ni bilo mogoče kopirati.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Načrt ima lahko le en tiskalnik nalepk: ta načrt ga že ima.</translation>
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
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Izberi datoteko</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kot:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Koord. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Koord. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Velikost po meri:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Razmerje stranic:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Višina logotipa:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Širina logotipa:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Izberite datoteko PLT s seznama</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Stroj ni povezan</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Hitrost označevanja</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Ponovi vsako označevanje</translation>
    </message>
    <message>
        <source> times</source>
        <translation> -krat</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Razdalja med pikami</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Preberi načrt ob povezavi</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Enote v palcih</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Uporabi jezik telefona</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Izberi jezik</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angleščina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španščina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemščina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francoščina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italijanščina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruščina</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Madžarščina</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedščina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Češčina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljščina</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemščina</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamščina</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalščina</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejščina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonščina</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindijščina</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Poenostavljena kitajščina</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradicionalna kitajščina</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveščina</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenščina</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanščina</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turščina</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Zakleni telefon s strojem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zakleni</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Pokaži napredne nastavitve</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Nastavi privzete vrednosti</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Vrsta povezave</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Kabel USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Št. glavnih vrat</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Št. notranjih vrat</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Ime omrežja wifi ali SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Geslo za wifi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Kanal wifi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Spremeni wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Shrani wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Spremeni glavna vrata</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Spremeni notranja vrata</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Spremeni kanal wifi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Zakasnitev igle</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Vrsta igle za pike</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Izhodišče pred označevanjem</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Izhodišče po označevanju</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motorji pod napetostjo</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Ločljivost zaslona</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Uredi zaklenjene lastnosti</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Geslo za odklepanje</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Najv. os X</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Najv. os Y</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X korakov/obr.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y korakov/obr.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X prestavno razmerje</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y prestavno razmerje</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X razdalja/obr.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y razdalja/obr.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Ponastavi nastavitve stroja
 na tovarniške vrednosti</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Besedilo označevanja</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Izberi pisavo</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Višina kode / pisave</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Razmik med znaki</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Merilo širine</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Premer kroga</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Stroj je na zvezi</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Stroj ni na zvezi</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Ponastavi wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odkleni</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Višina pisave</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> palca</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Znova zaženite aplikacijo, da bodo spremembe uveljavljene.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Vnesite novo geslo</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Prazen niz</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potrdite novo geslo</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Gesli se ne ujemata</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Geslo je uspešno nastavljeno</translation>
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
        <translation>Geslo ne sme biti prazno.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Geslo ne sme biti daljše od %1 znakov.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Geslo sme vsebovati le latinske črke, števke in znake.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Znova potrdite geslo</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Gesli se ne ujemata</translation>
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
        <translation>Napačno geslo</translation>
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
        <translation>Brivolte se ne more zagnati: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMUNIKACIJA VKLOPLJENA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>NI KOMUNIKACIJE</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nov načrt</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> palca</translation>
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
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Koord. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Koord. Y</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Besedilna oznaka</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Pomoč za Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Pokaži videoposnetek</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Pokaži priročnik PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoposnetki</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Vnos Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Besedilna oznaka</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaži</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite za prikaz lastnosti prejšnjega bloka v zaporedju blokov.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite za prikaz lastnosti naslednjega bloka v zaporedju blokov.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nastavite koordinato X izbranega bloka. Spremenite vrednosti, da premaknete iglo. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nastavite koordinato Y izbranega bloka. Spremenite vrednosti, da premaknete iglo. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Obidi mejo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite, da stroj obide mejo izbranega bloka.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite, da iglo premaknete za en korak v negativni smeri Y. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite, da iglo premaknete za en korak v negativni smeri X.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite tukaj, da iglo premaknete za en korak v pozitivni smeri X. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknite tukaj, da iglo premaknete za en korak v pozitivni smeri Y&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;S tem nastavite velikost enega koraka pri premikanju igle z gumbi. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation> palca</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Glava se ustavi na koncu svojega hoda: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blok sega čez doseg hoda: glava obide le del znotraj njega.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Lastnosti stroja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Težava pri pošiljanju nastavitev stroja.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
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
        <translation>Koda označevanja</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Izberi pisavo</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Višina pisave</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Premer kroga</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Fiksna točka</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Začetna točka</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Središče kroga</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Usmerjenost</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Zunaj kroga</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Znotraj kroga</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Merilo širine</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Razmik med znaki</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Dodaj izbrano kodo</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Najv. števk za kode</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Dodaj števec</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Izberi velikost</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (različica 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (različica 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (različica 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (različica 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (različica 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (različica 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (različica 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (različica 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (različica 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (različica 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (različica 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (različica 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (različica 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (različica 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (različica 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (različica 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (različica 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (različica 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (različica 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (različica 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (različica 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (različica 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (različica 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (različica 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (različica 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (različica 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (različica 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (različica 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (različica 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (različica 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (različica 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (različica 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (različica 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (različica 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (različica 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (različica 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (različica 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (različica 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (različica 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (različica 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Popravljanje napak</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20 % (raven L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37 % (raven M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55 % (raven Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65 % (raven H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Kvadratna koda</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Prilagodi razmik pik</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Višina črtne kode</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Razmik pik</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Dodaj posebni znak</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Števke</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Vrednost števca</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Vrsta ponastavitve</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Brez ali po števkah</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Končna vrednost dosežena</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Dnevno po času</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Dnevno po izmenah</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Končna vrednost</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Vrednost ponastavitve</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Čas ponastavitve</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> palca</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Pisave %1 ni bilo mogoče prebrati: besedila ni mogoče spremeniti.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Pisava %1 ne more narisati teh znakov: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Položaj X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Položaj Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Koda za dodajanje</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Koda posebnega znaka</translation>
    </message>
</context>
</TS>
