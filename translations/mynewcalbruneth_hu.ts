<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Névjegy: </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Alkalmazás verziója</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>A gép nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Förmver verziója</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Összes jelölés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>A gép csatlakoztatva</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Förmver verziója# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Összes jelölés = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Indítókapcsoló-blokk hozzáadva a tervhez.</translation>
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
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>A terv mentve</translation>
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
        <translation>A terv megnyílt, de:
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
        <translation>Alkalmazás bezárásának megerősítése</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Figyelmeztetések összesen: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Nincs terv.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>A terv neve nem használható fájlnévként.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>A terv túl nagy ahhoz, hogy újra meg lehessen nyitni.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>A fájl nem olyan tervfájl, amelyet a program be tud olvasni.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>A terv nem menthető:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>A(z) %1 terv megnyitása...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Terv megnyitása</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>A(z) %1 terv olvasása...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>A gépről érkezett terv nem olvasható be: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>A gépről érkezett %1 terv mentetlenként látható: ilyen nevű terv már van ezen a számítógépen, és az változatlan maradt.</translation>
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
        <translation>A(z) %1 terv nem létezik ezen az eszközön, helyette új terv nyílt meg.</translation>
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
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Új terv mentése másként...</translation>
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
        <translation>A tervet nem sikerült elküldeni a gépnek.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Nincs terv, amelybe olvasni lehetne.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>A gépről érkezett terv túl rövid ahhoz, hogy a hosszát tartalmazza.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>A gépről érkezett terv %1 bájtot jelez, de %2 érkezett.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>A gépről érkezett terv túl rövid ahhoz, hogy a fejlécét tartalmazza.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>A gépről érkezett terv nem tartalmaz blokkot.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>A gépről érkezett terv túl rövid a(z) %1 blokkjához.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>A gépről érkezett tervben a(z) %1. blokk rajta kívülre mutat.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>A gépről érkezett terv sérült: %1. blokk, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>a szövegében %1 karakter igényel glifát; a gép legfeljebb 255-öt fogad.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>a glifái túl nagyok a géphez.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>a(z) „%1” betűtípusa egyetlen karaktert sem rajzol.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Egy körvonalnak van egy pontja, amely nem szám.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Egy körvonalpont (%1, %2) túl van a gép által fogadott %3 egységen.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Egy glifának van egy pontja, amely nem szám.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Egy glifapont (%1, %2) túl van azon a méreten, amelyet a gép egy karakterhez fogad.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>%1. blokk: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>%1. blokk: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Nincs elküldhető terv.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>A(z) %1 kezdőév nem fér el a gép mezőjében (0-tól 255-ig).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>A tervnek %1 blokkja van; a gép legfeljebb %2 blokkot fogad.</translation>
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
        <translation>Terv küldése a gépnek</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>A terv egy részét nem sikerült elküldeni a gépnek.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>A gép visszaigazolta a tervet, mielőtt az utolsó része elküldésre került.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>A gép újra meg újra a tervkérés megismétlését kérte; feladva.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Tervfunkciók</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Tervek kezelése</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Új 
terv</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikálás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Több</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Előző terv</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Következő terv</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Megnyitás &amp;&amp; szinkron</translation>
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
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Ezeket a terveket nem sikerült törölni:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Terv mentése másként...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>A(z) %1 terv nem olvasható be.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>A terv nem lett lemásolva:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Adjon új nevet ennek a tervnek.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>A terv nem lett átnevezve, és megtartja a fájlját:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Egy</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>túl nagy az előnézethez</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Tervek</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>a terv olvasása...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>A(z) %1 terv másolása...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>A(z) %1 terv átnevezése...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>A logófájl nem létezik.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>A logófájl nem nyitható meg és nem olvasható.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>A logófájl nem olvasható rajz.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>A logófájl semmit sem rajzol.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>A rajz túl nagy egy logóhoz.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>A logó nem közönséges fájl (mappa, eszköz vagy csővezeték).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>A logófájl üres.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>A logófájl nagyobb, mint %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>A logófájl bináris DXF; csak a szöveges DXF olvasható.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>A logófájl NUL bájtokat tartalmaz: nem szöveges DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>A logófájlban van egy sor, amely hosszabb, mint amilyen egy DXF-sor lehet.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>A rajz egy elrendezésben van, nem a modelltérben.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>A logófájl kódolt vonalláncokat (PE) tartalmaz, amelyek nem olvashatók.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>A(z) %1 soros port kihagyva: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>A soros kapcsolat a géppel megszakadt: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Egy parancsot nem sikerült a soros portra írni.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>A gép nem válaszolt %1 másodpercen belül; a kapcsolat vele megszakadt.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>A gép %1 másodpercig nem fogadta az elküldött bájtokat; a kapcsolat vele megszakadt.</translation>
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
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Nem sikerült csatlakozni a géphez.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Hiba a gépbeállítások küldésekor.</translation>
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
        <translation>a nyomtatósablon nem olvasható be</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>a kitöltött feladatot nem sikerült megőrizni a Settings mappában</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>a vonalkódnyomtató-blokknak nincs sablonja vagy kitöltendő szövege</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>a vonalkódnyomtató-blokk nem nevez meg nyomtatót</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>a nyomtató helye nem nyomtatóport</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>a sablon nem nevezi meg a terv egyik szövegblokkját sem</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>a nyomtató nem fogadta a teljes feladatot</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hiba %1</translation>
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
        <translation>Várakozás</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Várakozás befejezése és leválasztás</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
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
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Válasszon tervet a listából</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT-fájl megnyitása</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN-fájl megnyitása</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektoros fájlok (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Nyomtatási fájlok (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>A(z) „%1” nem PLT- vagy DXF-fájl, ezért nem lett hozzáadva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>A(z) „%1” nem PRN-fájl, ezért nem lett hozzáadva.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>A(z) „%1” nem másolható ide: %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>A kapcsolat a géppel megszakadt egy átvitel közben.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>A gép egy átvitel közben abbahagyta a válaszolást.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>A gép beállításai hiányosan érkeztek meg (%1 bájt), és nem lettek alkalmazva.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>A terv lekérése folyamatban.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>A napló lekérése folyamatban.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>A gép nem válaszolt időben a terv egy részére.</translation>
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
        <translation>nem válaszolt a firmware-lekérdezésre</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>foglalt, vagy a hozzáférés megtagadva (%1); lehet, hogy egy másik program tartja nyitva, vagy ez a felhasználó nem tagja a dialout csoportnak</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>már meg van nyitva (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>nincs ilyen eszköz (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>nem nyitható meg (%1)</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Igen, &amp;mindre</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;em, egyikre sem</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KI</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Rajzeszköztár</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Szövegblokk hozzáadása</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Tervfunkciók</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrix kód hozzáadása</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Névjegy: Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Blokk törlése</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Terv szimulálása</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR-kód hozzáadása</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Terv jelölése</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Kézi mozgatás</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Eszköz csatlakoztatása</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Wifi keresése</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Címkenyomtató-blokk beszúrása</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Tervvászon</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>A terv nem lett elküldve: a gép nincs csatlakoztatva.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>A tervet nem sikerült szinkronizálni a géppel.</translation>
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
        <translation>Valóban törölni szeretné a blokkot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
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
        <translation>A wifimodul nem érhető el.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>A kérést nem sikerült elküldeni a wifimodulnak.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>A wifimodul nem válaszolt időben.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>A wifimodul válasza túl hosszú.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>A wifimodul válaszát nem sikerült beolvasni.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Adja meg a wifi SSID-jét</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID legfeljebb 32 karakter</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Adja meg a wifi jelszavát</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>A jelszó legyen 8 karakternél hosszabb</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Jelszó legfeljebb 32 karakter</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Biztosan új SSID-t és jelszót ment a gépre?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi visszaállítása</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Biztosan módosítja a gép wifi-csatornáját?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Adja meg a gépkommunikáció új fő portszámát</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Adja meg a gépkommunikáció új belső portszámát</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Az adatok átvitele sikertelen.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>A Wi-Fi modul még fogadja az utolsó módosítást.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>A(z) %1 logó nem lett hozzáadva: csak PLT- és DXF-fájlok használhatók.</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN-fájl kiválasztása</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Ez a kiválasztott PRN-fájl</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Nyomtató helye:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Adja meg a vonalkódnyomtató helyét</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>A PRN-fájl tartalma.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Ez a PRN-fájl tartalma. Jelölje ki a blokkszöveggel helyettesítendő tartalmat</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Vonalkódnyomtató cserebeállításai</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Sablonszöveg</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Szövegblokk</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Bejegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>A PRN-fájl kijelölt tartalmának hozzáadása bejegyzésként a beállításokhoz.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Bejegyzés törlése</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>A bejegyzés törlése a beállításokból</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Válasszon PRN-fájlt a listából</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Előbb jelöljön ki egy részt a PRN-fájl szövegéből.</translation>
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
        <translation>A szöveg nem lehet bejegyzés: a PRN-fájl ezen része nem UTF-8 szöveg, így nyomtatáskor a szöveg sosem lenne megtalálható benne.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN fájl</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Sablonszövegek és blokkok</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Kijelölt sablonszöveg</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>A(z) %1 PRN-fájl nem olvasható: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Csak PLT- és DXF-fájlok használhatók.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Szövegcímke</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Gomb</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Válasszon PLT-fájlt a listából</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>A szövegblokkot nem sikerült másolni.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Egy tervben csak egy címkenyomtató lehet: ennek a tervnek már van.</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Szög:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X koord.:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y koord.:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Egyéni méret:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Oldalarány:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Logó magassága:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Logó szélessége:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Válasszon PLT-fájlt a listából</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>A gép nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Jelölési sebesség</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Minden jelölés ismétlése</translation>
    </message>
    <message>
        <source> times</source>
        <translation> alkalommal</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Pontok közötti távolság</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Terv olvasása csatl.-kor</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Hüvelyk mértékegység</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Telefon nyelvének használata</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnámi</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Egyszerűsített kínai</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Hagyományos kínai</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Szlovén</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jávai</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Mobil zárolása a géphez</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Speciális beállítások megjelenítése</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Alapértékek beállítása</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Kapcs. típusa</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB-kábel</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Fő port száma</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Belső port száma</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wifi neve vagy SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wifi jelszava</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wifi-csatorna</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Wifi módosítása</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Wifi mentése</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Fő port módosítása</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Belső port módosítása</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Wifi-csatorna módosítása</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Tű késleltetése</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Pontozó tű típusa</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Alaphelyzetbe jelölés előtt</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Alaphelyzetbe jelölés után</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motorok áram alatt</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Képernyőfelbontás</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Zárolt tulajdonságok szerkesztése</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Jelszó a feloldáshoz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X tengely max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y tengely max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X lépés/ford.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y lépés/ford.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X áttétel</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y áttétel</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X táv/ford.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y táv/ford.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>A gépbeállítások visszaállítása
 gyári értékekre</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Jelölési szöveg</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Vonalkód- / betűmagasság</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Betűköz</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Szélesség aránya</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Kör átmérője</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>A gép online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>A gép offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi visszaállítása</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Betűmagasság</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> hüvelyk</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Indítsa újra az alkalmazást a módosítások érvényesítéséhez.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Adjon meg új jelszót</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Üres karakterlánc</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Új jelszó megerősítése</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>A jelszavak nem egyeznek</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Jelszó beállítva</translation>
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
        <translation>A jelszó nem lehet üres.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>A jelszó nem lehet hosszabb %1 karakternél.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>A jelszó csak latin betűket, számjegyeket és jeleket tartalmazhat.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Erősítse meg újra a jelszót</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>A jelszavak nem egyeznek</translation>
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
        <translation>Hibás jelszó</translation>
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
        <translation>A Brivolte nem tud elindulni: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKÁCIÓ BE</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>NINCS KOMMUNIKÁCIÓ</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Új terv</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> hüvelyk</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X koord.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y koord.</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Szövegcímke</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric súgó</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Videó megjelenítése</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>A PDF kézikönyv megjelenítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric bevitel</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Szövegcímke</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson az előző blokk tulajdonságainak megtekintéséhez a blokkok sorrendje szerint.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson a következő blokk tulajdonságainak megtekintéséhez a blokkok sorrendje szerint.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;A kijelölt blokk X koordinátájának beállítása. Az értékek módosításával a tű elmozdul. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;A kijelölt blokk Y koordinátájának beállítása. Az értékek módosításával a tű elmozdul. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Határ bejárása</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson, hogy a gép körbejárja a kijelölt blokk határát.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson a tű egy lépéssel negatív Y irányba mozgatásához. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson a tű egy lépéssel negatív X irányba mozgatásához.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson ide a tű egy lépéssel pozitív X irányba mozgatásához. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kattintson ide a tű egy lépéssel pozitív Y irányba mozgatásához&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Lépésköz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ez állítja be a tű gombokkal való mozgatásának lépésközét. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Plusz X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Mínusz X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Plusz Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Mínusz Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> hüvelyk</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>A fej megáll a mozgási tartomány végén: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>A blokk túlnyúlik a mozgási tartományon: a fej csak a tartományon belüli részt járja be.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Gép tulajdonságai</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Hiba a gépbeállítások küldésekor.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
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
        <translation>Jelölési kód</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Betűmagasság</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Kör átmérője</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Rögzített pont</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Kezdőpont</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Kör középpontja</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Tájolás</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Körön kívül</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Körön belül</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Szélesség aránya</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Betűköz</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Kijelölt kód hozzáadása</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Kódok max. számjegye</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Számláló hozzáadása</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Méret választása</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (1. verzió)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (2. verzió)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (3. verzió)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (4. verzió)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (5. verzió)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (6. verzió)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (7. verzió)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (8. verzió)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (9. verzió)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (10. verzió)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (11. verzió)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (12. verzió)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (13. verzió)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (14. verzió)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (15. verzió)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (16. verzió)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (17. verzió)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (18. verzió)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (19. verzió)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (20. verzió)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (21. verzió)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (22. verzió)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (23. verzió)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (24. verzió)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (25. verzió)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (26. verzió)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (27. verzió)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (28. verzió)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (29. verzió)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (30. verzió)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (31. verzió)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (32. verzió)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (33. verzió)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (34. verzió)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (35. verzió)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (36. verzió)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (37. verzió)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (38. verzió)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (39. verzió)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (40. verzió)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hibajavítás</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (L szint)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (M szint)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (Q szint)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (H szint)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Négyzetes vonalkód</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Pontköz beállítása</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Vonalkód magassága</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Pontköz</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Speciális karakter hozzáadása</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Számjegyek</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Lépésköz</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Számláló értéke</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Nullázás típusa</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Nincs vagy számjegy alapú</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Záróérték elérve</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Naponta időpont szerint</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Naponta műszakonként</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Záróérték</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Nullázási érték</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Nullázás ideje</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> hüvelyk</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>A(z) %1 betűtípus nem olvasható be: a szöveg nem módosítható.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>A(z) %1 betűtípus nem tudja megrajzolni ezeket a karaktereket: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X pozíció</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y pozíció</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Hozzáadandó kód</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Különleges karakter kódja</translation>
    </message>
</context>
</TS>
