<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máquina no conectada</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Total de marcados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Máquina conectada</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Versión del firmware# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Total de marcados = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloque de interruptor de inicio añadido al diseño.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>Los contadores de la máquina llegaron incompletos (%1 bytes): no se tomaron. El diseño %2 conserva los contadores que tenía, y se vuelven a leer de la máquina antes de enviarlo, para que ningún número de serie se marque dos veces.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>No se pudieron leer los contadores de la máquina: no respondió o se perdió la conexión. El diseño %1 sigue en pantalla, y sus contadores se leen de la máquina antes de volver a enviarlo, para que ningún número de serie se marque dos veces.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>El contador de %1 en la máquina está en %2, por detrás del valor %3 de este diseño: puede que la máquina contenga otro diseño. Pulse Sí para conservar los contadores de este diseño, o No para tomar los de la máquina.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>El diseño no se envió: la máquina está ocupada con otra orden. Vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Diseño guardado correctamente</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>El nombre de archivo %1 no se puede usar como nombre de diseño. El diseño se muestra como «%2»; dele un nombre al guardarlo.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>El nombre guardado en el archivo de diseño no es un nombre de diseño válido. El diseño se muestra y se guarda como «%1», el nombre de su archivo.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>El nombre guardado en el archivo de diseño, «%1», no coincide con el nombre del archivo. El diseño se muestra y se guarda como «%2», el nombre de su archivo.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Problema al abrir el diseño %1. 
El diseño actual sigue abierto.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>El diseño se abrió, pero:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>El diseño actual debe sincronizarse. Pulse Sí para descartar los cambios y desconectar la máquina, o pulse No para sincronizar el diseño con la máquina y después desconectar de nuevo.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>El diseño actual debe guardarse. Pulse Sí para descartar los cambios y desconectar la máquina, o pulse No para sincronizar el diseño con la máquina y después desconectar de nuevo.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Confirmar cierre de la aplicación</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Avisos en total: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>No hay ningún diseño.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>El nombre del diseño no es un nombre de archivo utilizable.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>El diseño es demasiado grande para volver a abrirse.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>El archivo no es un archivo de diseño que el programa pueda leer.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>No se pudo guardar el diseño:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Abriendo el diseño %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Abrir un diseño</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Leyendo el diseño %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>No se pudo leer el diseño de la máquina: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>El diseño de la máquina se llama «%1», que no es un nombre de archivo simple. No se leyó ni se escribió nada.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>El diseño %1 de la máquina se muestra sin guardar: ya hay un diseño con ese nombre en este equipo y se ha conservado tal como está.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>Algunos bloques tenían problemas. Se omiten los bloques problemáticos.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>Algunos bloques tenían problemas. Se omiten los bloques problemáticos. APAGUE la máquina. Espere hasta que la aplicación se desconecte de la máquina. Después reinicie la máquina. Cuando el wifi esté conectado, vuelva a conectar la máquina. No cierre la aplicación durante este proceso.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>La máquina llama a su diseño «%1», que no es un nombre de archivo simple. No se abrió nada.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Problema al abrir el diseño. 
Se abrió un diseño nuevo en su lugar.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>El diseño %1 no existe en este dispositivo; se abrió un diseño nuevo en su lugar.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>No se pudo escribir el registro de marcado en %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Estos bloques quedan fuera de la ventana de marcado:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>El diseño no se leyó de la máquina: la máquina está ocupada con otro comando. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>La máquina no indicó el nombre de su diseño: no respondió. El diseño mostrado queda como está.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>El diseño actual tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Guardar diseño nuevo como...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Ya existe un diseño con el mismo nombre. 
 ¿Desea sobrescribir el diseño?</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>No se pudo enviar el diseño a la máquina.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>No hay ningún diseño en el que leer.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>El diseño de la máquina es demasiado corto para contener su longitud.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>El diseño de la máquina indica %1 bytes, pero llegaron %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>El diseño de la máquina es demasiado corto para contener su cabecera.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>El diseño de la máquina no contiene bloques.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>El diseño de la máquina es demasiado corto para sus %1 bloques.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>El diseño de la máquina tiene un bloque %1 que apunta fuera de él.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>El diseño de la máquina está dañado: bloque %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>su texto tiene %1 caracteres que necesitan glifos; la máquina admite como máximo 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>sus glifos son demasiado grandes para la máquina.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>su fuente «%1» no dibuja ningún carácter.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Un contorno tiene un punto que no es un número.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Un punto del contorno (%1, %2) está más allá de las %3 unidades que admite la máquina.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Un glifo tiene un punto que no es un número.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Un punto de glifo (%1, %2) está más allá del tamaño que la máquina admite para un carácter.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Bloque %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Bloque %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>No hay ningún diseño que enviar.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>El año inicial %1 no cabe en el campo de la máquina (0 a 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>El diseño no tiene ningún bloque que la máquina marque.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>El diseño tiene %1 bloques; la máquina admite como máximo %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>El diseño necesita %1 bytes; la máquina admite como máximo %2. Use menos bloques o bloques más sencillos.</translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Enviando el diseño a la máquina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>No se pudo enviar una parte del diseño a la máquina.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La máquina confirmó el diseño antes de que se enviara su última parte.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La máquina pidió repetir la solicitud del diseño una y otra vez; se abandonó.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funciones de diseño</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Gestionar diseños</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nuevo 
diseño</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Diseño anterior</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Diseño siguiente</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Abrir &amp;&amp; sincronizar</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>El diseño no tiene bloques. No se puede abrir el diseño.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Algunos bloques se salen de la ventana de marcado. Abra el diseño en modo sin conexión y corrija el diseño.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Hay un problema desconocido en el diseño. Abra el diseño en modo sin conexión y busque errores.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>¿Realmente desea eliminar los diseños seleccionados? 
 Los diseños se eliminarán de forma permanente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>No se pudieron eliminar estos diseños:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Ya existe un diseño con el mismo nombre. 
 ¿Desea sobrescribir el diseño?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Guardar diseño como...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>No se pudo leer el diseño %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>El diseño no se duplicó:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Indique un nombre nuevo para este diseño.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>El diseño no se renombró y conserva su archivo:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>demasiado grande para la vista previa</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>El diseño no se puede enviar a la máquina.
%1
Abra el diseño en modo sin conexión y corrija el diseño.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>leyendo el diseño...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Duplicando el diseño %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Renombrando el diseño %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>El archivo del logotipo no existe.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>El archivo del logotipo no se puede abrir ni leer.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>El archivo del logotipo no es un dibujo legible.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>El archivo del logotipo no dibuja nada.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>El dibujo es demasiado grande para un logotipo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>El logotipo no es un archivo normal (es una carpeta, un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>El archivo del logotipo está vacío.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>El archivo del logotipo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>El archivo del logotipo es un DXF binario; solo se lee DXF de texto.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>El archivo del logotipo contiene bytes NUL: no es DXF de texto.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>El archivo del logotipo tiene una línea más larga de lo que permite una línea DXF.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>El dibujo está en una presentación, no en el espacio modelo.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>El archivo del logotipo contiene líneas poligonales codificadas (PE) que no se pueden leer.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Puerto serie %1 omitido: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Se perdió la conexión serie con la máquina: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>No se pudo escribir una orden en el puerto serie.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>La máquina no respondió en %1 segundos; se ha cerrado la conexión con ella.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>La máquina dejó de aceptar los bytes enviados durante %1 segundos; se ha cerrado la conexión con ella.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>El diseño actual debe sincronizarse. ¿Desea sincronizarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>No se puede conectar con la máquina.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema al enviar la configuración de la máquina.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Este dispositivo no es el dispositivo habitual para comunicarse con la máquina de marcado. No puede guardar cambios desde este dispositivo en la máquina.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Se ha detectado un fallo en el controlador del eje Y. Deje de usar la máquina y consulte a un técnico de servicio.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Se ha detectado un fallo en el controlador del eje X. Deje de usar la máquina y consulte a un técnico de servicio.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Marcado en curso. Espere...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>La máquina no envió su configuración: no respondió. Este equipo conserva la configuración que tenía.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>No se pudo solicitar la configuración de la máquina: la máquina está ocupada con otro comando. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>no se pudo leer la plantilla de la impresora</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>no se pudo guardar el trabajo rellenado en la carpeta Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>el bloque de impresora de etiquetas no tiene plantilla o no tiene textos que rellenar</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>el bloque de impresora de etiquetas no indica ninguna impresora</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>la ubicación de la impresora no es un puerto de impresora</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>la plantilla no indica ningún bloque de texto del diseño</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>la impresora no aceptó el trabajo completo</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>La etiqueta de código de barras no se imprimió: %1. El marcado continúa.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>La máquina no ha respondido durante %1 segundos mientras marcaba. Puede que se haya detenido. Puede seguir esperando, o dejar de esperar y desconectar: los contadores de este diseño se leerán entonces de la máquina antes de volver a enviarlo.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Dejar de esperar y desconectar</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>La máquina lleva un rato sin responder mientras marca. ¿Dejar de esperar, desconectar y cerrar? Los contadores del diseño se leen de la máquina antes de volver a enviarlo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Dejó de esperar a la máquina y se desconectó. Revise la máquina antes de volver a marcar. Los contadores de %1 se leen de la máquina antes de volver a enviar el diseño, para que ningún número de serie se marque dos veces.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Marcado detenido: la máquina no respondió durante %1 segundos mientras marcaba. La máquina puede haber incrementado sus contadores; se leerán antes del próximo marcado. Revise la máquina antes de volver a marcar.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Marcado detenido: la máquina no respondió durante %1 segundos mientras marcaba. Revise la máquina antes de volver a marcar.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Marcado detenido: se pulsó la parada de emergencia de la máquina. No se avanzó ningún contador.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>El marcado se completó, pero se perdió la conexión con la máquina antes de volver a leer sus contadores. Los contadores de %1 se leen de la máquina antes de volver a enviar el diseño, para que ningún número de serie se marque dos veces.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Marcado detenido: se perdió la conexión con la máquina mientras marcaba. La máquina puede haber incrementado sus contadores; se leerán antes del próximo marcado.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Marcado detenido: se perdió la conexión con la máquina mientras marcaba.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Seleccione un diseño de la lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Abrir archivo PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Abrir archivo PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Archivos vectoriales (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Archivos de impresión (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>«%1» no es un archivo PLT ni DXF, así que no se añadió.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>«%1» no es un archivo PRN, así que no se añadió.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Ya hay un archivo llamado «%1» en la lista. No se copió nada; cambie el nombre del archivo para añadirlo o elija el de la lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>No se pudo copiar «%1» en %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Se perdió la conexión con la máquina durante una transferencia.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La máquina dejó de responder durante una transferencia.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Los ajustes de la máquina llegaron incompletos (%1 bytes) y no se aplicaron.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Obteniendo el diseño.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Obteniendo el registro.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La máquina no respondió a tiempo a una parte del diseño.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>La máquina indica una ventana de marcado de %1 x %2 mm, en la que no se puede marcar nada (puede que sus ajustes se hayan borrado). Sus ajustes no se han aceptado: este equipo conserva la ventana de marcado de %3 x %4 mm. Abra Propiedades de la máquina para enviar una ventana de marcado a la máquina.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>no respondió a la consulta del firmware</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>está ocupado o se denegó el acceso (%1); puede que otro programa lo tenga abierto o que este usuario no esté en el grupo dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>ya está abierto (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>no existe ese dispositivo (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>no se pudo abrir (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Barra de dibujo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Añadir bloque de texto</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funciones de diseño</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Añadir código Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Acerca de Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Borrar bloque</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simular diseño</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Añadir código QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Marcar diseño</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Desplazamiento manual</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Buscar wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Insertar bloque de impresora de etiquetas</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Lienzo del diseño</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>El diseño no se envió: la máquina no está conectada.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>El diseño actual tiene un bloque de código de barras. El bloque de código de barras tiene un contador. Un contador no funciona en modo autónomo. Debe mantener este dispositivo conectado a la máquina en todo momento y usar la orden de marcado desde la pantalla para que el contador funcione.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>No se pudo sincronizar el diseño con la máquina. Algunos bloques se salen de la ventana de marcado. Corrija esto y vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>No se pudo sincronizar el diseño nuevo con la máquina. ¿Desea descartar este diseño nuevo y leer el diseño de la máquina?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>No se pudo sincronizar el diseño con la máquina.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>No se pudo sincronizar el diseño con la máquina. Hay un problema desconocido en el diseño.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>El diseño no se envió: la máquina está marcando.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>El diseño no se envió: la máquina está ocupada con otra orden. Vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>Hay un problema desconocido en el diseño. Abra el diseño en modo sin conexión y busque errores.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>¿Realmente desea eliminar el bloque?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>«Untitled» es el nombre de los diseños nuevos. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Un nombre de diseño no puede contener / \ : * ? &quot; &lt; &gt; | ni caracteres de control, empezar por un punto ni ser un nombre de dispositivo como CON o COM1.</translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>No se pudo llegar al módulo wifi.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>No se pudo enviar la solicitud al módulo wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>El módulo wifi no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>La respuesta del módulo wifi es demasiado larga.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del módulo wifi.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Introduzca el SSID del wifi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID de 32 caracteres como máximo</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Introduzca la contraseña del wifi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>La contraseña debe tener más de 8 caracteres</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Contraseña de 32 caracteres como máximo</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>¿Seguro que desea guardar un SSID y una contraseña nuevos en la máquina?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Restablecer wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>¿Seguro que desea restablecer el SSID y la contraseña a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>¿Seguro que desea cambiar el canal de wifi de la máquina?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Indique el nuevo número de puerto principal para la comunicación con la máquina</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Indique el nuevo número de puerto interno para la comunicación con la máquina</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>No se pudieron transferir los datos.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Transferido correctamente. Reinicie la máquina para aplicar los cambios</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>El módulo Wi-Fi aún está recibiendo el último cambio.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>El logotipo %1 no se añadió: solo se pueden usar archivos PLT y DXF.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>El logotipo %1 no se añadió. %2</translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Seleccionar archivo PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Este es el archivo PRN seleccionado</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Ubicación de la impresora:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Indique la ubicación de la impresora de etiquetas</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Contenido del archivo PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Este es el contenido del archivo PRN. Seleccione el texto que se sustituirá por el texto del bloque</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Sustituciones de la impresora de etiquetas</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texto de plantilla</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Bloque de texto</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Añadir a la configuración el texto seleccionado del archivo PRN como entrada.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Quitar la entrada de la configuración</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Seleccione un archivo PRN de la lista</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Seleccione primero una parte del texto del archivo PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>El texto no puede ser una entrada: contiene «:» o «;», que separan las entradas en la configuración. Seleccione una parte sin ellos.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>El texto no puede ser una entrada: ocupa más de una línea. Seleccione una parte dentro de una sola línea.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>El texto no puede ser una entrada: esa parte del archivo PRN no es texto UTF-8, así que el texto nunca se encontraría en él al imprimir.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Archivo PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Textos de plantilla y bloques</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Texto de plantilla seleccionado</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo PRN %1: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Solo se pueden usar archivos PLT y DXF.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Botón</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Seleccione un archivo PLT de la lista</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>No se pudo copiar el bloque de texto.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Un diseño solo admite una impresora de etiquetas: este diseño ya tiene una.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>El logotipo no cambia: %1 no se puede usar. %2</translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Coord. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Coord. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Tamaño propio:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Alto del LOGO:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Ancho del LOGO:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Seleccione un archivo PLT de la lista</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máquina no conectada</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Velocidad de marcado</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Repetir cada marcado</translation>
    </message>
    <message>
        <source> times</source>
        <translation> veces</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Distancia entre puntos</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Leer diseño al conectar</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Unidades en pulgadas</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Usar idioma del teléfono</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Bloquear móvil con la máquina</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Mostrar configuración avanzada</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Cable USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Número de puerto principal</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Número de puerto interno</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Nombre de wifi o SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Contraseña de wifi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Canal de wifi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Cambiar wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Guardar wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Cambiar puerto principal</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Cambiar puerto interno</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Cambiar canal de wifi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Retardo del punzón</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Tipo de punzón de puntos</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Origen antes de marcar</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Origen después de marcar</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motores con corriente</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Resolución de pantalla</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Editar propiedades bloqueadas</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Contraseña para desbloquear</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Máx. eje X</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Máx. eje Y</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Pasos/rev. X</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Pasos/rev. Y</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Reducción X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Reducción Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Dist./rev. X</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Dist./rev. Y</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Restablecer la configuración de la máquina
 a los valores de fábrica</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Texto de marcado</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleccionar fuente</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Altura de código / fuente</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espaciado entre caracteres</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Escala de ancho</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diámetro del círculo</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Máquina en línea</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Máquina sin conexión</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Restablecer wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altura de fuente</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pulgadas</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>No se pudo escribir %1. El cambio se mantiene hasta que termine el programa, pero no se guarda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Reinicie la aplicación para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Contraseña incorrecta. No se puede abrir el modo avanzado.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Introduzca una contraseña nueva</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Texto vacío</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar contraseña nueva</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Contraseña establecida correctamente</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Contraseña incorrecta. No se pueden editar las propiedades avanzadas.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>¿Seguro que desea bloquear este móvil con la máquina de marcado?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Introduzca una contraseña nueva para desbloquear el dispositivo</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>La contraseña no puede tener más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>La contraseña solo puede contener letras latinas, dígitos y signos.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Confirme de nuevo la contraseña</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Hay un problema al obtener el identificador único de este móvil. Actualice la aplicación o póngase en contacto con el fabricante.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Este dispositivo y la máquina están ahora bloqueados entre sí.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Introduzca la contraseña para desbloquear el dispositivo</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Bloqueo de la máquina eliminado. Ahora la máquina no está bloqueada con ningún móvil, tableta ni otro dispositivo. Este es un ESTADO PELIGROSO. Se recomienda bloquear su dispositivo actual con la máquina.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte no puede iniciarse: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMUNICACIÓN ACTIVA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>SIN COMUNICACIÓN</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nuevo diseño</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> pulgadas</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Ayuda de Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Mostrar vídeo</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Mostrar el manual en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Entrada de Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse para ver las propiedades del bloque anterior según el orden de los bloques.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse para ver las propiedades del bloque siguiente según el orden de los bloques.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Establece la coordenada X del bloque seleccionado. Cambie los valores para mover el punzón. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Establece la coordenada Y del bloque seleccionado. Cambie los valores para mover el punzón. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Recorrer contorno</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse para que la máquina recorra el contorno del bloque seleccionado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse para mover el punzón un paso en la dirección Y negativa. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse para mover el punzón un paso en la dirección X negativa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse aquí para mover el punzón un paso en la dirección X positiva. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Pulse aquí para mover el punzón un paso en la dirección Y positiva&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Establece el paso con el que los botones mueven el punzón. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Más X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Menos X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Más Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Menos Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pulgadas</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>El cabezal se detiene al final de su recorrido: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>El bloque sobrepasa el recorrido: el cabezal solo recorre la parte que queda dentro.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Propiedades de la máquina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Marcado en curso. Espere.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problema al enviar la configuración de la máquina.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Código de marcado</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleccionar fuente</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Altura de fuente</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diámetro del círculo</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Punto fijo</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Punto inicial</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Centro del círculo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Fuera del círculo</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Dentro del círculo</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Escala de ancho</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Espaciado entre caracteres</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Añadir código</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Máx. dígitos de códigos</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Añadir contador</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Elegir tamaño</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (versión 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (versión 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (versión 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (versión 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (versión 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (versión 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (versión 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (versión 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (versión 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (versión 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (versión 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (versión 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (versión 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (versión 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (versión 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (versión 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (versión 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (versión 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (versión 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (versión 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (versión 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (versión 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (versión 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (versión 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (versión 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (versión 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (versión 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (versión 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (versión 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (versión 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (versión 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (versión 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (versión 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (versión 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (versión 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (versión 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (versión 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (versión 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (versión 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (versión 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (nivel L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (nivel M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (nivel Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (nivel H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Código cuadrado</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Ajustar espaciado de puntos</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Altura del código de barras</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Espaciado de puntos</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Añadir car. especial</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Valor del contador</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Tipo de reinicio</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Ninguno o por dígitos</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Valor final alcanzado</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Diario por hora</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Diario por turno</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valor de reinicio</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Hora de reinicio</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pulgadas</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>No se pudo leer la fuente %1: el texto no se puede cambiar.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>La fuente %1 no puede dibujar estos caracteres: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Código para añadir</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Código de carácter especial</translation>
    </message>
</context>
</TS>
