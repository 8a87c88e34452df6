<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maschine nicht verbunden</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Gesamtzahl Markierungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maschine verbunden</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Firmware-Version# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Gesamtzahl Markierungen = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startschalter-Block zum Design hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>Die Zähler der Maschine kamen unvollständig an (%1 Bytes): Sie wurden nicht übernommen. Das Design %2 behält seine bisherigen Zähler, und sie werden erneut von der Maschine gelesen, bevor es gesendet wird, damit keine Seriennummer zweimal markiert wird.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>Die Zähler der Maschine konnten nicht gelesen werden: Sie hat nicht geantwortet, oder die Verbindung ging verloren. Das Design %1 bleibt angezeigt, und seine Zähler werden von der Maschine gelesen, bevor es erneut gesendet wird, damit keine Seriennummer zweimal markiert wird.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>Der Zähler von %1 steht in der Maschine auf %2, hinter dem Wert %3 dieses Designs: Die Maschine enthält möglicherweise ein anderes Design. Drücken Sie Ja, um die Zähler dieses Designs zu behalten, oder Nein, um die der Maschine zu übernehmen.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Das Design wurde nicht gesendet: Die Maschine ist mit einem anderen Befehl beschäftigt. Bitte synchronisieren Sie erneut.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Design erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>Der Dateiname %1 kann nicht als Designname verwendet werden. Das Design wird als „%2“ angezeigt; geben Sie ihm beim Speichern einen Namen.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>Der in der Designdatei gespeicherte Name ist kein verwendbarer Designname. Das Design wird als „%1“ angezeigt und gespeichert, dem Namen seiner Datei.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>Der in der Designdatei gespeicherte Name „%1“ weicht vom Dateinamen ab. Das Design wird als „%2“ angezeigt und gespeichert, dem Namen seiner Datei.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Problem beim Öffnen des Designs %1. 
Das aktuelle Design bleibt geöffnet.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Das Design wurde geöffnet, aber:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Das aktuelle Design muss synchronisiert werden. Drücken Sie Ja, um die Änderungen zu verwerfen und die Maschine zu trennen, oder Nein, um das Design mit der Maschine zu synchronisieren und dann erneut zu trennen.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Das aktuelle Design muss gespeichert werden. Drücken Sie Ja, um die Änderungen zu verwerfen und die Maschine zu trennen, oder Nein, um das Design mit der Maschine zu synchronisieren und dann erneut zu trennen.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Schließen der Anwendung bestätigen</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Warnungen insgesamt: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Es gibt kein Design.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Der Designname ist kein verwendbarer Dateiname.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Das Design ist zu groß, um wieder geöffnet zu werden.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Die Datei ist keine Designdatei, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Das Design konnte nicht gespeichert werden:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Design %1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Design öffnen</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Design %1 wird gelesen...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Das Design aus der Maschine konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>Das Design der Maschine heißt „%1“, was kein einfacher Dateiname ist. Es wurde nichts gelesen oder geschrieben.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Das Design %1 aus der Maschine wird ungespeichert angezeigt: Ein Design dieses Namens ist bereits auf diesem Computer und wurde unverändert behalten.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>Einige Blöcke hatten Probleme. Die fehlerhaften Blöcke werden übersprungen.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>Einige Blöcke hatten Probleme. Die fehlerhaften Blöcke werden übersprungen. Schalten Sie die Maschine AUS. Warten Sie, bis sich die App von der Maschine trennt. Starten Sie dann die Maschine neu. Wenn das WLAN verbunden ist, verbinden Sie die Maschine erneut. Beenden Sie die App während dieses Vorgangs nicht.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>Die Maschine nennt ihr Design „%1“, was kein einfacher Dateiname ist. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Problem beim Öffnen des Designs. 
Stattdessen wurde ein neues Design geöffnet.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Das Design %1 existiert auf diesem Gerät nicht, stattdessen wurde ein neues Design geöffnet.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>Das Markierprotokoll konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Diese Blöcke liegen außerhalb des Markierfensters:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>Das Design wurde nicht von der Maschine gelesen: Die Maschine ist mit einem anderen Befehl beschäftigt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>Die Maschine hat den Namen ihres Designs nicht genannt: Sie hat nicht geantwortet. Das angezeigte Design bleibt, wie es ist.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>Das aktuelle Design hat ungespeicherte Änderungen. Wollen Sie sie speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Neues Design speichern unter...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Ein Design mit gleichem Namen existiert bereits. 
 Wollen Sie das Design überschreiben?</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Das Design konnte nicht an die Maschine gesendet werden.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Es gibt kein Design, in das gelesen werden kann.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Das Design von der Maschine ist zu kurz, um seine Länge zu enthalten.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Das Design von der Maschine nennt %1 Bytes, aber %2 kamen an.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Das Design von der Maschine ist zu kurz, um seinen Kopf zu enthalten.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Das Design von der Maschine enthält keine Blöcke.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Das Design von der Maschine ist zu kurz für seine %1 Blöcke.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Das Design von der Maschine hat einen Block %1, der nach außerhalb zeigt.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Das Design von der Maschine ist beschädigt: Block %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>sein Text hat %1 Zeichen, die Glyphen brauchen; die Maschine nimmt höchstens 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>seine Glyphen sind für die Maschine zu groß.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>seine Schrift „%1“ zeichnet kein Zeichen.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Eine Kontur hat einen Punkt, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Ein Konturpunkt (%1, %2) liegt jenseits der %3 Einheiten, die die Maschine annehmen kann.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Eine Glyphe hat einen Punkt, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Ein Glyphenpunkt (%1, %2) liegt jenseits der Größe, die die Maschine für ein Zeichen annehmen kann.</translation>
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
        <translation>Es gibt kein Design zum Senden.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Das Startjahr %1 passt nicht in das Feld der Maschine (0 bis 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>Das Design hat keinen Block, den die Maschine markiert.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Das Design hat %1 Blöcke; die Maschine nimmt höchstens %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>Das Design braucht %1 Bytes; die Maschine nimmt höchstens %2. Verwenden Sie weniger oder einfachere Blöcke.</translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Design wird an die Maschine gesendet</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Ein Teilstück des Designs konnte nicht an die Maschine gesendet werden.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Die Maschine bestätigte das Design, bevor sein letztes Teilstück gesendet war.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Die Maschine verlangte immer wieder, die Designanfrage zu wiederholen; abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktionen</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Designs verwalten</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Neues 
Design</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Vorheriges Design</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Nächstes Design</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Öffnen &amp;&amp; Sync</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>Das Design enthält keine Blöcke. Das Design kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Einige Blöcke ragen aus dem Markierfenster heraus. Bitte öffnen Sie das Design im Offline-Modus und korrigieren Sie es.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Im Design besteht ein unbekanntes Problem. Bitte öffnen Sie das Design im Offline-Modus und prüfen Sie es auf Fehler.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>Wollen Sie die ausgewählten Designs wirklich löschen? 
 Die Designs werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Diese Designs konnten nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Ein Design mit gleichem Namen existiert bereits. 
 Wollen Sie das Design überschreiben?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Design speichern unter...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Das Design %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Das Design wurde nicht dupliziert:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Geben Sie einen neuen Namen für dieses Design ein.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Das Design wurde nicht umbenannt und behält seine Datei:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>zu groß für die Vorschau</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>Das Design kann nicht an die Maschine gesendet werden.
%1
Bitte öffnen Sie das Design im Offline-Modus und korrigieren Sie es.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>Design wird gelesen...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Design %1 wird dupliziert...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Design %1 wird umbenannt...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Die Logodatei existiert nicht.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Die Logodatei kann nicht geöffnet oder gelesen werden.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Die Logodatei ist keine lesbare Zeichnung.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Die Logodatei zeichnet nichts.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Die Zeichnung ist für ein Logo zu groß.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Das Logo ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Die Logodatei ist leer.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Die Logodatei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Die Logodatei ist ein binäres DXF; nur DXF-Text wird gelesen.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Die Logodatei enthält NUL-Bytes: Sie ist kein DXF-Text.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Die Logodatei hat eine Zeile, die länger ist, als eine DXF-Zeile sein darf.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Die Zeichnung liegt in einem Layout, nicht im Modellbereich.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Die Logodatei enthält codierte Linienzüge (PE), die nicht gelesen werden können.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Serielle Schnittstelle %1 übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Die serielle Verbindung zur Maschine ging verloren: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ein Befehl konnte nicht an die serielle Schnittstelle geschrieben werden.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Die Maschine hat nicht innerhalb von %1 s geantwortet; die Verbindung zu ihr wurde getrennt.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Die Maschine hat %1 s lang keine der gesendeten Bytes angenommen; die Verbindung zu ihr wurde getrennt.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>Das aktuelle Design muss synchronisiert werden. Wollen Sie es synchronisieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Keine Verbindung zur Maschine möglich.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem beim Senden der Maschineneinstellungen.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Dieses Gerät ist nicht das reguläre Gerät für die Kommunikation mit der Markiermaschine. Sie können von diesem Gerät keine Änderungen in der Maschine speichern.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Am Treiber der Y-Achse wurde ein Fehler erkannt. Verwenden Sie die Maschine nicht weiter und wenden Sie sich an einen Servicetechniker.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Am Treiber der X-Achse wurde ein Fehler erkannt. Verwenden Sie die Maschine nicht weiter und wenden Sie sich an einen Servicetechniker.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Markieren läuft. Bitte warten...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>Die Maschine hat ihre Einstellungen nicht gesendet: Sie hat nicht geantwortet. Dieser Computer behält die Einstellungen, die er hatte.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>Die Einstellungen der Maschine konnten nicht abgefragt werden: Die Maschine ist mit einem anderen Befehl beschäftigt. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>die Druckervorlage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>der ausgefüllte Auftrag konnte nicht im Ordner Settings abgelegt werden</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>der Etikettendrucker-Block hat keine Vorlage oder keine einzusetzenden Texte</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>der Etikettendrucker-Block nennt keinen Drucker</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>der Druckerort ist keine Druckerschnittstelle</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>die Vorlage nennt keinen Textblock des Designs</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>der Drucker hat nicht den ganzen Auftrag angenommen</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>Das Barcode-Etikett wurde nicht gedruckt: %1. Das Markieren geht weiter.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>Die Maschine hat während des Markierens %1 Sekunden lang nicht geantwortet. Sie ist möglicherweise stehen geblieben. Sie können weiter warten oder das Warten beenden und die Verbindung trennen: Die Zähler dieses Designs werden dann erneut von der Maschine gelesen, bevor es wieder gesendet wird.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Warten beenden und trennen</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>Die Maschine antwortet beim Markieren schon eine Weile nicht. Warten beenden, Verbindung trennen und schließen? Die Zähler des Designs werden erneut von der Maschine gelesen, bevor es wieder gesendet wird.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Sie haben das Warten auf die Maschine beendet, und die Verbindung wurde getrennt. Prüfen Sie die Maschine, bevor Sie erneut markieren. Die Zähler von %1 werden erneut von der Maschine gelesen, bevor das Design wieder gesendet wird, damit keine Seriennummer zweimal markiert wird.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Markieren beendet: Die Maschine hat während des Markierens %1 Sekunden lang nicht geantwortet. Die Maschine hat ihre Zähler möglicherweise weitergezählt; sie werden vor dem nächsten Markieren gelesen. Prüfen Sie die Maschine, bevor Sie erneut markieren.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Markieren beendet: Die Maschine hat während des Markierens %1 Sekunden lang nicht geantwortet. Prüfen Sie die Maschine, bevor Sie erneut markieren.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Markieren gestoppt: Der Not-Halt der Maschine wurde gedrückt. Kein Zähler wurde weitergezählt.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Das Markieren wurde abgeschlossen, aber die Verbindung zur Maschine ging verloren, bevor ihre Zähler wieder ausgelesen wurden. Die Zähler von %1 werden erneut von der Maschine gelesen, bevor das Design wieder gesendet wird, damit keine Seriennummer zweimal markiert wird.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Markieren gestoppt: Die Verbindung zur Maschine ging während des Markierens verloren. Die Maschine hat ihre Zähler möglicherweise weitergezählt; sie werden vor dem nächsten Markieren gelesen.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Markieren gestoppt: Die Verbindung zur Maschine ging während des Markierens verloren.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Design aus der Liste wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT-Datei öffnen</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN-Datei öffnen</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektordateien (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Druckdateien (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>„%1“ ist keine PLT- oder DXF-Datei und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>„%1“ ist keine PRN-Datei und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Eine Datei namens „%1“ ist bereits in der Liste. Es wurde nichts kopiert; benennen Sie die Datei um, um sie hinzuzufügen, oder wählen Sie die aufgeführte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>„%1“ konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Die Verbindung zur Maschine ging während einer Übertragung verloren.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Die Maschine hat während einer Übertragung aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Die Einstellungen der Maschine kamen unvollständig an (%1 Bytes) und wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Design wird abgerufen.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Protokoll wird abgerufen.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Die Maschine hat ein Teilstück des Designs nicht rechtzeitig beantwortet.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>Die Maschine meldet ein Markierfenster von %1 x %2 mm, in dem nichts markiert werden kann (ihre Einstellungen wurden möglicherweise gelöscht). Ihre Einstellungen wurden nicht übernommen: Dieser Computer behält das Markierfenster von %3 x %4 mm. Öffnen Sie die Maschineneigenschaften, um der Maschine ein Markierfenster zu senden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>es hat auf die Firmware-Abfrage nicht geantwortet</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>es ist belegt oder der Zugriff wurde verweigert (%1); ein anderes Programm hat es vielleicht geöffnet, oder dieser Benutzer ist nicht in der Gruppe dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>es ist bereits geöffnet (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>es gibt kein solches Gerät (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>es konnte nicht geöffnet werden (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Zeichenleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Textblock hinzufügen</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktionen</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrix-Code hinzufügen</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Über Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Block löschen</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Design simulieren</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR-Code hinzufügen</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Design markieren</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>WLAN suchen</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Etikettendrucker-Block einfügen</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designfläche</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Das Design wurde nicht gesendet: Die Maschine ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>Das aktuelle Design hat einen Barcode-Block. Der Barcode-Block hat einen Zähler. Ein Zähler funktioniert im Einzelbetrieb ohne Gerät nicht. Halten Sie dieses Gerät ständig mit der Maschine verbunden und starten Sie das Markieren vom Bildschirm aus, damit der Zähler funktioniert.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>Das Design konnte nicht mit der Maschine synchronisiert werden. Einige Blöcke ragen aus dem Markierfenster heraus. Bitte korrigieren Sie das und synchronisieren Sie erneut.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>Das neue Design konnte nicht mit der Maschine synchronisiert werden. Wollen Sie dieses neue Design verwerfen und das Design aus der Maschine lesen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Das Design konnte nicht mit der Maschine synchronisiert werden.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>Das Design konnte nicht mit der Maschine synchronisiert werden. Mit dem Design besteht ein unbekanntes Problem.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>Das Design wurde nicht gesendet: Die Maschine markiert gerade.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Das Design wurde nicht gesendet: Die Maschine ist mit einem anderen Befehl beschäftigt. Bitte synchronisieren Sie erneut.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Im Design besteht ein unbekanntes Problem. Bitte öffnen Sie das Design im Offline-Modus und prüfen Sie es auf Fehler.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Wollen Sie den Block wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>„Untitled“ ist der Name neuer Designs. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Ein Designname darf weder / \ : * ? &quot; &lt; &gt; | noch Steuerzeichen enthalten, nicht mit einem Punkt beginnen und kein Gerätename wie CON oder COM1 sein.</translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Das WLAN-Modul war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Die Anfrage konnte nicht an das WLAN-Modul gesendet werden.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Das WLAN-Modul hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Die Antwort des WLAN-Moduls ist zu lang.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Die Antwort des WLAN-Moduls konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Geben Sie die WLAN-SSID ein</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID höchstens 32 Zeichen</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Geben Sie das WLAN-Passwort ein</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Das Passwort muss mehr als 8 Zeichen haben</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Passwort höchstens 32 Zeichen</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Wollen Sie wirklich eine neue SSID und ein neues Passwort in der Maschine speichern?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>WLAN zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>Wollen Sie SSID und Passwort wirklich auf die Werkswerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Wollen Sie den WLAN-Kanal der Maschine wirklich ändern?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Geben Sie die neue Hauptport-Nummer für die Maschinenkommunikation ein</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Geben Sie die neue interne Port-Nummer für die Maschinenkommunikation ein</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Übertragung der Angaben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Erfolgreich übertragen. Starten Sie die Maschine neu, damit die Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Das WLAN-Modul übernimmt noch die letzte Änderung.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Das Logo %1 wurde nicht hinzugefügt: Nur PLT- und DXF-Dateien können verwendet werden.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>Das Logo %1 wurde nicht hinzugefügt. %2</translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN-Datei auswählen</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Dies ist die ausgewählte PRN-Datei</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Druckerort:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Geben Sie den Ort des Etikettendruckers an</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Inhalt der PRN-Datei.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Dies ist der Inhalt der PRN-Datei. Wählen Sie den Text, der durch Blocktext ersetzt werden soll</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Ersetzungen für den Etikettendrucker</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Vorlagentext</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Textblock</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Den ausgewählten Text der PRN-Datei als Eintrag zu den Einstellungen hinzufügen.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Den Eintrag aus den Einstellungen entfernen</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>PRN-Datei aus der Liste wählen</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Wählen Sie zuerst einen Teil des Textes der PRN-Datei aus.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>Der Text kann kein Eintrag sein: Er enthält „:“ oder „;“, die die Einträge in den Einstellungen trennen. Wählen Sie einen Teil ohne diese Zeichen.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>Der Text kann kein Eintrag sein: Er erstreckt sich über mehr als eine Zeile. Wählen Sie einen Teil innerhalb einer Zeile.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Der Text kann kein Eintrag sein: Dieser Teil der PRN-Datei ist kein UTF-8-Text, daher würde der Text beim Drucken nie darin gefunden.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN-Datei</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Vorlagentexte und Blöcke</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Ausgewählter Vorlagentext</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Die PRN-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Nur PLT- und DXF-Dateien können verwendet werden.</translation>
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
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>PLT-Datei aus der Liste wählen</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Der Textblock konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Ein Design enthält nur einen Etikettendrucker: Dieses Design hat schon einen.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>Das Logo bleibt unverändert: %1 kann nicht verwendet werden. %2</translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X-Koord.:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y-Koord.:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Eigene Größe:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>LOGO-Höhe:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>LOGO-Breite:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>PLT-Datei aus der Liste wählen</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maschine nicht verbunden</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Markiergeschwindigkeit</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Jede Markierung wiederholen</translation>
    </message>
    <message>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Punktabstand</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Design beim Verbinden lesen</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Einheit Zoll</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Telefonsprache verwenden</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Mobilgerät mit Maschine sperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Erweiterte Einstellungen zeigen</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Standardwerte setzen</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>WLAN </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB-Kabel</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Hauptport-Nr.</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Interne Port-Nr.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>WLAN-Name oder SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>WLAN-Passwort</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>WLAN-Kanal</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>WLAN ändern</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>WLAN speichern</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Hauptport ändern</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Internen Port ändern</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>WLAN-Kanal ändern</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Nadelverzögerung</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Nadeltyp Punkt</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Referenzfahrt vor dem Markieren</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Referenzfahrt nach dem Markieren</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motoren bestromt</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Bildschirmauflösung</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Gesperrte Eigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Passwort zum Entsperren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X-Achse max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y-Achse max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X Schritte/Umdr.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y Schritte/Umdr.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X Untersetzung</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y Untersetzung</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X Weg/Umdr.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y Weg/Umdr.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Maschineneinstellungen auf
 Werkswerte zurücksetzen</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Markiertext</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Barcode-/Schrifthöhe</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breitenfaktor</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Kreisdurchmesser</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Maschine ist online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Maschine ist offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>WLAN zurücksetzen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>%1 konnte nicht geschrieben werden. Die Änderung gilt bis zum Programmende, wird aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Bitte starten Sie die Anwendung neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Falsches Passwort. Der erweiterte Modus kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Geben Sie ein neues Passwort ein</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Leere Eingabe</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Passwort erfolgreich gesetzt</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Falsches Passwort. Die erweiterten Eigenschaften können nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>Wollen Sie dieses Mobilgerät wirklich mit der Markiermaschine sperren?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Geben Sie ein neues Passwort zum Entsperren des Geräts ein</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Das Passwort darf nicht länger als %1 Zeichen sein.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Das Passwort darf nur lateinische Buchstaben, Ziffern und Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Bestätigen Sie das Passwort erneut</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Beim Abrufen der eindeutigen ID dieses Mobilgeräts ist ein Problem aufgetreten. Bitte aktualisieren Sie die Anwendung oder wenden Sie sich an den Hersteller.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Dieses Gerät und die Maschine sind jetzt miteinander gesperrt.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Geben Sie das Passwort zum Entsperren des Geräts ein</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Maschinensperre aufgehoben. Die Maschine ist jetzt mit keinem Mobilgerät, Tablet oder anderen Gerät gesperrt. Dies ist ein GEFÄHRLICHER ZUSTAND. Sperren Sie Ihr aktuelles Gerät mit der Maschine.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKATION AN</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>KEINE KOMMUNIKATION</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Neues Design</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> Zoll</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X-Koord.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y-Koord.</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric Hilfe</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Video zeigen</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF-Handbuch zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric Eingabe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicken, um die Eigenschaften des vorherigen Blocks in der Blockreihenfolge zu sehen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicken, um die Eigenschaften des nächsten Blocks in der Blockreihenfolge zu sehen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Legt die X-Koordinate des ausgewählten Blocks fest. Ändern Sie die Werte, um die Nadel zu bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Legt die Y-Koordinate des ausgewählten Blocks fest. Ändern Sie die Werte, um die Nadel zu bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Umriss abfahren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicken, damit die Maschine den Umriss des ausgewählten Blocks abfährt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicken, um die Nadel um einen Schritt in negativer Y-Richtung zu bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Klicken, um die Nadel um einen Schritt in negativer X-Richtung zu bewegen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Hier klicken, um die Nadel um einen Schritt in positiver X-Richtung zu bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Hier klicken, um die Nadel um einen Schritt in positiver Y-Richtung zu bewegen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Legt den einzelnen Schritt fest, um den die Tasten die Nadel bewegen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation> Zoll</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Der Kopf hält am Ende seines Verfahrwegs an: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Der Block reicht über den Verfahrweg hinaus: Der Kopf fährt nur den Teil innerhalb davon ab.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Maschineneigenschaften</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Markieren läuft. Bitte warten.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem beim Senden der Maschineneinstellungen.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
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
        <translation>Markiercode</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Kreisdurchmesser</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Fixpunkt</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Kreismittelpunkt</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Außerhalb Kreis</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Innerhalb Kreis</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Breitenfaktor</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Gewählten Code einfügen</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Max. Stellen für Codes</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Zähler einfügen</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (Version 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (Version 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (Version 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (Version 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (Version 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (Version 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (Version 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (Version 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (Version 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (Version 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (Version 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (Version 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (Version 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (Version 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (Version 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (Version 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (Version 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (Version 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (Version 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (Version 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (Version 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (Version 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (Version 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (Version 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (Version 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (Version 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (Version 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (Version 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (Version 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (Version 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (Version 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (Version 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (Version 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (Version 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (Version 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (Version 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (Version 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (Version 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (Version 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (Version 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (Stufe L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (Stufe M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (Stufe Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (Stufe H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Quadratischer Barcode</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Punktabstand anpassen</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Barcode-Höhe</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Punktabstand</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Zählerwert</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Rücksetzart</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Keine oder nach Stellen</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Stoppwert erreicht</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Täglich nach Uhrzeit</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Täglich nach Schicht</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Stoppwert</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Rücksetzwert</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Rücksetzzeit</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Die Schrift %1 konnte nicht gelesen werden: Der Text kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Die Schrift %1 kann diese Zeichen nicht darstellen: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Hinzuzufügender Code</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Code des Sonderzeichens</translation>
    </message>
</context>
</TS>
