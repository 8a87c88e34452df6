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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>स्टार्ट स्विच ब्लॉक डिज़ाइन में जोड़ा गया।</translation>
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
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>डिज़ाइन सफलतापूर्वक सहेजा गया</translation>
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
        <translation>डिज़ाइन खुल गया, लेकिन:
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
        <translation>एप्लिकेशन बंद करने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>कुल संदेश: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>कोई डिज़ाइन नहीं है।</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>डिज़ाइन का नाम फ़ाइल नाम के रूप में उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>डिज़ाइन इतना बड़ा है कि उसे दोबारा खोला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>यह फ़ाइल ऐसी डिज़ाइन फ़ाइल नहीं है जिसे प्रोग्राम पढ़ सके।</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>डिज़ाइन सहेजा नहीं जा सका:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>डिज़ाइन %1 खोला जा रहा है...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>डिज़ाइन खोला जा रहा है</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>डिज़ाइन %1 पढ़ा जा रहा है...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>मशीन से डिज़ाइन पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>मशीन से आया डिज़ाइन %1 बिना सहेजे दिखाया गया है: उस नाम का डिज़ाइन इस कंप्यूटर पर पहले से है और उसे जैसा था वैसा ही रखा गया।</translation>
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
        <translation>डिज़ाइन %1 इस उपकरण में मौजूद नहीं है, इसके बजाय नया डिज़ाइन खोला गया।</translation>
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
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>नया डिज़ाइन इस रूप में सहेजें...</translation>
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
        <translation>डिज़ाइन मशीन को नहीं भेजा जा सका।</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>डिज़ाइन मशीन को भेजा जा रहा है</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>डिज़ाइन का एक भाग मशीन को नहीं भेजा जा सका।</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>मशीन ने अंतिम भाग भेजे जाने से पहले ही डिज़ाइन की पुष्टि कर दी।</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>मशीन बार-बार डिज़ाइन अनुरोध दोहराने को कहती रही; प्रयास छोड़ दिया गया।</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>डिज़ाइन कार्य</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>डिज़ाइन प्रबंधित करें</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>नया 
डिज़ाइन</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>अनेक</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>पिछला डिज़ाइन</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>अगला डिज़ाइन</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>खोलें &amp;&amp; सिंक करें</translation>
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
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>ये डिज़ाइन हटाए नहीं जा सके:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>डिज़ाइन इस रूप में सहेजें...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>डिज़ाइन %1 पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>डिज़ाइन की प्रतिलिपि नहीं बनी:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>इस डिज़ाइन का नया नाम दें।</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>डिज़ाइन का नाम नहीं बदला गया और उसकी फ़ाइल वही रहती है:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>एकल</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>पूर्वावलोकन के लिए बहुत बड़ा</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>डिज़ाइन</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>डिज़ाइन पढ़ा जा रहा है...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>डिज़ाइन %1 की प्रतिलिपि बनाई जा रही है...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>डिज़ाइन %1 का नाम बदला जा रहा है...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>ड्राइंग मॉडल स्पेस में नहीं, लेआउट में है।</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>लोगो फ़ाइल की कोड की गई टूटी रेखाओं (PE) को पढ़ा नहीं जा सकता।</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>सीरियल पोर्ट %1 छोड़ा गया: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>मशीन से सीरियल संपर्क टूट गया: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>सीरियल पोर्ट पर आदेश नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>मशीन ने %1 सेकंड में उत्तर नहीं दिया; उससे कनेक्शन बंद कर दिया गया है।</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>मशीन ने %1 सेकंड तक भेजे गए बाइट नहीं लिए; उससे कनेक्शन बंद कर दिया गया है।</translation>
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
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>मशीन से जुड़ नहीं सका।</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>मशीन सेटअप भेजने में समस्या हुई।</translation>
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
        <translation>प्रिंटर टेम्पलेट पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>भरा हुआ कार्य सेटिंग्स फ़ोल्डर में रखा नहीं जा सका</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>बारकोड-प्रिंटर ब्लॉक में कोई टेम्पलेट या भरने के लिए कोई पाठ नहीं है</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>बारकोड-प्रिंटर ब्लॉक में कोई प्रिंटर नहीं दिया गया है</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>प्रिंटर का स्थान कोई प्रिंटर पोर्ट नहीं है</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>टेम्पलेट में डिज़ाइन का कोई पाठ ब्लॉक नहीं दिया गया है</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>प्रिंटर ने पूरा कार्य नहीं लिया</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>त्रुटि %1</translation>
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
        <translation>प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>प्रतीक्षा छोड़कर कनेक्शन काटें</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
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
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>स्थानांतरण के दौरान मशीन से संपर्क टूट गया।</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>स्थानांतरण के दौरान मशीन ने उत्तर देना बंद कर दिया।</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>लॉग प्राप्त किया जा रहा है।</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>मशीन ने डिज़ाइन के एक भाग का समय पर उत्तर नहीं दिया।</translation>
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
        <translation>इसने फ़र्मवेयर पूछताछ का उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>यह व्यस्त है या पहुँच अस्वीकार की गई (%1); हो सकता है किसी दूसरे प्रोग्राम ने इसे खोल रखा हो, या यह उपयोगकर्ता dialout समूह में नहीं है</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>यह पहले से खुला है (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>ऐसा कोई उपकरण नहीं है (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>इसे खोला नहीं जा सका (%1)</translation>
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
        <translation>डिवाइस कनेक्ट करें</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>डिज़ाइन नहीं भेजा गया: मशीन जुड़ी नहीं है।</translation>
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
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>डिज़ाइन मशीन के साथ सिंक नहीं हो सका।</translation>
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
        <translation>क्या आप सचमुच ब्लॉक हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>वाई-फ़ाई SSID दें</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID 32 वर्णों से अधिक नहीं</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>वाई-फ़ाई पासवर्ड दें</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>पासवर्ड 8 वर्णों से अधिक होना चाहिए</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>पासवर्ड 32 वर्णों से अधिक नहीं</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>क्या आप सचमुच मशीन में नया SSID और पासवर्ड सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>वाई-फ़ाई रीसेट करें</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>क्या आप सचमुच मशीन का वाई-फ़ाई चैनल बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>मशीन संचार का नया मुख्य पोर्ट नंबर दें</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>मशीन संचार का नया आंतरिक पोर्ट नंबर दें</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>विवरण स्थानांतरित करने में विफल।</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi मॉड्यूल अभी भी पिछला बदलाव ले रहा है।</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>यह चुनी गई PRN फ़ाइल है</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>प्रिंटर स्थान पाठ:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>बारकोड प्रिंटर का स्थान दें</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN फ़ाइल की सामग्री।</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>यह PRN फ़ाइल की सामग्री है। ब्लॉक पाठ से बदलने के लिए सामग्री चुनें</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>बारकोड प्रिंटर प्रतिस्थापन सेटिंग्स</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>टेम्पलेट पाठ</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>पाठ ब्लॉक</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>प्रविष्टि जोड़ें</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>PRN फ़ाइल से चुनी गई सामग्री को सेटिंग्स में प्रविष्टि के रूप में जोड़ें।</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>प्रविष्टि हटाएँ</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>प्रविष्टि को सेटिंग्स से हटाएँ</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>सूची से PRN फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>पहले PRN फ़ाइल के पाठ का कोई अंश चुनें।</translation>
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
        <translation>यह पाठ प्रविष्टि नहीं बन सकता: PRN फ़ाइल का वह भाग UTF-8 पाठ नहीं है, इसलिए प्रिंट करते समय पाठ उसमें कभी नहीं मिलेगा।</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN फ़ाइल</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>टेम्पलेट पाठ और ब्लॉक</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>चयनित टेम्पलेट पाठ</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>PRN फ़ाइल %1 पढ़ी नहीं जा सकती: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>कोण:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X निर्देशांक:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y निर्देशांक:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>कस्टम आकार:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>पक्षानुपात:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>लोगो ऊँचाई:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>लोगो चौड़ाई:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>सूची से PLT फ़ाइल चुनें</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>मशीन जुड़ी नहीं है</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>मार्किंग गति</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>हर मार्किंग दोहराएँ</translation>
    </message>
    <message>
        <source> times</source>
        <translation> बार</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>बिंदुओं के बीच दूरी</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>जुड़ने पर डिज़ाइन पढ़ें</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>इकाइयाँ इंच में</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>फ़ोन की भाषा उपयोग करें</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>हंगेरियन</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>स्वीडिश</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>वियतनामी</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>सरलीकृत चीनी</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>पारंपरिक चीनी</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>नॉर्वेजियन</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>स्लोवेनियाई</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>जावानीज़</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>मोबाइल को मशीन से लॉक करें</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक करें</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>उन्नत सेटिंग्स दिखाएँ</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>डिफ़ॉल्ट मान सेट करें</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>संचार प्रकार</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>वाई-फ़ाई </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB केबल</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>मुख्य पोर्ट सं.</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>आंतरिक पोर्ट सं.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>वाई-फ़ाई नाम या SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>वाई-फ़ाई पासवर्ड</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>वाई-फ़ाई चैनल</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>वाई-फ़ाई बदलें</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>वाई-फ़ाई सहेजें</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>मुख्य पोर्ट बदलें</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>आंतरिक पोर्ट बदलें</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>वाई-फ़ाई चैनल बदलें</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>स्टाइलस विलंब</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>बिंदुदार स्टाइलस प्रकार</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>मार्किंग से पहले होम</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>मार्किंग के बाद होम</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>मोटर चालू</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>स्क्रीन रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>लॉक किए गए गुण संपादित करें</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>अनलॉक करने का पासवर्ड</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X अक्ष अधिकतम</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y अक्ष अधिकतम</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X स्टेप/चक्कर</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y स्टेप/चक्कर</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X रिडक्शन अनुपात</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y रिडक्शन अनुपात</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X दूरी/चक्कर</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y दूरी/चक्कर</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>मशीन सेटिंग्स को
 फ़ैक्टरी मानों पर रीसेट करें</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>मार्किंग पाठ</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>फ़ॉन्ट चुनें</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>बारकोड / फ़ॉन्ट ऊँचाई</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>वर्णों में अंतराल</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>चौड़ाई पैमाना</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>वृत्त व्यास</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>मशीन ऑनलाइन है</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>मशीन ऑफ़लाइन है</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>वाई-फ़ाई रीसेट करें</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>फ़ॉन्ट ऊँचाई</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> इंच</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>बदलाव लागू करने के लिए कृपया एप्लिकेशन फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>पासवर्ड दें</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>नया पासवर्ड दें</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>खाली स्ट्रिंग</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>पासवर्ड सफलतापूर्वक सेट हुआ</translation>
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
        <translation>पासवर्ड खाली नहीं होना चाहिए।</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>पासवर्ड %1 वर्णों से लंबा नहीं होना चाहिए।</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>पासवर्ड में केवल लैटिन अक्षर, अंक और चिह्न हो सकते हैं।</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>पासवर्ड की फिर से पुष्टि करें</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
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
        <translation>गलत पासवर्ड</translation>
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
    <message>
        <source>New Design</source>
        <translation>नया डिज़ाइन</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> इंच</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> मिमी</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X निर्देशांक</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> मिमी</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y निर्देशांक</translation>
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
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;ब्लॉकों के क्रम के अनुसार पिछले ब्लॉक के गुण देखने के लिए क्लिक करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;ब्लॉकों के क्रम के अनुसार अगले ब्लॉक के गुण देखने के लिए क्लिक करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;चुने गए ब्लॉक का X निर्देशांक सेट करें। स्टाइलस चलाने के लिए मान बदलें। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;चुने गए ब्लॉक का Y निर्देशांक सेट करें। स्टाइलस चलाने के लिए मान बदलें। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>सीमा पर चलाएँ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;चुने गए ब्लॉक की सीमा पर मशीन चलाने के लिए क्लिक करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;स्टाइलस को ऋणात्मक Y दिशा में एक स्टेप चलाने के लिए क्लिक करें। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;स्टाइलस को ऋणात्मक X दिशा में एक स्टेप चलाने के लिए क्लिक करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;स्टाइलस को धनात्मक X दिशा में एक स्टेप चलाने के लिए यहाँ क्लिक करें। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;स्टाइलस को धनात्मक Y दिशा में एक स्टेप चलाने के लिए यहाँ क्लिक करें&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>वृद्धि</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;यह बटनों से स्टाइलस चलाने का एक स्टेप तय करता है। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0.1 मिमी</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 मिमी</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 मिमी</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>प्लस X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>माइनस X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>प्लस Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>माइनस Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> इंच</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> मिमी</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>हेड अपनी यात्रा-सीमा के अंत पर रुकता है: X %1%3, Y %2%3।</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>ब्लॉक यात्रा-सीमा से आगे जाता है: हेड केवल उसके भीतर का भाग ही ट्रेस करता है।</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>मशीन गुण</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>मशीन सेटअप भेजने में समस्या हुई।</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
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
        <translation>मार्किंग कोड</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>फ़ॉन्ट चुनें</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>फ़ॉन्ट ऊँचाई</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>कोण</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>वृत्त व्यास</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>निश्चित बिंदु</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>आरंभ बिंदु</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>वृत्त केंद्र</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>अभिविन्यास</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>वृत्त के बाहर</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>वृत्त के अंदर</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>चौड़ाई पैमाना</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>वर्णों में अंतराल</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>चुना गया कोड जोड़ें</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>कोड के लिए अधिकतम अंक</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>काउंटर जोड़ें</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>आकार चुनें</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (संस्करण 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (संस्करण 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (संस्करण 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (संस्करण 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (संस्करण 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (संस्करण 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (संस्करण 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (संस्करण 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (संस्करण 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (संस्करण 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (संस्करण 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (संस्करण 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (संस्करण 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (संस्करण 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (संस्करण 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (संस्करण 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (संस्करण 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (संस्करण 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (संस्करण 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (संस्करण 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (संस्करण 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (संस्करण 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (संस्करण 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (संस्करण 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (संस्करण 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (संस्करण 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (संस्करण 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (संस्करण 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (संस्करण 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (संस्करण 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (संस्करण 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (संस्करण 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (संस्करण 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (संस्करण 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (संस्करण 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (संस्करण 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (संस्करण 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (संस्करण 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (संस्करण 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (संस्करण 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>त्रुटि सुधार</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (स्तर L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (स्तर M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (स्तर Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (स्तर H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>वर्गाकार बारकोड</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>बिंदु अंतराल समायोजित करें</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>बारकोड ऊँचाई</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>बिंदु अंतराल</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>विशेष वर्ण जोड़ें</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>वृद्धि</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>काउंटर मान</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>रीसेट प्रकार</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>कोई नहीं या अंक आधारित</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>अंतिम मान पहुँच गया</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>दैनिक समय अनुसार</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>दैनिक शिफ़्ट अनुसार</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>अंतिम मान</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>रीसेट मान</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>रीसेट समय</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> इंच</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>फ़ॉन्ट %1 पढ़ा नहीं जा सका: पाठ बदला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>फ़ॉन्ट %1 ये वर्ण नहीं बना सकता: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X स्थिति</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y स्थिति</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>जोड़ने के लिए कोड</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>विशेष वर्ण कोड</translation>
    </message>
</context>
</TS>
