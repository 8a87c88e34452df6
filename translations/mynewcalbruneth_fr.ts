<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Machine non connectée</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Nombre total de marquages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Machine connectée</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Version du micrologiciel# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Nombre total de marquages = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloc d&apos;interrupteur de départ ajouté au dessin.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>Les compteurs de la machine sont arrivés incomplets (%1 octets) : ils n&apos;ont pas été pris en compte. Le design %2 garde les compteurs qu&apos;il avait, et ils sont relus dans la machine avant qu&apos;il ne soit envoyé, afin qu&apos;aucun numéro de série ne soit marqué deux fois.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>Les compteurs de la machine n&apos;ont pas pu être lus : elle n&apos;a pas répondu, ou la liaison a été perdue. Le design %1 reste affiché, et ses compteurs sont lus dans la machine avant qu&apos;il ne soit renvoyé, afin qu&apos;aucun numéro de série ne soit marqué deux fois.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>Le compteur de %1 est à %2 dans la machine, en retard sur la valeur %3 de ce design : la machine contient peut-être un autre design. Appuyez sur Oui pour garder les compteurs de ce design, ou sur Non pour prendre ceux de la machine.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Le dessin n&apos;a pas été envoyé : la machine est occupée par une autre commande. Synchronisez à nouveau.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Dessin enregistré</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>Le nom de fichier %1 ne peut pas servir de nom de dessin. Le dessin est affiché sous le nom « %2 » ; donnez-lui un nom lors de l’enregistrement.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>Le nom enregistré dans le fichier de dessin n’est pas un nom de dessin utilisable. Le dessin est affiché et enregistré sous le nom « %1 », le nom de son fichier.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>Le nom enregistré dans le fichier de dessin, « %1 », diffère du nom du fichier. Le dessin est affiché et enregistré sous le nom « %2 », le nom de son fichier.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Problème à l&apos;ouverture du dessin %1. 
Le dessin actuel reste ouvert.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Le dessin a été ouvert, mais :
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Le dessin actuel doit être synchronisé. Appuyez sur Oui pour abandonner les modifications et déconnecter la machine, ou sur Non pour synchroniser le dessin avec la machine puis déconnecter à nouveau.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Le dessin actuel doit être enregistré. Appuyez sur Oui pour abandonner les modifications et déconnecter la machine, ou sur Non pour synchroniser le dessin avec la machine puis déconnecter à nouveau.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Confirmer la fermeture de l&apos;application</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Avertissements au total : %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Il n&apos;y a aucun dessin.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Le nom du dessin n&apos;est pas un nom de fichier utilisable.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Le dessin est trop grand pour être rouvert.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Le fichier n&apos;est pas un fichier de dessin que le programme sait lire.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Le dessin n&apos;a pas pu être enregistré :
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Ouverture du dessin %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Ouverture d&apos;un dessin</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Lecture du dessin %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Le dessin de la machine n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>Le dessin de la machine s&apos;appelle « %1 », ce qui n&apos;est pas un simple nom de fichier. Rien n&apos;a été lu ni écrit.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Le dessin %1 de la machine est affiché non enregistré : un dessin de ce nom existe déjà sur cet ordinateur et a été conservé tel quel.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>Certains blocs avaient des problèmes. Les blocs en cause sont ignorés.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>Certains blocs avaient des problèmes. Les blocs en cause sont ignorés. ÉTEIGNEZ la machine. Attendez que l&apos;application se déconnecte de la machine. Puis redémarrez la machine. Quand le Wi-Fi est connecté, reconnectez la machine. Ne fermez pas l&apos;application pendant cette opération.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>La machine nomme son dessin « %1 », ce qui n&apos;est pas un simple nom de fichier. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Problème à l&apos;ouverture du dessin. 
Un nouveau dessin a été ouvert à la place.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Le dessin %1 n&apos;existe pas sur cet appareil ; un nouveau dessin a été ouvert à la place.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>Le journal de marquage n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Ces blocs sont hors de la fenêtre de marquage :
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>Le dessin n'a pas été lu depuis la machine : la machine est occupée par une autre commande. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>La machine n'a pas donné le nom de son dessin : elle n'a pas répondu. Le dessin affiché reste tel quel.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>Le dessin actuel a des modifications non enregistrées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Enregistrer le nouveau dessin sous...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Un dessin du même nom existe déjà. 
 Voulez-vous écraser le dessin ?</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Le dessin n&apos;a pas pu être envoyé à la machine.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Il n&apos;y a aucun dessin dans lequel lire.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Le dessin venu de la machine est trop court pour contenir sa longueur.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Le dessin venu de la machine annonce %1 octets, mais %2 sont arrivés.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Le dessin venu de la machine est trop court pour contenir son en-tête.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Le dessin venu de la machine ne contient aucun bloc.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Le dessin venu de la machine est trop court pour ses %1 blocs.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Le dessin venu de la machine a un bloc %1 qui pointe en dehors de lui.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Le dessin venu de la machine est endommagé : bloc %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>son texte a %1 caractères qui demandent des glyphes ; la machine en accepte au plus 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>ses glyphes sont trop grands pour la machine.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>sa police « %1 » ne dessine aucun caractère.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Un contour a un point qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Un point de contour (%1, %2) dépasse les %3 unités que la machine accepte.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Un glyphe a un point qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Un point de glyphe (%1, %2) dépasse la taille que la machine accepte pour un caractère.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Bloc %1 : %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Bloc %1 : %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Il n&apos;y a aucun dessin à envoyer.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>L&apos;année de départ %1 ne tient pas dans le champ de la machine (0 à 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>Le dessin n&apos;a aucun bloc que la machine marque.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Le dessin a %1 blocs ; la machine en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>Le dessin demande %1 octets ; la machine en accepte au plus %2. Utilisez des blocs moins nombreux ou plus simples.</translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Envoi du dessin à la machine</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Une partie du dessin n&apos;a pas pu être envoyée à la machine.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La machine a confirmé le dessin avant l&apos;envoi de sa dernière partie.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La machine demandait sans cesse de répéter la demande du dessin ; abandon.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Fonctions du dessin</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Gérer les dessins</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nouveau 
dessin</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Dessin précédent</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Dessin suivant</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Ouvrir &amp;&amp; synchroniser</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>Le dessin ne contient aucun bloc. Impossible d&apos;ouvrir le dessin.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Certains blocs sortent de la fenêtre de marquage. Ouvrez le dessin en mode hors ligne et corrigez-le.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Le dessin présente un problème inconnu. Ouvrez le dessin en mode hors ligne et recherchez les erreurs.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>Voulez-vous vraiment supprimer les dessins sélectionnés ? 
 Les dessins seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Ces dessins n&apos;ont pas pu être supprimés :
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Un dessin du même nom existe déjà. 
 Voulez-vous écraser le dessin ?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Enregistrer le dessin sous...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Le dessin %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Le dessin n&apos;a pas été dupliqué :
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Donnez un nouveau nom à ce dessin.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Le dessin n&apos;a pas été renommé et garde son fichier :
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Un seul</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>trop grand pour l’aperçu</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>Le dessin ne peut pas être envoyé à la machine.
%1
Ouvrez le dessin en mode hors ligne et corrigez-le.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>lecture du dessin...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplication du dessin %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Renommage du dessin %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Le fichier du logo n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Le fichier du logo ne peut pas être ouvert ni lu.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Le fichier du logo n&apos;est pas un dessin lisible.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Le fichier du logo ne dessine rien.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Le dessin est trop grand pour un logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Le logo n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Le fichier du logo est vide.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Le fichier du logo dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Le fichier du logo est un DXF binaire ; seul le DXF texte est lu.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Le fichier du logo contient des octets NUL : ce n&apos;est pas du DXF texte.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Le fichier du logo a une ligne plus longue qu&apos;une ligne DXF ne peut l&apos;être.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Le dessin est dans une présentation, pas dans l&apos;espace objet.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Le fichier du logo contient des lignes polygonales codées (PE) qui ne peuvent pas être lues.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Port série %1 ignoré : %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>La liaison série avec la machine a été perdue : %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Une commande n&apos;a pas pu être écrite sur le port série.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>La machine n&apos;a pas répondu en %1 s ; la liaison avec elle est fermée.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>La machine n&apos;a plus accepté les octets envoyés pendant %1 s ; la liaison avec elle est fermée.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>Le dessin actuel doit être synchronisé. Voulez-vous le synchroniser ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Impossible de se connecter à la machine.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problème lors de l&apos;envoi des réglages de la machine.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Cet appareil n&apos;est pas l&apos;appareil habituel pour communiquer avec la machine de marquage. Vous ne pouvez enregistrer aucune modification de cet appareil dans la machine.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Un défaut a été détecté sur le variateur de l&apos;axe Y. Cessez d&apos;utiliser la machine et consultez un technicien de maintenance.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Un défaut a été détecté sur le variateur de l&apos;axe X. Cessez d&apos;utiliser la machine et consultez un technicien de maintenance.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Marquage en cours. Patientez...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>La machine n'a pas envoyé ses réglages : elle n'a pas répondu. Cet ordinateur garde les réglages qu'il avait.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>Les réglages de la machine n'ont pas pu être demandés : la machine est occupée par une autre commande. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>le modèle d&apos;impression n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>le travail rempli n&apos;a pas pu être conservé dans le dossier Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>le bloc d&apos;imprimante d&apos;étiquettes n&apos;a pas de modèle ou pas de textes à insérer</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>le bloc d&apos;imprimante d&apos;étiquettes ne désigne aucune imprimante</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>l&apos;emplacement de l&apos;imprimante n&apos;est pas un port d&apos;imprimante</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>le modèle ne désigne aucun bloc de texte du dessin</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>l&apos;imprimante n&apos;a pas accepté tout le travail</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>L&apos;étiquette code-barres n&apos;a pas été imprimée : %1. Le marquage continue.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>La machine n&apos;a rien envoyé pendant %1 secondes au cours du marquage. Elle s&apos;est peut-être arrêtée. Vous pouvez continuer à attendre, ou cesser d&apos;attendre et déconnecter : les compteurs de ce design sont alors relus dans la machine avant qu&apos;il ne soit renvoyé.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Cesser d&apos;attendre et déconnecter</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>La machine n&apos;envoie plus rien depuis un moment pendant le marquage. Cesser d&apos;attendre, déconnecter et fermer ? Les compteurs du design sont relus dans la machine avant qu&apos;il ne soit renvoyé.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Vous avez cessé d&apos;attendre la machine, et elle a été déconnectée. Vérifiez la machine avant de marquer à nouveau. Les compteurs de %1 sont relus dans la machine avant que le design ne soit renvoyé, afin qu&apos;aucun numéro de série ne soit marqué deux fois.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Marquage arrêté : la machine n&apos;a rien envoyé pendant %1 secondes au cours du marquage. La machine a peut-être incrémenté ses compteurs ; ils seront lus avant le prochain marquage. Vérifiez la machine avant de marquer à nouveau.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Marquage arrêté : la machine n&apos;a rien envoyé pendant %1 secondes au cours du marquage. Vérifiez la machine avant de marquer à nouveau.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Marquage arrêté : l&apos;arrêt d&apos;urgence de la machine a été actionné. Aucun compteur n&apos;a avancé.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Le marquage s&apos;est terminé, mais la liaison avec la machine a été perdue avant que ses compteurs ne soient relus. Les compteurs de %1 sont relus dans la machine avant que le design ne soit renvoyé, afin qu&apos;aucun numéro de série ne soit marqué deux fois.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Marquage arrêté : la liaison avec la machine a été perdue au cours du marquage. La machine a peut-être incrémenté ses compteurs ; ils seront lus avant le prochain marquage.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Marquage arrêté : la liaison avec la machine a été perdue au cours du marquage.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Choisissez un dessin dans la liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Ouvrir un fichier PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Ouvrir un fichier PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Fichiers vectoriels (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Fichiers d&apos;impression (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>« %1 » n&apos;est pas un fichier PLT ou DXF, il n&apos;a donc pas été ajouté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>« %1 » n&apos;est pas un fichier PRN, il n&apos;a donc pas été ajouté.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Un fichier nommé « %1 » est déjà dans la liste. Rien n&apos;a été copié ; renommez le fichier pour l&apos;ajouter, ou choisissez celui de la liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>« %1 » n&apos;a pas pu être copié dans %2 : %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>La liaison avec la machine a été perdue pendant un transfert.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La machine a cessé de répondre pendant un transfert.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Les réglages de la machine sont arrivés incomplets (%1 octets) et n&apos;ont pas été appliqués.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Réception du dessin en cours.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Réception du journal en cours.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La machine n&apos;a pas répondu à temps à une partie du dessin.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>La machine indique une fenêtre de marquage de %1 x %2 mm, dans laquelle rien ne peut être marqué (ses réglages ont peut-être été effacés). Ses réglages n&apos;ont pas été repris : cet ordinateur garde la fenêtre de marquage de %3 x %4 mm. Ouvrez Propriétés de la machine pour envoyer une fenêtre de marquage à la machine.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>il n&apos;a pas répondu à la demande de version du firmware</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>il est occupé ou l&apos;accès a été refusé (%1) ; un autre programme l&apos;a peut-être ouvert, ou cet utilisateur n&apos;est pas dans le groupe dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>il est déjà ouvert (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>ce périphérique n&apos;existe pas (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>il n&apos;a pas pu être ouvert (%1)</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;on à tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Barre de dessin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Ajouter un bloc de texte</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Fonctions du dessin</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Ajouter un code Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>À propos de Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Effacer le bloc</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simuler le dessin</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Ajouter un code QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Marquer le dessin</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Déplacement manuel</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Connecter l&apos;appareil</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Chercher le wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Insérer un bloc d&apos;imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Zone du dessin</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Le dessin n&apos;a pas été envoyé : la machine n&apos;est pas connectée.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>Le dessin actuel contient un bloc code-barres. Ce bloc code-barres a un compteur. Un compteur ne fonctionne pas en mode autonome. Vous devez garder cet appareil connecté en permanence à la machine et lancer le marquage depuis l&apos;écran pour que le compteur fonctionne.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>Le dessin n&apos;a pas pu être synchronisé avec la machine. Certains blocs sortent de la fenêtre de marquage. Corrigez cela et synchronisez à nouveau.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>Le nouveau dessin n&apos;a pas pu être synchronisé avec la machine. Voulez-vous abandonner ce nouveau dessin et lire le dessin de la machine ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Le dessin n&apos;a pas pu être synchronisé avec la machine.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>Le dessin n&apos;a pas pu être synchronisé avec la machine. Le dessin présente un problème inconnu.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>Le dessin n&apos;a pas été envoyé : la machine est en train de marquer.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Le dessin n&apos;a pas été envoyé : la machine est occupée par une autre commande. Synchronisez à nouveau.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Le dessin présente un problème inconnu. Ouvrez le dessin en mode hors ligne et recherchez les erreurs.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Voulez-vous vraiment supprimer le bloc ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>« Untitled » est le nom des nouveaux dessins. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Un nom de dessin ne peut contenir ni / \ : * ? &quot; &lt; &gt; | ni caractères de contrôle, ni commencer par un point, ni être un nom de périphérique comme CON ou COM1.</translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Le module wifi est injoignable.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>La demande n&apos;a pas pu être envoyée au module wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Le module wifi n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>La réponse du module wifi est trop longue.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>La réponse du module wifi n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Saisissez le SSID du Wi-Fi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID de 32 caractères au plus</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Saisissez le mot de passe du Wi-Fi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Le mot de passe doit avoir plus de 8 caractères</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Mot de passe de 32 caractères au plus</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Voulez-vous vraiment enregistrer un nouveau SSID et un nouveau mot de passe dans la machine ?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Réinitialiser le Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>Voulez-vous vraiment rétablir le SSID et le mot de passe aux valeurs d&apos;usine ?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Voulez-vous vraiment changer le canal Wi-Fi de la machine ?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Indiquez le nouveau numéro du port principal de communication avec la machine</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Indiquez le nouveau numéro du port interne de communication avec la machine</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Échec du transfert des informations.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Transfert réussi. Redémarrez la machine pour appliquer les modifications</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Le module Wi-Fi reçoit encore la dernière modification.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Le logo %1 n&apos;a pas été ajouté : seuls les fichiers PLT et DXF peuvent être utilisés.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>Le logo %1 n&apos;a pas été ajouté. %2</translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Choisir un fichier PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Voici le fichier PRN choisi</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Emplacement de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Indiquez l&apos;emplacement de l&apos;imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Contenu du fichier PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Voici le contenu du fichier PRN. Sélectionnez le texte à remplacer par le texte du bloc</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Remplacements de l&apos;imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texte du modèle</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Bloc de texte</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Ajouter l&apos;entrée</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Ajouter aux réglages le texte sélectionné du fichier PRN comme entrée.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Retirer l&apos;entrée</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Retirer l&apos;entrée des réglages</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Choisissez un fichier PRN dans la liste</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Sélectionnez d&apos;abord une partie du texte du fichier PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>Le texte ne peut pas être une entrée : il contient « : » ou « ; », qui séparent les entrées dans les réglages. Sélectionnez une partie sans ces signes.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>Le texte ne peut pas être une entrée : il s&apos;étend sur plus d&apos;une ligne. Sélectionnez une partie sur une seule ligne.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Le texte ne peut pas être une entrée : cette partie du fichier PRN n&apos;est pas du texte UTF-8, le texte n&apos;y serait donc jamais trouvé à l&apos;impression.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Fichier PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Textes du modèle et blocs</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Texte du modèle sélectionné</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Le fichier PRN %1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Seuls les fichiers PLT et DXF peuvent être utilisés.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Choisissez un fichier PLT dans la liste</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Le bloc de texte n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Un dessin ne contient qu&apos;une imprimante d&apos;étiquettes : ce dessin en a déjà une.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>Le logo reste inchangé : %1 ne peut pas être utilisé. %2</translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Coord. X :</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Coord. Y :</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Taille libre :</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Hauteur du LOGO :</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Largeur du LOGO :</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Choisissez un fichier PLT dans la liste</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Machine non connectée</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Vitesse de marquage</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Répéter chaque marquage</translation>
    </message>
    <message>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Distance entre points</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Lire le dessin à la connexion</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Unités en pouces</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Langue du téléphone</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanais</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Verrouiller le mobile avec la machine</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Afficher les réglages avancés</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Type de liaison</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Câble USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>N° du port principal</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>N° du port interne</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Nom du Wi-Fi ou SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Mot de passe Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Canal Wi-Fi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Changer le Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Enregistrer le Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Changer le port principal</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Changer le port interne</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Changer le canal Wi-Fi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Délai du stylet</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Type de stylet à points</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Origine avant le marquage</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Origine après le marquage</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Moteurs alimentés</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Résolution de l&apos;écran</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Modifier les propriétés verrouillées</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Mot de passe de déverrouillage</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Axe X max.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Axe Y max.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Pas/tour X</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Pas/tour Y</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Réduction X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Réduction Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Dist./tour X</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Dist./tour Y</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Rétablir les réglages de la machine
 aux valeurs d&apos;usine</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Texte de marquage</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Hauteur code-barres / police</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Échelle de largeur</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diamètre du cercle</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Machine en ligne</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Machine hors ligne</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Réinitialiser le Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Hauteur de police</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pouces</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>%1 n&apos;a pas pu être écrit. La modification vaut jusqu&apos;à la fin du programme, mais elle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Redémarrez l&apos;application pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Mot de passe incorrect. Impossible d&apos;ouvrir le mode avancé.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Saisissez un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Texte vide</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Mot de passe défini</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Mot de passe incorrect. Impossible de modifier les propriétés avancées.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>Voulez-vous vraiment verrouiller ce mobile avec la machine de marquage ?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Saisissez un nouveau mot de passe pour déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Le mot de passe ne doit pas dépasser %1 caractères.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Le mot de passe ne peut contenir que des lettres latines, des chiffres et des signes.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Confirmez à nouveau le mot de passe</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Un problème est survenu lors de la lecture de l&apos;identifiant unique de ce mobile. Mettez à jour l&apos;application ou contactez le fabricant.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Cet appareil et la machine sont maintenant verrouillés l&apos;un avec l&apos;autre.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Saisissez le mot de passe pour déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Verrouillage de la machine supprimé. La machine n&apos;est maintenant verrouillée avec aucun mobile, tablette ou autre appareil. C&apos;est un ÉTAT DANGEREUX. Il est conseillé de verrouiller votre appareil actuel avec la machine.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte ne peut pas démarrer : %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMMUNICATION ACTIVE</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>AUCUNE COMMUNICATION</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nouveau dessin</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> pouces</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Coord. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Coord. Y</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Aide de Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Afficher la vidéo</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Afficher le manuel PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Saisie Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez pour voir les propriétés du bloc précédent dans l&apos;ordre des blocs.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez pour voir les propriétés du bloc suivant dans l&apos;ordre des blocs.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Définit la coordonnée X du bloc sélectionné. Modifiez les valeurs pour déplacer le stylet. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Définit la coordonnée Y du bloc sélectionné. Modifiez les valeurs pour déplacer le stylet. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Suivre le contour</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez pour que la machine suive le contour du bloc sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez pour déplacer le stylet d&apos;un pas dans le sens Y négatif. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez pour déplacer le stylet d&apos;un pas dans le sens X négatif.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez ici pour déplacer le stylet d&apos;un pas dans le sens X positif. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Cliquez ici pour déplacer le stylet d&apos;un pas dans le sens Y positif&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Définit le pas dont les boutons déplacent le stylet. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Moins X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Plus Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Moins Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pouces</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>La tête s&apos;arrête en fin de course : X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Le bloc dépasse la course : la tête ne suit que la partie qui s&apos;y trouve.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Propriétés de la machine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Marquage en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problème lors de l&apos;envoi des réglages de la machine.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>Code de marquage</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Hauteur de police</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diamètre du cercle</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Point fixe</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Point de départ</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Centre du cercle</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Hors du cercle</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Dans le cercle</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Échelle de largeur</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Ajouter le code</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Chiffres max. des codes</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Ajouter un compteur</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Choisir la taille</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Correction d&apos;erreurs</translation>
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
        <translation>Code carré</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Ajuster l&apos;espacement des points</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Hauteur du code-barres</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Espacement des points</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Caractère spécial</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Valeur du compteur</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Type de remise à zéro</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Aucune ou selon les chiffres</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Valeur d&apos;arrêt atteinte</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Chaque jour à heure fixe</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Chaque jour par équipe</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Valeur d&apos;arrêt</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valeur de remise à zéro</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Heure de remise à zéro</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pouces</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>La police %1 n&apos;a pas pu être lue : le texte ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>La police %1 ne peut pas dessiner ces caractères : %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Code à ajouter</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Code du caractère spécial</translation>
    </message>
</context>
</TS>
