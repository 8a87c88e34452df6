<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>परिचय: </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>ऐप संस्करण</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>मशीन जुड़ी नहीं है</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>कुल मार्किंग संख्या</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>मशीन जुड़ी है</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>फ़र्मवेयर संस्करण# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>कुल मार्किंग संख्या = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>डिज़ाइन मशीन को नहीं भेजा जा सका।</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>लोगो फ़ाइल मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>लोगो फ़ाइल खोली या पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>लोगो फ़ाइल पढ़ने योग्य ड्राइंग नहीं है।</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>लोगो फ़ाइल कुछ नहीं बनाती।</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>ड्राइंग लोगो के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>लोगो सामान्य फ़ाइल नहीं है (यह फ़ोल्डर, डिवाइस या पाइप है)।</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>लोगो फ़ाइल खाली है।</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>लोगो फ़ाइल %1 MB से बड़ी है।</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>लोगो फ़ाइल बाइनरी DXF है; केवल टेक्स्ट DXF पढ़ा जाता है।</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>लोगो फ़ाइल में NUL बाइट हैं: यह टेक्स्ट DXF नहीं है।</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>लोगो फ़ाइल में एक पंक्ति DXF पंक्ति की सीमा से लंबी है।</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>सूची से डिज़ाइन चुनें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>वेक्टर फ़ाइलें (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>प्रिंट फ़ाइलें (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; PLT या DXF फ़ाइल नहीं है, इसलिए इसे नहीं जोड़ा गया।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; PRN फ़ाइल नहीं है, इसलिए इसे नहीं जोड़ा गया।</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; को %2 में कॉपी नहीं किया जा सका: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>स्थानांतरण के दौरान मशीन से संपर्क टूट गया।</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>मशीन से सीरियल संपर्क टूट गया: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>सीरियल पोर्ट पर आदेश नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>स्थानांतरण के दौरान मशीन ने उत्तर देना बंद कर दिया।</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>डिज़ाइन मशीन को भेजा जा रहा है</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>डिज़ाइन का एक भाग मशीन को नहीं भेजा जा सका।</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>मशीन की सेटिंग अधूरी पहुँचीं (%1 बाइट) और लागू नहीं की गईं।</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>डिज़ाइन प्राप्त किया जा रहा है।</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>मशीन बार-बार डिज़ाइन अनुरोध दोहराने को कहती रही; प्रयास छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>मशीन ने अंतिम भाग भेजे जाने से पहले ही डिज़ाइन की पुष्टि कर दी।</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>लॉग प्राप्त किया जा रहा है।</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>वाई-फ़ाई मॉड्यूल तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>अनुरोध वाई-फ़ाई मॉड्यूल को नहीं भेजा जा सका।</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>वाई-फ़ाई मॉड्यूल ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>वाई-फ़ाई मॉड्यूल का उत्तर बहुत लंबा है।</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>वाई-फ़ाई मॉड्यूल का उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>मशीन ने डिज़ाइन के एक भाग का समय पर उत्तर नहीं दिया।</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>सभी सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>सभी के लिए हाँ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>सभी के लिए नहीं(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>निरस्त करें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>छोड़ दें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>डिफ़ॉल्ट बहाल करें</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>टूलबार</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>ड्रॉ टूलबार</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>ड्रॉ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>संशोधित करें</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>मशीन</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>टेक्स्ट ब्लॉक जोड़ें</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>डिज़ाइन कार्य</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>डेटामैट्रिक्स बारकोड जोड़ें</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Quendaric परिचय</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>ब्लॉक मिटाएँ</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>डिज़ाइन का अनुकरण करें</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>क्यूआर बारकोड जोड़ें</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>डिज़ाइन मार्क करें</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>जॉगिंग</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>डिवाइस जोड़ें</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>वाई-फ़ाई खोजें</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>बारकोड प्रिंटर ब्लॉक डालें</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>डिज़ाइन कैनवास</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>स्टार्ट स्विच ब्लॉक डिज़ाइन में जोड़ा गया।</translation>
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
        <translation>लोगो %1 नहीं जोड़ा गया: केवल PLT और DXF फ़ाइलें उपयोग की जा सकती हैं।</translation>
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
        <translation>केवल PLT और DXF फ़ाइलें उपयोग की जा सकती हैं।</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>इसके टेक्स्ट में %1 अक्षरों को ग्लिफ़ चाहिए; मशीन अधिकतम 255 लेती है।</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>इसके ग्लिफ़ मशीन के लिए बहुत बड़े हैं।</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>इसका फ़ॉन्ट &quot;%1&quot; कोई अक्षर नहीं बनाता।</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>एक रूपरेखा में ऐसा बिंदु है जो संख्या नहीं है।</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>रूपरेखा का एक बिंदु (%1, %2) मशीन द्वारा ली जाने वाली %3 इकाइयों से बाहर है।</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>एक ग्लिफ़ में ऐसा बिंदु है जो संख्या नहीं है।</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>ग्लिफ़ का एक बिंदु (%1, %2) उस आकार से बाहर है जो मशीन एक अक्षर के लिए लेती है।</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>ब्लॉक %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>पढ़ने के लिए कोई डिज़ाइन नहीं है।</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>मशीन से आया डिज़ाइन अपनी लंबाई रखने के लिए बहुत छोटा है।</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>मशीन से आया डिज़ाइन %1 बाइट बताता है पर %2 पहुँचे।</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>मशीन से आया डिज़ाइन अपना हेडर रखने के लिए बहुत छोटा है।</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>मशीन से आए डिज़ाइन में कोई ब्लॉक नहीं है।</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>मशीन से आया डिज़ाइन अपने %1 ब्लॉकों के लिए बहुत छोटा है।</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>मशीन से आए डिज़ाइन का ब्लॉक %1 उसके बाहर इंगित करता है।</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>मशीन से आया डिज़ाइन क्षतिग्रस्त है: ब्लॉक %1, %2।</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>ब्लॉक %1: %2।</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>भेजने के लिए कोई डिज़ाइन नहीं है।</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>आरंभ वर्ष %1 मशीन के क्षेत्र (0 से 255) में नहीं आता।</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>डिज़ाइन में %1 ब्लॉक हैं; मशीन अधिकतम %2 लेती है।</translation>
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
        <translation>संवाद</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>टेक्स्ट लेबल</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>बटन</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte शुरू नहीं हो सकता: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>संचार चालू</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>कोई संचार नहीं</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>सूची से PLT फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>टेक्स्ट ब्लॉक कॉपी नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>एक डिज़ाइन में केवल एक बारकोड प्रिंटर हो सकता है: इस डिज़ाइन में पहले से एक है।</translation>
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
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>टेक्स्ट लेबल</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric सहायता</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>वीडियो दिखाएँ</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF मैनुअल दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric इनपुट</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>टेक्स्ट लेबल</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
</context>
</TS>
