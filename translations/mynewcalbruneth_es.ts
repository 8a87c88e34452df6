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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>No se pudo enviar el diseño a la máquina.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Se perdió la conexión con la máquina durante una transferencia.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Se perdió la conexión serie con la máquina: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>No se pudo escribir una orden en el puerto serie.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>La máquina dejó de responder durante una transferencia.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Enviando el diseño a la máquina</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>No se pudo enviar una parte del diseño a la máquina.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>La máquina pidió repetir la solicitud del diseño una y otra vez; se abandonó.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>La máquina confirmó el diseño antes de que se enviara su última parte.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Obteniendo el registro.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>La máquina no respondió a tiempo a una parte del diseño.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Bloque de interruptor de inicio añadido al diseño.</translation>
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
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Solo se pueden usar archivos PLT y DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
