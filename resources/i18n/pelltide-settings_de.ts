<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Alles Weitere aus der Datei, damit beim Bearbeiten hier nichts verloren geht. Eine in der Datei deaktivierte Zeile ist zunächst leer: Geben Sie ihr einen Wert, wird sie beim Speichern aktiviert; leeren Sie den Wert, wird sie beim Speichern wieder auskommentiert.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>inaktiv (Vorschlag: %1)</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 befindet sich nicht in %2.</translation>
    </message>
</context>
<context>
    <name>AspectControl</name>
    <message>
        <source>Match the window</source>
        <translation>Wie das Fenster</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>Breite : Höhe</translation>
    </message>
</context>
<context>
    <name>AudioPage</name>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Die Lautstärke von Musik, Effekten und Kommentar ist eine Einstellung des Spiels selbst und befindet sich in dessen Optionsmenü, nicht hier.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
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
        <translation>Controller</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Wählen Sie für jede GameCube-Taste, welche Taste Ihres Controllers sie auslösen soll.</translation>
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
        <translation>Die Auswahllisten nennen die Tasten so, wie Ihr Controller sie
beschriftet, wenn SDL seinen Hersteller kennt, sonst nach ihrer Lage. In
der Datei stehen die Namen von SDL, und die sind Lagen: `a` ist auf jedem
Controller die untere Aktionstaste, egal was darauf gedruckt ist.

„Drücken…“ neben einer Auswahlliste übernimmt die Taste von Ihrem
eigenen Controller: Klicken Sie darauf und drücken Sie innerhalb von
fünf Sekunden die gewünschte Taste, dann wird SDLs Name dafür gewählt.
Esc oder ein Klick an eine andere Stelle bricht ab.

Die Zeichnung zeigt, was das Spiel vom zuletzt benutzten Controller
sieht, mit den Einstellungen dieser Seite, wie sie gerade stehen: Ein
Stick innerhalb der Totzone bleibt grau, ein Trigger zählt ab seiner
Markierung als gedrückt, und jede GameCube-Taste leuchtet, solange die
ihr zugewiesene Taste gehalten wird.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Sticks und Trigger</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Controller zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DataPathControl</name>
    <message>
        <source>Found automatically</source>
        <translation>Automatisch erkannt</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Disc-Image…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Direkt von Ihrem Disc-Image spielen.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Einen Ordner mit bereits von der Disc extrahierten Dateien verwenden.</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>GameCube-Disc-Images (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>ISO- oder GCM-Image, auch NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>Komprimiertes ISO (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>Dolphin GCZ (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose your Pelltide disc image</source>
        <translation>Pelltide-Disc-Image auswählen</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Ordner mit den Spieldateien auswählen</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei existiert nicht.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>Das ist ein Ordner, kein Disc-Image.</translation>
    </message>
    <message>
        <source>That is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>Das Image konnte nicht über seinen Header hinaus gelesen werden.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Das Disc-Image ist lesbar, gehört aber zu einem anderen Spiel (%1).</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>%1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existiert bereits. Beim Extrahieren wird immer nur ein neuer Ordner angelegt.</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>Das Image endet vor dem Ende von %1. Es ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>Das Image enthält eine Datei namens „%1“, die sich nicht sicher schreiben lässt. Keine Ausgabe dieses Spiels enthält eine solche Datei; das Image ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Dort ist nicht genug Speicherplatz frei: Die Spieldateien benötigen %1 MB, auf dem Laufwerk sind nur %2 MB frei.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running.</source>
        <translation>Eine andere Extraktion nach %1 läuft bereits.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>Die extrahierten Dateien konnten nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>Der Header des Images beschreibt ein Programm, das weit größer ist als das dieses Spiels. Das Image ist beschädigt.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <extracomment>%1 is the path of the image.</extracomment>
        <translation>Die Datei konnte nicht geöffnet werden:
  %1
Prüfen Sie den Pfad und ob die Datei lesbar ist.</translation>
    </message>
    <message>
        <source>That file is too small to be a disc image.</source>
        <translation>Die Datei ist zu klein für ein Disc-Image.</translation>
    </message>
    <message>
        <source>That is a Wii disc image. Pelltide is a GameCube game, the disc this needs has a code beginning Z7W.</source>
        <translation>Das ist ein Wii-Disc-Image. Pelltide ist ein GameCube-Spiel; die benötigte Disc hat einen Code, der mit Z7W beginnt.</translation>
    </message>
    <message>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Diese Datei ist kein Disc-Image, das dieser Port erkennt.
Er liest .iso und .gcm (ein einfaches Disc-Image, mit oder ohne NKit-Bearbeitung), .ciso und .gcz. .rvz und .wia erkennt er und rät, sie zu konvertieren; bei allem anderen kennt er den Header nicht.</translation>
    </message>
    <message>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>Das Image konnte nicht über seinen eigenen Header hinaus gelesen werden; es ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>Das Image entpackt sich zu etwas, das keine GameCube-Disc ist: Im Header fehlt die Disc-Kennung. Es ist entweder beschädigt oder das Image von etwas anderem.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>Die Blockgröße dieser .ciso-Datei ist unplausibel, es ist also kein GameCube-CISO.
Die PSP nutzt ein anderes Format mit derselben Kennung aus vier Buchstaben. Konvertieren Sie das Image in ein einfaches .iso.</translation>
    </message>
    <message>
        <source>That .ciso file ends inside its header.</source>
        <translation>Diese .ciso-Datei endet mitten in ihrem Header.</translation>
    </message>
    <message>
        <source>Out of memory reading the .ciso map.</source>
        <translation>Nicht genug Arbeitsspeicher, um die Blocktabelle der .ciso-Datei zu lesen.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>Die Blocktabelle dieser .ciso-Datei hat nicht ein Byte pro Block, es ist also kein GameCube-CISO – das PSP-Format nutzt dieselbe Kennung. Konvertieren Sie das Image in ein einfaches .iso.</translation>
    </message>
    <message>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Diese .ciso-Datei enthält ihren ersten Block nicht, in dem der Disc-Header steht. Sie ist kein Disc-Image, das sich hiermit lesen lässt.</translation>
    </message>
    <message>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>Der Header dieser .gcz-Datei ergibt keinen Sinn (Blockgröße oder Blockanzahl außerhalb des gültigen Bereichs). Sie ist wahrscheinlich beschädigt; erstellen Sie sie neu oder verwenden Sie ein einfaches .iso.</translation>
    </message>
    <message>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>Nicht genug Arbeitsspeicher, um die Blocktabelle der .gcz-Datei zu lesen.</translation>
    </message>
    <message>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Diese .gcz-Datei endet mitten in ihrer Blocktabelle; sie ist unvollständig.</translation>
    </message>
    <message>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>Nicht genug Arbeitsspeicher für den Blockzwischenspeicher der .gcz-Datei.</translation>
    </message>
    <message>
        <source>That image is too short to hold a disc header.</source>
        <translation>Das Image ist zu kurz für einen Disc-Header.</translation>
    </message>
    <message>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>Die Dateitabelle des Images hat eine unplausible Größe; es ist also beschädigt oder keine GameCube-Disc.</translation>
    </message>
    <message>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>Nicht genug Arbeitsspeicher, um die Dateitabelle des Images zu lesen.</translation>
    </message>
    <message>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>Das Image endet mitten in seiner Dateitabelle: Es ist unvollständig. Genau so sieht ein nur teilweise heruntergeladenes Image aus.</translation>
    </message>
    <message>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>Die Dateitabelle des Images gibt mehr Einträge an, als sie enthält. Das Image ist beschädigt.</translation>
    </message>
    <message>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>Das Image enthält einen Pfad, der zu lang für die Disc dieses Spiels ist.</translation>
    </message>
    <message>
        <source>Brindlecup (Europe)</source>
        <translation>Brindlecup (Europa)</translation>
    </message>
    <message>
        <source>Pelltide (Japan)</source>
        <translation>Pelltide (Japan)</translation>
    </message>
    <message>
        <source>Pelltide (USA)</source>
        <translation>Pelltide (USA)</translation>
    </message>
    <message>
        <source>That is a .%1 disc image, a compressed kind the game cannot read.
Convert it to a plain .iso first: in Dolphin, right-click the game, choose Convert File Format…, and set Format to ISO.</source>
        <extracomment>%1 is the image&apos;s file type, rvz or wia.</extracomment>
        <translation>Das ist ein .%1-Disc-Image, ein komprimiertes Format, das das Spiel nicht lesen kann.
Konvertieren Sie es zuerst in ein einfaches .iso: In Dolphin mit Rechtsklick auf das Spiel „Dateiformat konvertieren…“ wählen und als Format ISO einstellen.</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (nicht auf diesem Computer)</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (experimentell)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Auflösung und Qualität</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>ExtractionFlow</name>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Diese Disc wurde bereits extrahiert nach:

%1

Diesen Ordner verwenden?</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Spieldateien werden extrahiert… %1 von %2 MB</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Dateien extrahieren</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Spieldateien werden extrahiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Die Spieldateien konnten nicht extrahiert werden. Es ist nichts davon zurückgeblieben.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Die Spieldateien befinden sich in:

%1

Das Spiel verwendet jetzt diesen Ordner, das Image kann also verschoben oder gelöscht werden. Die Änderung wird beim Speichern übernommen.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existiert bereits und enthält keine extrahierte Kopie dieser Disc. Beim Extrahieren wird immer ein neuer Ordner angelegt, wählen Sie daher einen anderen Ort.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>Die Spieldateien aus dem Disc-Image in diesen Ordner kopieren?

%1

Sie belegen %2 MB. Das Image selbst wird nicht verändert.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Speicherort für die Spieldateien wählen</translation>
    </message>
</context>
<context>
    <name>FileChangedBar</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 wurde von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>FrameRateControl</name>
    <message>
        <source>Follow my display</source>
        <translation>Wie der Bildschirm</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Unbegrenzt</translation>
    </message>
</context>
<context>
    <name>GameFilesPanel</name>
    <message>
        <source>Extract Files…</source>
        <translation>Dateien extrahieren…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Optional. Das Spiel läuft direkt vom Image. Extrahieren kopiert seine Dateien in einen Ordner, danach wird das Image nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, aus einem Disc-Image (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ Das ist der richtige Ordner.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, aus einer extrahierten Disc.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Datei oder Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Eine Ebene zu hoch: Wählen Sie den darin liegenden Ordner „files“.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Hier sind keine Spieldateien. Suchen Sie den Ordner, der common.ini enthält.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Neben dem Spiel liegt keine Spiel-Disc, und ohne sie startet es nicht. Wählen Sie Ihr Disc-Image aus.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>Das Spiel verwendet %1 aus seinem eigenen Ordner.</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Game files</source>
        <translation>Spieldateien</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Das Menü öffnet sich gleich beim Spielstart. Während des Spiels öffnen und schließen Sie es mit F1.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Technische Details</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>Die Dokumentation der Einstellung, wie sie dem Spiel beiliegt (auf Englisch):</translation>
    </message>
    <message>
        <source>In pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>In pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Als Umgebungsvariable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>Was diese Einstellung bewirkt</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(nicht belegt)</translation>
    </message>
    <message>
        <source>Stored in the file as %1.</source>
        <translation>In der Datei gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>The game cannot use that key. Try another.</source>
        <translation>Diese Taste kann das Spiel nicht verwenden. Versuchen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Left %1</source>
        <comment>a modifier key</comment>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>a modifier key</comment>
        <translation>%1 rechts</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Klicken Sie auf eine Belegung und drücken Sie die gewünschte Taste. Esc bricht ab.</translation>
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
        <translation>Belegungen werden als SDL-Scancode-Namen gespeichert, also als
physische Tastenpositionen, nicht als Buchstaben: Z ist auf jeder
Tastatur die Taste links neben X, gleich was Ihr Layout darauf
druckt. Gespeichert wird die Position der Taste, die Sie drücken;
ein anderes Tastaturlayout verschiebt also keine Belegung. Jede
Schaltfläche zeigt ihre Taste so, wie Ihr Layout sie beschriftet: Eine
deutsche Tastatur zeigt Y, wo die Datei Z speichert; der Tooltip der
Schaltfläche nennt, was in der Datei steht.

Eine Zusatztaste wie Umschalt, Strg, Alt oder AltGr wird selbst zur
Belegung, wenn Sie sie allein drücken und wieder loslassen. Tasten,
für die SDL keinen Namen hat, etwa Medientasten und die zusätzliche
Taste neben der linken Umschalttaste europäischer Tastaturen, werden
abgelehnt.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Tastatur zurücksetzen</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Klicken Sie und drücken Sie dann die Taste für „%1“.</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Mehrfach belegt: %1 – das Spiel verwendet jeweils die zuerst gelesene Belegung, die übrigen funktionieren nicht.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a stick or the D-pad, then a direction: Control stick Up</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 are each used by more than one control. The game takes the first binding of a key it reads, so the others will not work.</source>
        <translation>Mehrfach belegt: %1 – das Spiel verwendet für jede dieser Tasten die zuerst gelesene Belegung, die übrigen funktionieren nicht.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Gilt nur für die europäische und die japanische Version.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Ihr Spiel ist die europäische Version, die Einstellung gilt also.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Ihr Spiel ist die japanische Version, die Einstellung gilt also.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Ihr Spiel ist die %1 Version, die nur eine Sprache enthält.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>amerikanische</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Pelltide-Einstellungen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pelltide Settings (unsaved changes)</source>
        <translation>Pelltide-Einstellungen (ungespeicherte Änderungen)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (neu, wird beim Speichern aus %2 erstellt)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (neu, wird beim Speichern erstellt)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Alle Einstellungen in diesem Fenster auf die Standardwerte zurücksetzen?

Einträge unter „Erweitert“ bleiben unverändert, sie werden hier nicht zurückgesetzt. Gespeichert wird erst, wenn Sie auf „Speichern“ klicken.</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Speichern und %1 starten.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>Die Einstellungen konnten vor dem Start nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Could not read %1

The window shows the defaults, not the settings in the file, and Save asks before it replaces the file.</source>
        <translation>Konnte %1 nicht lesen

Das Fenster zeigt die Standardwerte, nicht die Einstellungen aus der Datei, und Speichern fragt, bevor es die Datei ersetzt.</translation>
    </message>
    <message>
        <source>%1 could not be read: the settings shown are not the file&apos;s</source>
        <translation>%1 konnte nicht gelesen werden: Die angezeigten Einstellungen sind nicht die der Datei</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu geladen</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>PadButtonLabels</name>
    <message>
        <source>A (bottom)</source>
        <translation>A (unten)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B (right)</source>
        <translation>B (rechts)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>X (left)</source>
        <translation>X (links)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y (top)</source>
        <translation>Y (oben)</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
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
        <translation>Menü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Left stick (press)</source>
        <translation>Linker Stick (drücken)</translation>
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
        <translation>Rechter Stick (drücken)</translation>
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
        <translation>Linke Schultertaste</translation>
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
        <translation>Rechte Schultertaste</translation>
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
        <translation>Linker Trigger</translation>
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
        <translation>Rechter Trigger</translation>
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
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Extra button</source>
        <translation>Zusatztaste</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Paddle 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Paddle 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Paddle 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Paddle 4</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
</context>
<context>
    <name>PadDrawing</name>
    <message>
        <source>Controller input</source>
        <translation>Controller-Eingaben</translation>
    </message>
</context>
<context>
    <name>PadHints</name>
    <message>
        <source>Press a key on the keyboard</source>
        <translation>Drücken Sie eine Taste auf der Tastatur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set key</source>
        <translation>Taste festlegen</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>opens Steam&apos;s on-screen keyboard</comment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>D-pad ←/→</source>
        <comment>left and right on the D-pad, as arrows</comment>
        <translation>Steuerkreuz ←/→</translation>
    </message>
</context>
<context>
    <name>PadPressButton</name>
    <message>
        <source>Press a controller button for %1</source>
        <translation>Controller-Taste für %1 drücken</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Warten…</translation>
    </message>
    <message>
        <source>Waits five seconds for a button on any connected controller.</source>
        <translation>Wartet fünf Sekunden auf eine Taste an einem verbundenen Controller.</translation>
    </message>
    <message>
        <source>Connect a controller to bind a button by pressing it.</source>
        <translation>Schließen Sie einen Controller an, um eine Taste durch Drücken zuzuweisen.</translation>
    </message>
    <message>
        <source>Press…</source>
        <translation>Drücken…</translation>
    </message>
</context>
<context>
    <name>PadStatusLabel</name>
    <message>
        <source>No controller connected.</source>
        <translation>Kein Controller verbunden.</translation>
    </message>
    <message numerus="yes">
        <source>Connected: %1</source>
        <translation>
            <numerusform>Verbunden: %1</numerusform>
            <numerusform>Verbunden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResolutionControl</name>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatisch (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automatisch (nach Fenstergröße)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Rendert %1 Bildzeilen.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>Die Höhe ist exakt, die Breite ergibt sich aus dem Seitenverhältnis.</translation>
    </message>
</context>
<context>
    <name>RowWidgets</name>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (aus der Datei)</translation>
    </message>
</context>
<context>
    <name>RumbleTestButton</name>
    <message>
        <source>Test Rumble</source>
        <translation>Vibration testen</translation>
    </message>
    <message>
        <source>Rumbles every connected controller for half a second.</source>
        <translation>Lässt jeden verbundenen Controller eine halbe Sekunde lang vibrieren.</translation>
    </message>
    <message>
        <source>Rumble is switched off.</source>
        <translation>Die Vibration ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>No connected controller can rumble.</source>
        <translation>Kein verbundener Controller kann vibrieren.</translation>
    </message>
</context>
<context>
    <name>SaveQuestions</name>
    <message>
        <source>%1 could not be read when it was opened here, so this window does not show the settings it holds.

Reload it to try again, or overwrite it with the settings in this window (what the file holds now is lost)?</source>
        <translation>%1 konnte beim Öffnen nicht gelesen werden, daher zeigt dieses Fenster nicht die Einstellungen, die darin stehen.

Neu laden, um es noch einmal zu versuchen, oder mit den Einstellungen dieses Fensters überschreiben (was jetzt in der Datei steht, geht verloren)?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened here.

Reload it to keep what that program wrote (your changes here are dropped), or overwrite it with the settings in this window?</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem die Datei hier geöffnet wurde.

Neu laden, um die Änderungen des anderen Programms zu behalten (Ihre Änderungen hier gehen verloren), oder mit den Einstellungen aus diesem Fenster überschreiben?</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Pelltide-Einstellungen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>%1 cannot be saved the safe way: the folder %2 does not let this program create files, and a safe save first writes the settings to a new file there.

Write straight into %1 instead? That is not atomic: if the computer stops while it writes, the file may be left cut short.</source>
        <translation>%1 kann nicht auf die sichere Art gespeichert werden: Im Ordner %2 darf dieses Programm keine Dateien anlegen, und sicheres Speichern schreibt die Einstellungen zuerst in eine neue Datei dort.

Stattdessen direkt in %1 schreiben? Das ist nicht atomar: Hält der Computer während des Schreibens an, kann die Datei abgeschnitten zurückbleiben.</translation>
    </message>
    <message>
        <source>Write in Place</source>
        <translation>Direkt schreiben</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Face buttons</source>
        <translation>Aktionstasten</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Schultertasten und Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Control-Stick</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>C-Stick</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Render resolution</source>
        <translation>Renderauflösung</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>Die Auflösung, in der das Spiel rendert, unabhängig von der Fenstergröße. Höher ist schärfer, kostet aber Grafikleistung.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multisampling glättet die Treppenstufen an kontrastreichen Linien wie dem Tornetz. Kostet etwas Grafikleistung.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Ein (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Texturfilterung</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Anisotrope Filterung hält Texturen auch bei flachem Blickwinkel scharf, sodass die hintere Spielfeldhälfte ihre Struktur behält. Kostet kaum Leistung.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Aus (wie auf der Konsole)</translation>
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
        <translation>Bildratenlimit</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Begrenzt die Bildrate. Ein niedrigerer Wert verringert auf Laptops Wärme, Lüftergeräusch und Stromverbrauch.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronisiert jedes Bild mit der Bildwiederholung Ihres Bildschirms, damit das Bild bei Kameraschwenks nicht in zwei versetzte Hälften zerreißt.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Ein (ruhigstes Bild)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Adaptiv (reaktionsschneller)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Das Seitenverhältnis, für das das Spiel rendert. Belassen Sie es bei „Wie das Fenster“, solange das Bild nicht verzerrt aussieht.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>Die Grafik-API, über die das Spiel rendert. „Automatisch“ wählt die passende für Ihr System; ändern Sie sie nur, um ein Treiberproblem zu umgehen.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Ob das Spiel im Vollbild startet. F11 schaltet jederzeit um, hier wird also nur der Startzustand festgelegt.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatisch (Vollbild im Spielmodus von Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Pausieren, wenn das Spiel im Hintergrund ist</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Hält das Spiel an, wenn das Fenster den Fokus verliert, statt es im Hintergrund weiterlaufen zu lassen.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Musik und Soundeffekte abspielen</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Musik und Soundeffekte. Standardmäßig eingeschaltet.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Beim Beenden einen Audiobericht schreiben</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Schreibt beim Beenden des Spiels einen Diagnosebericht über den Mixer, den Sie einem Fehlerbericht beifügen können.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Spiel-Disc</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Ihr eigenes Exemplar des Spiels: ein Disc-Image oder ein daraus extrahierter Ordner. Lassen Sie das Feld leer, um das zu verwenden, was neben dem Spiel liegt.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Texturpakete verwenden</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Ersatztexturen, auch Pakete, die für Dolphin erstellt wurden.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Lädt nur ein Paket, wenn die Texturordner mehrere enthalten.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Paketerstellung</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Texturen beim Laden speichern</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Speichert jede Textur als Bild. Eine bearbeitete Kopie mit gleichem Dateinamen und gleichen Proportionen ersetzt in einem Paket das Original.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>Die Sprache der Menüs und Bildschirmtexte. Die amerikanische Version gibt es nur auf Englisch, Japanisch nur in der japanischen Version.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Vorgabe der Disc</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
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
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Alle Stadien, Teams und Pokale freischalten</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Macht alle Stadien, Teams und Pokalmodi verfügbar, ohne dass Sie sie erst freispielen müssen.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Auf Discord zeigen, was Sie spielen</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Ihr Discord-Profil zeigt während des Spiels den Modus, die Kapitäne und den Spielstand. Discord muss auf diesem Computer geöffnet sein.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Debug-Menü anzeigen</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Das Entwicklermenü: Frame-Timings, Cheats, Kamera- und Rendersteuerung. F1 öffnet und schließt es.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Richtet die Tastatur als Controller ein. Schalten Sie dies aus, um die Tasten freizugeben, wenn Sie nur mit Controller spielen.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Tastensymbole</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Zeigt die Belegung des gerade benutzten Geräts an. Alternativ können Sie einen Controller-Stil festlegen.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Generisch</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Sticks vertauschen</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Mit dem rechten Stick bewegen und mit dem linken zielen.</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Wie weit ein Stick bewegt werden muss, bevor eine Eingabe erkannt wird. Erhöhen Sie den Wert, wenn ein abgenutzter Stick in Ruhestellung driftet.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Auslösepunkt</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Wie weit ein Trigger gedrückt werden muss, damit ein Tastendruck erkannt wird.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Controller vibrieren lassen</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibration bei Zweikämpfen, Paraden und Toren.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Vibrationsstärke</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Stärke der Vibration, von leichtem Summen bis zur vollen Motorkraft.</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Stick-Totzone</translation>
    </message>
</context>
<context>
    <name>TexturePackChoice</name>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1: 1 Textur</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1: %2 Texturen</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Noch keine Pakete. Jedes Paket kommt in einen eigenen Ordner in „textures“.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Alle Pakete</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>TexturePackSection</name>
    <message>
        <source>Texture packs</source>
        <translation>Texturpakete</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. It is here:

%1</source>
        <translation>Der Ordner konnte in keinem Dateimanager geöffnet werden. Sie finden ihn hier:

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
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
</TS>
