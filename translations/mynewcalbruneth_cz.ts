<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>O aplikaci </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Verze aplikace</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Stroj není připojen</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Celkový počet značení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Stroj je připojen</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Verze firmwaru# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Celkový počet značení = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blok spínače startu byl přidán do návrhu.</translation>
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
        <translation>Ano</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Návrh byl uložen</translation>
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
        <translation>Návrh byl otevřen, ale:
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
        <translation>Potvrdit zavření aplikace</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Varování celkem: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Není žádný návrh.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Název návrhu není použitelný název souboru.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Návrh je příliš velký na to, aby se dal znovu otevřít.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Soubor není soubor návrhu, který program umí přečíst.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Návrh se nepodařilo uložit:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Otevírání návrhu %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Otevírání návrhu</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Načítání návrhu %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Návrh ze stroje se nepodařilo přečíst: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Návrh %1 ze stroje je zobrazen jako neuložený: návrh tohoto názvu již na tomto počítači je a zůstal beze změny.</translation>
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
        <translation>Návrh %1 v tomto zařízení neexistuje, místo něj byl otevřen nový návrh.</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Uložit nový návrh jako...</translation>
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
        <translation>Návrh se nepodařilo odeslat do stroje.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Není žádný návrh, do kterého číst.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Návrh ze stroje je příliš krátký, aby obsahoval svou délku.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Návrh ze stroje udává %1 bajtů, ale dorazilo %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Návrh ze stroje je příliš krátký, aby obsahoval svou hlavičku.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Návrh ze stroje neobsahuje žádné bloky.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Návrh ze stroje je příliš krátký pro svých %1 bloků.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Návrh ze stroje má blok %1, který ukazuje mimo něj.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Návrh ze stroje je poškozený: blok %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>jeho text má %1 znaků, které potřebují glyfy; stroj přijme nejvýše 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>jeho glyfy jsou pro stroj příliš velké.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>jeho písmo „%1“ nekreslí žádný znak.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Obrys má bod, který není číslo.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Bod obrysu (%1, %2) leží za hranicí %3 jednotek, které stroj přijme.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Glyf má bod, který není číslo.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Bod glyfu (%1, %2) leží za velikostí, kterou stroj přijme pro znak.</translation>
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
        <translation>Není žádný návrh k odeslání.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Počáteční rok %1 se nevejde do pole stroje (0 až 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Návrh má %1 bloků; stroj přijme nejvýše %2.</translation>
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
        <translation>Odesílání návrhu do stroje</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Část návrhu se nepodařilo odeslat do stroje.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Stroj potvrdil návrh dříve, než byla odeslána jeho poslední část.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Stroj stále žádal o opakování požadavku na návrh; vzdáno.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funkce návrhu</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Správa návrhů</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nový 
návrh</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Předchozí návrh</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Další návrh</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Otevřít &amp;&amp; synchronizovat</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Tyto návrhy se nepodařilo smazat:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Uložit návrh jako...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Návrh %1 se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Návrh nebyl duplikován:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Zadejte nový název tohoto návrhu.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Návrh nebyl přejmenován a ponechává si svůj soubor:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>příliš velký pro náhled</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Návrhy</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>načítání návrhu...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplikování návrhu %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Přejmenování návrhu %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Soubor loga neexistuje.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Soubor loga nelze otevřít ani přečíst.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Soubor loga není čitelný výkres.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Soubor loga nic nekreslí.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Výkres je pro logo příliš velký.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logo není obyčejný soubor (je to složka, zařízení nebo roura).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Soubor loga je prázdný.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Soubor loga je větší než %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Soubor loga je binární DXF; čte se jen textový DXF.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Soubor loga obsahuje bajty NUL: není to textový DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Soubor loga má řádek delší, než smí být řádek DXF.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Výkres je v rozvržení, ne v modelovém prostoru.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Soubor loga obsahuje kódované křivky (PE), které nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Sériový port %1 přeskočen: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Sériové spojení se strojem se přerušilo: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Příkaz nelze zapsat na sériový port.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Stroj neodpověděl do %1 s; spojení s ním je ukončeno.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Stroj po %1 s nepřijímal odeslané bajty; spojení s ním je ukončeno.</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Nelze se připojit ke stroji.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problém při odesílání nastavení stroje.</translation>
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
        <translation>šablonu tiskárny se nepodařilo přečíst</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>vyplněnou úlohu se nepodařilo uložit do složky Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>blok tiskárny čárových kódů nemá šablonu ani texty k vyplnění</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>blok tiskárny čárových kódů neuvádí žádnou tiskárnu</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>umístění tiskárny není port tiskárny</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>šablona neuvádí žádný textový blok návrhu</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>tiskárna nepřijala celou úlohu</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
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
        <translation>Čekat</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Přestat čekat a odpojit</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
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
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Vyberte návrh ze seznamu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Otevřít soubor PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Otevřít soubor PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektorové soubory (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Tiskové soubory (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>„%1“ není soubor PLT ani DXF, proto nebyl přidán.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>„%1“ není soubor PRN, proto nebyl přidán.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>„%1“ nelze zkopírovat do %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Spojení se strojem se během přenosu přerušilo.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Stroj přestal během přenosu odpovídat.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Nastavení stroje dorazilo neúplné (%1 bajtů) a nebylo použito.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Načítání návrhu.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Načítání záznamu.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Stroj neodpověděl včas na část návrhu.</translation>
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
        <translation>neodpověděl na dotaz na firmware</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>je obsazen nebo byl odepřen přístup (%1); může jej mít otevřený jiný program, nebo tento uživatel není ve skupině dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>je již otevřen (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>takové zařízení neexistuje (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>nepodařilo se jej otevřít (%1)</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano &amp;všem</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e všem</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Panel kreslení</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Přidat textový blok</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funkce návrhu</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Přidat kód Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>O aplikaci Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Smazat blok</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simulovat návrh</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Přidat kód QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Značit návrh</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Ruční posuv</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Připojit zařízení</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Hledat wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Vložit blok tiskárny štítků</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Plocha návrhu</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Návrh nebyl odeslán: stroj není připojen.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Návrh se nepodařilo synchronizovat se strojem.</translation>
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
        <translation>Opravdu chcete blok smazat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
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
        <translation>Modul wifi není dostupný.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Požadavek nelze odeslat modulu wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Modul wifi neodpověděl včas.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Odpověď modulu wifi je příliš dlouhá.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Odpověď modulu wifi nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Zadejte SSID Wi-Fi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID nejvýše 32 znaků</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Zadejte heslo Wi-Fi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Heslo musí mít více než 8 znaků</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Heslo nejvýše 32 znaků</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Opravdu chcete uložit do stroje nové SSID a heslo?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Obnovit Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Opravdu chcete změnit kanál Wi-Fi stroje?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Zadejte nové číslo hlavního portu pro komunikaci se strojem</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Zadejte nové číslo interního portu pro komunikaci se strojem</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Přenos údajů se nezdařil.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Modul Wi-Fi ještě přijímá poslední změnu.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logo %1 nebylo přidáno: lze použít jen soubory PLT a DXF.</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Předch.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Vybrat soubor PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Toto je vybraný soubor PRN</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Text umístění tiskárny:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Zadejte umístění tiskárny čárových kódů</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Obsah souboru PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Toto je obsah souboru PRN. Vyberte obsah, který se nahradí textem bloku</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Nastavení náhrad pro tiskárnu čárových kódů</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Text šablony</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Textový blok</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Přidat položku</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Přidat vybraný obsah ze souboru PRN jako položku do nastavení.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Odebrat položku</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Odebrat položku z nastavení</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Vyberte soubor PRN ze seznamu</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Nejprve vyberte část textu souboru PRN.</translation>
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
        <translation>Text nemůže být položkou: tato část souboru PRN není text v UTF-8, takže by se v ní text při tisku nikdy nenašel.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Soubor PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Texty šablony a bloky</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Vybraný text šablony</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Soubor PRN %1 nelze přečíst: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Lze použít jen soubory PLT a DXF.</translation>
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
        <translation>Popisek</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Tlačítko</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Vyberte soubor PLT ze seznamu</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Textový blok nelze zkopírovat.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Návrh může mít jen jednu tiskárnu štítků: tento návrh už ji má.</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Předch.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Úhel:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Souř. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Souř. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Vlastní velikost:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Poměr stran:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Výška loga:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Šířka loga:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Vyberte soubor PLT ze seznamu</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Stroj není připojen</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Rychlost značení</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Opakovat každé značení</translation>
    </message>
    <message>
        <source> times</source>
        <translation> krát</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Vzdálenost mezi body</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Číst návrh při připoj.</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Jednotky v palcích</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Použít jazyk telefonu</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Vybrat jazyk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindština</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Zjednodušená čínština</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradiční čínština</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norština</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovinština</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javánština</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Spojit mobil se strojem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Zobrazit pokročilá nastavení</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Nastavit výchozí hodnoty</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Typ spoj.</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Kabel USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Č. hlavního portu</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Č. interního portu</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Název Wi-Fi nebo SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Heslo Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Kanál Wi-Fi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Změnit Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Uložit Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Změnit hlavní port</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Změnit interní port</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Změnit kanál Wi-Fi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Zpoždění hrotu</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Typ bodového hrotu</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Do výchozí polohy před značením</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Do výchozí polohy po značení</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motory pod proudem</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Rozlišení obrazovky</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Upravit zamčené vlastnosti</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Heslo k odemčení</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Max. osa X</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Max. osa Y</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Kroky X/ot.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Kroky Y/ot.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Převod X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Převod Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Vzdál. X/ot.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Vzdál. Y/ot.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Obnovit nastavení stroje
 na tovární hodnoty</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Text značení</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Vybrat písmo</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Výška kódu / písma</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Mezery mezi znaky</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Měřítko šířky</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Průměr kružnice</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Stroj je online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Stroj je offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Obnovit Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Výška písma</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> palce</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Restartujte aplikaci, aby se změny projevily.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Zadejte nové heslo</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Prázdný řetězec</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Heslo bylo nastaveno</translation>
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
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Heslo nesmí být delší než %1 znaků.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Heslo smí obsahovat jen latinská písmena, číslice a znaky.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Potvrďte heslo znovu</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Hesla se neshodují</translation>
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
        <translation>Chybné heslo</translation>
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
        <translation>Brivolte nelze spustit: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMUNIKACE ZAPNUTA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>ŽÁDNÁ KOMUNIKACE</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nový návrh</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> palce</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Předch.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Souř. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Souř. Y</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Nápověda Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Zobrazit video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Zobrazit příručku PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Vstup Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Předch.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte pro zobrazení vlastností předchozího bloku podle pořadí bloků.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte pro zobrazení vlastností dalšího bloku podle pořadí bloků.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nastavte souřadnici X vybraného bloku. Změnou hodnot posunete hrot. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nastavte souřadnici Y vybraného bloku. Změnou hodnot posunete hrot. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Objet hranici</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte, aby stroj objel hranici vybraného bloku.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte pro posun hrotu o jeden krok v záporném směru Y. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte pro posun hrotu o jeden krok v záporném směru X.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte sem pro posun hrotu o jeden krok v kladném směru X. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klikněte sem pro posun hrotu o jeden krok v kladném směru Y&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Přírůstek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nastavuje jednotlivý krok pro posun hrotu pomocí tlačítek. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation> palce</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Hlava se zastaví na konci pojezdu: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blok přesahuje rozsah pojezdu: hlava objede jen část uvnitř něj.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Vlastnosti stroje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problém při odesílání nastavení stroje.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Předch.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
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
        <translation>Kód značení</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Vybrat písmo</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Výška písma</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Průměr kružnice</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Pevný bod</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Počáteční bod</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Střed kružnice</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Vně kružnice</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Uvnitř kružnice</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Měřítko šířky</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Mezery mezi znaky</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Přidat vybraný kód</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Max. číslic pro kódy</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Přidat čítač</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Zvolit velikost</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (verze 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (verze 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (verze 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (verze 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (verze 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (verze 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (verze 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (verze 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (verze 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (verze 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (verze 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (verze 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (verze 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (verze 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (verze 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (verze 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (verze 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (verze 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (verze 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (verze 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (verze 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (verze 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (verze 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (verze 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (verze 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (verze 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (verze 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (verze 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (verze 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (verze 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (verze 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (verze 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (verze 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (verze 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (verze 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (verze 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (verze 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (verze 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (verze 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (verze 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Oprava chyb</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (úroveň L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (úroveň M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (úroveň Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (úroveň H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Čtvercový čárový kód</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Upravit rozestup bodů</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Výška čárového kódu</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Rozestup bodů</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Přidat zvláštní znak</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Číslice</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Přírůstek</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Hodnota čítače</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Typ nulování</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Žádný nebo podle číslic</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Dosažena koncová hodnota</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Denně podle času</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Denně podle směn</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Koncová hodnota</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Hodnota nulování</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Čas nulování</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> palce</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Písmo %1 se nepodařilo přečíst: text nelze změnit.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Písmo %1 neumí vykreslit tyto znaky: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Kód k přidání</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Kód zvláštního znaku</translation>
    </message>
</context>
</TS>
