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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Le dessin n&apos;a pas pu être envoyé à la machine.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>La liaison avec la machine a été perdue pendant un transfert.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>La liaison série avec la machine a été perdue : %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Une commande n&apos;a pas pu être écrite sur le port série.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La machine a cessé de répondre pendant un transfert.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Envoi du dessin à la machine</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Une partie du dessin n&apos;a pas pu être envoyée à la machine.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La machine demandait sans cesse de répéter la demande du dessin ; abandon.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La machine a confirmé le dessin avant l&apos;envoi de sa dernière partie.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Réception du journal en cours.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La machine n&apos;a pas répondu à temps à une partie du dessin.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloc d&apos;interrupteur de départ ajouté au dessin.</translation>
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
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Seuls les fichiers PLT et DXF peuvent être utilisés.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
