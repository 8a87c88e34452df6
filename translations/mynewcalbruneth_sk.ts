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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Načrta ni bilo mogoče poslati stroju.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Povezava s strojem se je med prenosom prekinila.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Serijska povezava s strojem se je prekinila: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ukaza ni bilo mogoče zapisati na serijska vrata.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Stroj je med prenosom nehal odgovarjati.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Pošiljanje načrta stroju</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Dela načrta ni bilo mogoče poslati stroju.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Stroj je znova in znova zahteval ponovitev zahteve za načrt; opuščeno.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Stroj je potrdil načrt, preden je bil poslan njegov zadnji del.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Pridobivanje dnevnika.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Stroj ni pravočasno odgovoril na del načrta.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blok stikala za zagon je dodan v načrt.</translation>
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
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Uporabiti je mogoče le datoteke PLT in DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
