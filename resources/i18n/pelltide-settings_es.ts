<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Todo lo demás que contiene el archivo, para que al editarlo aquí no se pierda nada. Una fila desactivada en el archivo aparece vacía: si le das un valor, al guardar se activa; si borras el valor, al guardar se vuelve a comentar.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>inactivo (sugiere %1)</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 no es ejecutable.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 no está en %2.</translation>
    </message>
</context>
<context>
    <name>AspectControl</name>
    <message>
        <source>Match the window</source>
        <translation>Igual que la ventana</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>ancho : alto</translation>
    </message>
</context>
<context>
    <name>AudioPage</name>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Los volúmenes de la música, los efectos y los comentarios son ajustes del propio juego: se cambian en su pantalla de opciones, no aquí.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
</context>
<context>
    <name>BindingWidgets</name>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ControllerPage</name>
    <message>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Elige qué botón de tu mando corresponde a cada botón de GameCube.</translation>
    </message>
    <message>
        <source>The drop-downs name the buttons as your controller prints them when
SDL knows its make, and by their places otherwise. The file stores
SDL&apos;s names, which are places: `a` is the bottom face button on every
pad, whatever is printed on it.

Press… beside a drop-down takes the button from your own controller:
click it, then press the button within five seconds, and SDL&apos;s name
for it is chosen. Escape or a click elsewhere cancels.

The drawing shows what the game will see of the controller you last
used, with the settings on this page as they stand: a stick inside
the dead zone stays grey, a trigger counts as pressed past its line,
and each GameCube button lights up while the button bound to it is
held.</source>
        <translation>Las listas nombran los botones como los lleva impresos tu mando cuando
SDL conoce su fabricante, y por su posición en otro caso. El archivo
guarda los nombres de SDL, que son posiciones: `a` es el botón frontal
inferior de cualquier mando, lleve impreso lo que lleve.

«Pulsar…», junto a cada lista, toma el botón de tu propio mando: haz
clic en él y pulsa el botón que quieras antes de cinco segundos, y se
elegirá el nombre que le da SDL. Esc o un clic en otro sitio lo cancela.

El dibujo muestra lo que el juego verá del último mando que has usado,
con los ajustes de esta página tal como están: una palanca dentro de la
zona muerta se queda en gris, un gatillo cuenta como pulsado al pasar
su línea, y cada botón de GameCube se ilumina mientras mantengas pulsado
el botón asignado a él.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Palancas y gatillos</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Restablecer mando</translation>
    </message>
</context>
<context>
    <name>DataPathControl</name>
    <message>
        <source>Found automatically</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Imagen de disco…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Jugar directamente desde tu imagen de disco.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Usar una carpeta con archivos ya extraídos del disco.</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>Imágenes de disco de GameCube (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Imagen ISO o GCM, también NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>ISO comprimida (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose your Pelltide disc image</source>
        <translation>Elegir la imagen de disco de Pelltide</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Elegir la carpeta con los archivos del juego</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>Es una carpeta, no una imagen de disco.</translation>
    </message>
    <message>
        <source>That is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>No se pudo leer la imagen más allá de su cabecera.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Es una imagen de disco legible, pero de otro juego (%1).</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 ya existe. La extracción solo escribe en una carpeta nueva.</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>La imagen termina antes del final de %1. Está truncada o dañada.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>La imagen contiene un archivo llamado «%1» que no se puede escribir de forma segura. Ninguna copia de este juego lo tiene: la imagen está dañada o ha sido modificada.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>No hay suficiente espacio libre en esa ubicación: los archivos del juego necesitan %1 MB y la unidad tiene %2 MB libres.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running.</source>
        <translation>Ya hay otra extracción en curso en %1.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>No se pudieron mover los archivos extraídos a %1.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>La cabecera de la imagen describe un programa mucho más grande que el de este juego. Está dañada.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <extracomment>%1 is the path of the image.</extracomment>
        <translation>No se pudo abrir el archivo:
  %1
Comprueba la ruta y que el archivo se pueda leer.</translation>
    </message>
    <message>
        <source>That file is too small to be a disc image.</source>
        <translation>El archivo es demasiado pequeño para ser una imagen de disco.</translation>
    </message>
    <message>
        <source>That is a Wii disc image. Pelltide is a GameCube game, the disc this needs has a code beginning Z7W.</source>
        <translation>Es una imagen de disco de Wii. Pelltide es un juego de GameCube: el disco que necesita tiene un código que empieza por Z7W.</translation>
    </message>
    <message>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Este archivo no es una imagen de disco que este port reconozca.
Lee .iso y .gcm (una imagen de disco normal, procesada con NKit o no), .ciso y .gcz. Reconoce .rvz y .wia e indica que hay que convertirlos; de cualquier otro archivo no conoce la cabecera.</translation>
    </message>
    <message>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>No se pudo leer la imagen más allá de su propia cabecera: está truncada o dañada.</translation>
    </message>
    <message>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>La imagen se descomprime en algo que no es un disco de GameCube: falta la firma del disco en su cabecera. O está dañada o es la imagen de otra cosa.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>El tamaño de bloque de este archivo .ciso no es razonable, así que no es un CISO de GameCube.
La PSP usa otro formato con la misma firma de cuatro letras. Convierte la imagen a un .iso normal.</translation>
    </message>
    <message>
        <source>That .ciso file ends inside its header.</source>
        <translation>Este archivo .ciso termina dentro de su cabecera.</translation>
    </message>
    <message>
        <source>Out of memory reading the .ciso map.</source>
        <translation>No hay memoria suficiente para leer el mapa de bloques del .ciso.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>El mapa de bloques de este archivo .ciso no tiene un byte por bloque, así que no es un CISO de GameCube (el formato de la PSP usa la misma firma). Convierte la imagen a un .iso normal.</translation>
    </message>
    <message>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Este archivo .ciso no guarda su primer bloque, que contiene la cabecera del disco. No es una imagen de disco que se pueda leer aquí.</translation>
    </message>
    <message>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>La cabecera de este archivo .gcz no tiene sentido (tamaño o número de bloques fuera de rango). Probablemente está dañado; vuelve a crearlo o usa un .iso normal.</translation>
    </message>
    <message>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>No hay memoria suficiente para leer la tabla de bloques del .gcz.</translation>
    </message>
    <message>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Este archivo .gcz termina dentro de su tabla de bloques: está truncado.</translation>
    </message>
    <message>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>No hay memoria suficiente para la caché de bloques del .gcz.</translation>
    </message>
    <message>
        <source>That image is too short to hold a disc header.</source>
        <translation>La imagen es demasiado corta para contener una cabecera de disco.</translation>
    </message>
    <message>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>La tabla de archivos de la imagen no tiene un tamaño razonable, así que está dañada o no es un disco de GameCube.</translation>
    </message>
    <message>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>No hay memoria suficiente para leer la tabla de archivos de la imagen.</translation>
    </message>
    <message>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>La imagen termina dentro de su tabla de archivos: está truncada. Una imagen descargada a medias tiene exactamente este aspecto.</translation>
    </message>
    <message>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>La tabla de archivos de la imagen indica más entradas de las que contiene. Está dañada.</translation>
    </message>
    <message>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>La imagen contiene una ruta demasiado larga para ser el disco de este juego.</translation>
    </message>
    <message>
        <source>Brindlecup (Europe)</source>
        <translation>Brindlecup (Europa)</translation>
    </message>
    <message>
        <source>Pelltide (Japan)</source>
        <translation>Pelltide (Japón)</translation>
    </message>
    <message>
        <source>Pelltide (USA)</source>
        <translation>Pelltide (EE. UU.)</translation>
    </message>
    <message>
        <source>That is a .%1 disc image, a compressed kind the game cannot read.
Convert it to a plain .iso first: in Dolphin, right-click the game, choose Convert File Format…, and set Format to ISO.</source>
        <extracomment>%1 is the image&apos;s file type, rvz or wia.</extracomment>
        <translation>Es una imagen de disco .%1, un formato comprimido que el juego no puede leer.
Conviértela antes en un .iso simple: en Dolphin, haz clic derecho en el juego, elige «Convertir formato de archivo…» y pon ISO como formato.</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (no disponible en este equipo)</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (experimental)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Resolución y calidad</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
</context>
<context>
    <name>ExtractionFlow</name>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Este disco ya se extrajo en:

%1

¿Usar esa carpeta?</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Extrayendo los archivos del juego… %1 de %2 MB</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Extraer archivos</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extrayendo los archivos del juego…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>No se pudieron extraer los archivos del juego. No ha quedado ningún archivo a medias.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Los archivos del juego están en:

%1

Ahora el juego usa esa carpeta, así que la imagen se puede mover o eliminar. El cambio se conservará al guardar.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Usarla</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 ya existe y no es una extracción de este disco. La extracción siempre crea una carpeta nueva, así que elige otra ubicación.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>¿Copiar los archivos del juego de la imagen de disco a esta carpeta?

%1

Ocupan %2 MB. La imagen en sí no se modifica.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Elegir dónde guardar los archivos del juego</translation>
    </message>
</context>
<context>
    <name>FileChangedBar</name>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar los míos</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>Otro programa cambió %1</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>FrameRateControl</name>
    <message>
        <source>Follow my display</source>
        <translation>Según mi pantalla</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
</context>
<context>
    <name>GameFilesPanel</name>
    <message>
        <source>Extract Files…</source>
        <translation>Extraer archivos…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Opcional. El juego funciona con la imagen tal cual; al extraerla, sus archivos se copian a una carpeta y la imagen deja de hacer falta.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, desde una imagen de disco (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ Esta es la carpeta correcta.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, desde un disco extraído.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ No existe ese archivo o carpeta.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un nivel por encima: elige la carpeta files que hay dentro de esta.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aquí no hay archivos del juego. Busca la carpeta que contiene common.ini.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ No hay ningún disco junto al juego, y no puede iniciarse sin él. Elige tu imagen de disco.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>El juego usará %1, que está junto a él.</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Game files</source>
        <translation>Archivos del juego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>El menú se abre en cuanto se inicia el juego. F1 lo abre y lo cierra mientras juega.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentación del propio ajuste, tal como viene con el juego (en inglés):</translation>
    </message>
    <message>
        <source>In pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>En pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Como variable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>Qué hace este ajuste</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>pulsa una tecla…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(sin asignar)</translation>
    </message>
    <message>
        <source>Stored in the file as %1.</source>
        <translation>Guardada en el archivo como «%1».</translation>
    </message>
    <message>
        <source>The game cannot use that key. Try another.</source>
        <translation>El juego no puede usar esa tecla. Prueba con otra.</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Left %1</source>
        <comment>a modifier key</comment>
        <translation>%1 izquierda</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>a modifier key</comment>
        <translation>%1 derecha</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Haz clic en una asignación y pulsa la tecla que quieras. Esc cancela.</translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters: Z is the key left of X on every
keyboard, whatever your layout prints on it. The key you press is
stored by its position, so changing the keyboard layout does not move
a binding. Each button shows its key as your layout labels it, so a
German keyboard shows Y where the file stores Z; the button&apos;s tool
tip names what the file stores.

A modifier key such as Shift, Ctrl, Alt or AltGr binds itself when
pressed and released on its own. Keys SDL has no name for, such as
media keys and the extra key beside the left Shift on European
keyboards, are refused.</source>
        <translation>Las asignaciones se guardan como nombres de scancode de SDL, que son
posiciones físicas de las teclas y no letras: Z es la tecla a la
izquierda de X en cualquier teclado, sea cual sea el carácter que le
asigne tu distribución. Se guarda la posición de la tecla que pulsas,
así que cambiar la distribución del teclado no mueve ninguna
asignación. Cada botón muestra su tecla tal como la rotula tu
distribución: un teclado alemán muestra Y donde el archivo guarda Z;
la descripción emergente del botón indica lo que guarda el archivo.

Una tecla modificadora como Mayús, Ctrl, Alt o AltGr se asigna a sí
misma cuando se pulsa y se suelta sola. Las teclas que SDL no nombra,
como las teclas multimedia y la tecla adicional junto a Mayús
izquierda de los teclados europeos, se rechazan.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Restablecer teclado</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Haz clic y pulsa la tecla para «%1».</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>%1 se usa en más de un control. El juego toma el primero que lee, así que los demás no funcionarán.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a stick or the D-pad, then a direction: Control stick Up</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 are each used by more than one control. The game takes the first binding of a key it reads, so the others will not work.</source>
        <translation>%1 se usan cada una en más de un control. El juego toma la primera asignación de cada tecla que lee, así que las demás no funcionarán.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Lo usan las versiones europea y japonesa.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Esta copia es la versión europea, así que se aplica.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Esta copia es la versión japonesa, así que se aplica.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Esta copia es la versión %1, que solo incluye un idioma.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>estadounidense</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Configuración de Pelltide</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pelltide Settings (unsaved changes)</source>
        <translation>Configuración de Pelltide (cambios sin guardar)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nuevo, se creará a partir de %2 al guardar)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nuevo, se creará al guardar)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>¿Devolver todos los ajustes de esta ventana a sus valores originales?

Lo que hay en «Avanzado» no se modifica: no le corresponde a esta ventana restablecerlo. No se escribe nada hasta que pulses «Guardar».</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Guardar e iniciar %1.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>No se pudo guardar la configuración antes de iniciar: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Could not read %1

The window shows the defaults, not the settings in the file, and Save asks before it replaces the file.</source>
        <translation>No se pudo leer %1

La ventana muestra los valores predeterminados, no los ajustes del archivo, y Guardar pregunta antes de reemplazar el archivo.</translation>
    </message>
    <message>
        <source>%1 could not be read: the settings shown are not the file&apos;s</source>
        <translation>No se pudo leer %1: los ajustes mostrados no son los del archivo</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded</source>
        <translation>Otro programa cambió %1 y se ha vuelto a cargar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>PadButtonLabels</name>
    <message>
        <source>A (bottom)</source>
        <translation>A (abajo)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B (right)</source>
        <translation>B (derecha)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>X (left)</source>
        <translation>X (izquierda)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y (top)</source>
        <translation>Y (arriba)</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Left stick (press)</source>
        <translation>Stick izquierdo (pulsar)</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Right stick (press)</source>
        <translation>Stick derecho (pulsar)</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>R3</source>
        <translation>R3</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>R1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Gatillo izquierdo</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>ZL</source>
        <translation>ZL</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Gatillo derecho</translation>
    </message>
    <message>
        <source>RT</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>R2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>ZR</source>
        <translation>ZR</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Extra button</source>
        <translation>Botón adicional</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Paleta 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Paleta 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Paleta 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Paleta 4</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Panel táctil</translation>
    </message>
</context>
<context>
    <name>PadDrawing</name>
    <message>
        <source>Controller input</source>
        <translation>Entrada del mando</translation>
    </message>
</context>
<context>
    <name>PadHints</name>
    <message>
        <source>Press a key on the keyboard</source>
        <translation>Pulsa una tecla del teclado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set key</source>
        <translation>Asignar tecla</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Activar/desactivar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>opens Steam&apos;s on-screen keyboard</comment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>D-pad ←/→</source>
        <comment>left and right on the D-pad, as arrows</comment>
        <translation>Cruceta ←/→</translation>
    </message>
</context>
<context>
    <name>PadPressButton</name>
    <message>
        <source>Press a controller button for %1</source>
        <translation>Pulsa un botón del mando para %1</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Waits five seconds for a button on any connected controller.</source>
        <translation>Espera cinco segundos a que pulses un botón de cualquier mando conectado.</translation>
    </message>
    <message>
        <source>Connect a controller to bind a button by pressing it.</source>
        <translation>Conecta un mando para asignar un botón pulsándolo.</translation>
    </message>
    <message>
        <source>Press…</source>
        <translation>Pulsar…</translation>
    </message>
</context>
<context>
    <name>PadStatusLabel</name>
    <message>
        <source>No controller connected.</source>
        <translation>No hay ningún mando conectado.</translation>
    </message>
    <message numerus="yes">
        <source>Connected: %1</source>
        <translation>
            <numerusform>Mando conectado: %1</numerusform>
            <numerusform>Mandos conectados: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResolutionControl</name>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automática (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automática (según la ventana)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Se renderizan %1 líneas.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>La altura es exacta. El ancho depende de la relación de aspecto.</translation>
    </message>
</context>
<context>
    <name>RowWidgets</name>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (del archivo)</translation>
    </message>
</context>
<context>
    <name>RumbleTestButton</name>
    <message>
        <source>Test Rumble</source>
        <translation>Probar vibración</translation>
    </message>
    <message>
        <source>Rumbles every connected controller for half a second.</source>
        <translation>Hace vibrar todos los mandos conectados durante medio segundo.</translation>
    </message>
    <message>
        <source>Rumble is switched off.</source>
        <translation>La vibración está desactivada.</translation>
    </message>
    <message>
        <source>No connected controller can rumble.</source>
        <translation>Ningún mando conectado puede vibrar.</translation>
    </message>
</context>
<context>
    <name>SaveQuestions</name>
    <message>
        <source>%1 could not be read when it was opened here, so this window does not show the settings it holds.

Reload it to try again, or overwrite it with the settings in this window (what the file holds now is lost)?</source>
        <translation>No se pudo leer %1 al abrirlo aquí, así que esta ventana no muestra los ajustes que contiene.

¿Recargarlo para intentarlo de nuevo, o sobrescribirlo con los ajustes de esta ventana (lo que contiene ahora el archivo se pierde)?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened here.

Reload it to keep what that program wrote (your changes here are dropped), or overwrite it with the settings in this window?</source>
        <translation>Otro programa ha modificado %1 después de que se abriera aquí.

¿Recargarlo para conservar lo que escribió ese programa (se descartarán los cambios hechos aquí) o sobrescribirlo con los ajustes de esta ventana?</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Configuración de Pelltide</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>%1 cannot be saved the safe way: the folder %2 does not let this program create files, and a safe save first writes the settings to a new file there.

Write straight into %1 instead? That is not atomic: if the computer stops while it writes, the file may be left cut short.</source>
        <translation>%1 no se puede guardar de la forma segura: la carpeta %2 no permite que este programa cree archivos, y un guardado seguro escribe primero los ajustes en un archivo nuevo allí.

¿Escribir directamente en %1? No es atómico: si el equipo se detiene mientras escribe, el archivo puede quedar cortado.</translation>
    </message>
    <message>
        <source>Write in Place</source>
        <translation>Escribir directamente</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Face buttons</source>
        <translation>Botones frontales</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Botones L, R, Z y Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Palanca de control</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>Palanca C</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Render resolution</source>
        <translation>Resolución interna</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La resolución a la que renderiza el juego, independiente del tamaño de la ventana. Cuanto más alta, más nítida, pero exige más a la tarjeta gráfica.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multimuestreo, que suaviza los bordes dentados de las líneas de alto contraste, como la red de la portería. Afecta algo al rendimiento.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Activado (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Filtrado de texturas</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrado anisotrópico, que mantiene nítidas las texturas vistas en ángulos muy oblicuos, para que la mitad lejana del campo conserve su detalle. Apenas afecta al rendimiento.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Desactivado (como en la consola)</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>Frame rate limit</source>
        <translation>Límite de FPS</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Limita los fotogramas por segundo. Un límite más bajo reduce el calor, el ruido del ventilador y el consumo en un portátil.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Sincronización vertical</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Sincroniza cada fotograma con la frecuencia de actualización de la pantalla, para que la imagen no se parta en dos mitades desajustadas cuando la cámara se desplaza.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Activada (más estable)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Adaptativa (menos latencia)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>La relación de aspecto para la que renderiza el juego. Déjala en «Igual que la ventana» salvo que la imagen se vea estirada.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>La API gráfica con la que renderiza el juego. «Automática» elige la adecuada para tu sistema; cámbiala solo para sortear un problema de controladores.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automática (recomendada)</translation>
    </message>
    <message>
        <source>Direct3D 12</source>
        <translation>Direct3D 12</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>OpenGL ES</source>
        <translation>OpenGL ES</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Si el juego se inicia en pantalla completa. F11 la activa o desactiva en cualquier momento, así que esto solo fija el estado inicial.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automática (pantalla completa en el modo de juego de Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Pausar al cambiar a otra ventana</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Detiene el juego cuando la ventana pierde el foco, en lugar de dejar que siga en segundo plano.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Reproducir música y efectos de sonido</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Música y efectos de sonido. Activado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Generar un informe de sonido al salir del juego</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Al salir del juego, escribe un informe de diagnóstico del mezclador para adjuntarlo a un informe de errores.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Disco del juego</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Tu propia copia del juego: una imagen de disco o una carpeta extraída de ella. Déjalo vacío para usar la que esté junto al juego.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Usar paquetes de texturas</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Texturas de sustitución, incluidos los paquetes creados para Dolphin.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Carga un solo paquete cuando las carpetas de texturas contienen varios.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Creación de paquetes</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Guardar las texturas del juego al cargarlas</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Guarda cada textura como imagen. Una copia editada que conserve su nombre de archivo y sus proporciones sustituye a la original al ponerla en un paquete.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>El idioma de los menús y del texto en pantalla. La versión estadounidense solo está en inglés, y el japonés requiere la versión japonesa.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Idioma del disco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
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
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Desbloquear todos los estadios, equipos y copas</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Pone a tu disposición todos los estadios, equipos y modos de copa sin tener que ganárselos antes.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Mostrar en Discord a qué está jugando</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Mientras juegas, tu perfil de Discord muestra el modo, los capitanes y el marcador. Discord debe estar abierto en este equipo.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Mostrar el menú de depuración</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>El menú para desarrolladores: tiempos de fotograma, trucos y controles de cámara y renderizado. F1 lo abre y lo cierra.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Usa el teclado como mando. Desactívelo para liberar las teclas si solo juega con mando.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Iconos de botones</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Mostrar los controles asignados en el dispositivo activo o elegir un estilo de mando.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>GameCube</source>
        <translation>GameCube</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message>
        <source>Steam Deck</source>
        <translation>Steam Deck</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Intercambiar las palancas</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Moverse con la palanca derecha y apuntar con la izquierda.</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Cuánto debe moverse una palanca antes de que se registre la entrada. Aumenta este valor si una palanca desgastada se mueve sola en reposo.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Umbral de gatillo</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Cuánto hay que apretar un gatillo para que cuente como pulsación.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Hacer vibrar el mando</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibración en las entradas, las paradas y los goles.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Intensidad de vibración</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensidad de la vibración, desde un leve zumbido hasta toda la potencia del motor.</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Zona muerta</translation>
    </message>
</context>
<context>
    <name>TexturePackChoice</name>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1: 1 textura</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1: %2 texturas</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aún no hay paquetes. Cada paquete va en su propia carpeta dentro de la carpeta textures.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Todos los paquetes</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
</context>
<context>
    <name>TexturePackSection</name>
    <message>
        <source>Texture packs</source>
        <translation>Paquetes de texturas</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. It is here:

%1</source>
        <translation>No se pudo abrir la carpeta en un explorador de archivos. Está aquí:

%1</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1%</source>
        <comment>a percentage, such as 100%</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>WindowPages</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
</context>
</TS>
