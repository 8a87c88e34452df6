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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>A tervet nem sikerült elküldeni a gépnek.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>A kapcsolat a géppel megszakadt egy átvitel közben.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>A soros kapcsolat a géppel megszakadt: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Egy parancsot nem sikerült a soros portra írni.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>A gép egy átvitel közben abbahagyta a válaszolást.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Terv küldése a gépnek</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>A terv egy részét nem sikerült elküldeni a gépnek.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>A gép újra meg újra a tervkérés megismétlését kérte; feladva.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>A gép visszaigazolta a tervet, mielőtt az utolsó része elküldésre került.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>A napló lekérése folyamatban.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>A gép nem válaszolt időben a terv egy részére.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Indítókapcsoló-blokk hozzáadva a tervhez.</translation>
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
        <translation>A(z) %1 logó nem lett hozzáadva: csak PLT- és DXF-fájlok használhatók.</translation>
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
        <translation>Csak PLT- és DXF-fájlok használhatók.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
